#include "game/ui/Texts.h"

#include "engine/core/SceneTree.h"
#include "engine/locale/Localisation.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/App.h"

namespace game {
std::string Texts::tr(const engine::Node* from, std::string_view key) {
    if (const App* app = App::of(from)) return app->localisation().translate(key);
    if (from && from->tree()) return from->tree()->services().packaged_texts().translate(key);
    // A node outside any tree has no store to read tables from.
    return std::string(key);
}

void Texts::apply_layout_texts(engine::Node& root) {
    if (auto* control = dynamic_cast<engine::Control*>(&root);
        control && !control->text_key().empty()) {
        if (auto* label = dynamic_cast<engine::Label*>(control))
            label->set_text(tr(&root, control->text_key()));
        else if (auto* button = dynamic_cast<engine::Button*>(control))
            button->set_text(tr(&root, control->text_key()));
    }
    for (const auto& child : root.children()) apply_layout_texts(*child);
}

bool Texts::right_to_left(const engine::Node* from) {
    const App* app = App::of(from);
    if (!app) return false;
    const std::string& locale = app->localisation().locale();
    // The right-to-left scripts among the languages a table may hold.
    for (const char* rtl : {"ar", "he", "fa", "ur"})
        if (locale == rtl || locale.rfind(std::string(rtl) + "_", 0) == 0) return true;
    return false;
}

}  // namespace game
