#pragma once

#include <string>
#include <string_view>

#include "engine/ui/TextLayout.h"

namespace engine {

// The last layout of a control's text, set again only when the text, the
// box, the font size or the fonts (the metrics or their generation) changed.
class TextLayoutCache {
public:
    const TextLayout& get(const TextMetrics& metrics, std::string_view text, Vec2 box,
                          int font_size, bool autowrap);

private:
    TextLayout layout_;
    std::string text_;
    Vec2 box_{-1, -1};
    int font_size_ = -1;
    bool autowrap_ = false;
    const TextMetrics* metrics_ = nullptr;
    unsigned generation_ = 0;
};

}  // namespace engine
