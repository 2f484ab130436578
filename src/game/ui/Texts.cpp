#include "game/ui/Texts.h"

#include "engine/locale/Localisation.h"
#include "engine/resources/Resources.h"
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
    if (const App* app = App::of(from)) return app->localisation.translate(key);
    return packaged().translate(key);
}

}  // namespace game
