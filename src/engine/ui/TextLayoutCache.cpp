/*
 * Reuses one TextLayout while each input that shaped it stays the same, and otherwise runs
 * TextLayout::fit() again.
 */
#include "engine/ui/TextLayoutCache.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

const TextLayout& TextLayoutCache::get(const TextMetrics& metrics, std::string_view text, Vec2 box,
                                       int font_size, bool autowrap) {
    const unsigned generation = metrics.generation();
    if (text != text_ || box.x != box_.x || box.y != box_.y || font_size != font_size_ ||
        autowrap != autowrap_ || &metrics != metrics_ || generation != generation_) {
        layout_ = TextLayout::fit(metrics, text, box, font_size, autowrap);
        metrics_ = &metrics;
        text_ = std::string(text);
        box_ = box;
        font_size_ = font_size;
        autowrap_ = autowrap;
        generation_ = generation;
    }
    // The reference is to the cache's own layout, so a later get() with other inputs changes what
    // it shows.
    return layout_;
}

}  // namespace engine
