#include "game/ui/FittedText.h"

#include <vector>

#include "engine/locale/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace game {
namespace {

// `text` without its last `n` code points.
std::string_view drop_last(std::string_view text, std::size_t n) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        engine::Utf8::next(text, i);
    }
    return n >= starts.size() ? std::string_view{} : text.substr(0, starts[starts.size() - n]);
}

}  // namespace

std::string FittedText::cut_to_fit(const engine::Label& label, const std::string& text) {
    const engine::TextMetrics& metrics = label.text_metrics();
    const engine::Vec2 box = label.size();
    const auto fits = [&](std::string_view t) {
        return engine::TextLayout::fit(metrics, t, box, label.font_size(), label.autowrap()).fits;
    };
    std::string shown = text;
    // Whole texts nearly always fit; the long ones lose a letter at a time.
    for (std::size_t cut = 1; !fits(shown); ++cut) {
        std::string_view kept = drop_last(text, cut);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        if (kept.empty()) return text;  // nothing short enough: the layout shrinks what it can
        shown = std::string(kept) + "\u2026";
    }
    return shown;
}

}  // namespace game
