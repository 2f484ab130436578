#include "game/ui/Texts.h"

#include "engine/locale/Localisation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/App.h"

namespace game {
namespace {

// Loaded on first use, and tried again while the content roots had no table.
const engine::Localisation& packaged() {
    static engine::Localisation table;
    static bool loaded = false;
    if (!loaded) loaded = table.load(engine::Resources::global());
    return table;
}

}  // namespace

std::string Texts::tr(const engine::Node* from, std::string_view key) {
    if (const App* app = App::of(from)) return app->localisation().translate(key);
    return packaged().translate(key);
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

}  // namespace game
