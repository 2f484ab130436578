/*
 * Puts translated texts into the labels and buttons of a node tree and tells from the locale code
 * whether a language reads right to left. Neither function keeps any state.
 */
#include "game/ui/Texts.h"

#include <string>

#include "engine/locale/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

void Texts::apply_layout_texts(engine::Node& root, const engine::Localisation& texts) {
    if (auto* control = dynamic_cast<engine::Control*>(&root);
        control && !control->text_key().empty()) {
        if (auto* label = dynamic_cast<engine::Label*>(control))
            label->set_text(texts.translate(control->text_key()));
        else if (auto* button = dynamic_cast<engine::Button*>(control))
            button->set_text(texts.translate(control->text_key()));
    }
    // A node without a key, or of another class, is skipped itself, but its children are still
    // visited.
    for (const auto& child : root.children()) apply_layout_texts(*child, texts);
}

bool Texts::right_to_left(const engine::Localisation& texts) {
    // The bare code matches, and so does the code followed by an underscore: "ar" and "ar_EG"
    // count, "arn" does not.
    const std::string& locale = texts.locale();
    // The right-to-left scripts among the languages a table may hold.
    for (const char* rtl : {"ar", "he", "fa", "ur"})
        if (locale == rtl || locale.rfind(std::string(rtl) + "_", 0) == 0) return true;
    return false;
}

}  // namespace game
