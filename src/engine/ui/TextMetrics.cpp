/*
 * Measures text with the installed function or, without one, with a fixed estimate per character.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {

Vec2 TextMetrics::estimate(std::string_view text, int font_size) {
    std::size_t code_points = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so the two bytes of "é" count once: at size
    // 20 it measures 10 x 25 px.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++code_points;
    return {0.5f * static_cast<float>(font_size) * static_cast<float>(code_points),
            1.25f * static_cast<float>(font_size)};
}

const TextMetrics& TextMetrics::estimating() {
    static const TextMetrics metrics;
    return metrics;
}

Vec2 TextMetrics::measure(std::string_view text, int font_size) const {
    return measure_ ? measure_(text, font_size) : estimate(text, font_size);
}

float TextMetrics::line_height(int font_size) const {
    return measure("Ag", font_size).y;
}

void TextMetrics::set_measure(Measure m) {
    measure_ = std::move(m);
    ++generation_;
}

}  // namespace engine
