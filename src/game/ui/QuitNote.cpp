#include "game/ui/QuitNote.h"

#include "engine/core/SceneTree.h"
#include "engine/time/Timer.h"
#include "engine/ui/Label.h"
#include "game/BackgroundLoad.h"

namespace game {

QuitNote::QuitNote(std::string name) : engine::Panel(std::move(name)) {
    // The quit timer runs on while the game is paused, and so does the note.
    set_pause_mode(engine::PauseMode::Always);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void QuitNote::ready() {
    engine::Panel::ready();
    set_visible(false);
    set_processing(true);
}

bool QuitNote::quit_pending() const {
    engine::SceneTree* t = tree();
    const BackgroundLoad* loader = t ? BackgroundLoad::of(*t) : nullptr;
    return loader && loader->t_quit() && !loader->t_quit()->is_stopped();
}

void QuitNote::process(double /*dt*/) {
    const bool pending = quit_pending();
    if (pending != visible()) set_visible(pending);
}

}  // namespace game
