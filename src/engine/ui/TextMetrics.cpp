#include "engine/ui/TextMetrics.h"

namespace engine {

TextMetrics::Measure& TextMetrics::current() {
    static Measure m;
    return m;
}

Vec2 TextMetrics::estimate(std::string_view text, int font_size) {
    std::size_t code_points = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++code_points;
    return {0.5f * static_cast<float>(font_size) * static_cast<float>(code_points),
            1.25f * static_cast<float>(font_size)};
}

Vec2 TextMetrics::measure(std::string_view text, int font_size) {
    const Measure& m = current();
    return m ? m(text, font_size) : estimate(text, font_size);
}

float TextMetrics::line_height(int font_size) {
    return measure("Ag", font_size).y;
}

unsigned& TextMetrics::generation_counter() {
    static unsigned n = 0;
    return n;
}

unsigned TextMetrics::generation() {
    return generation_counter();
}

void TextMetrics::set_measure(Measure m) {
    current() = std::move(m);
    ++generation_counter();
}

}  // namespace engine
