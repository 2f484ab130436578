#include "game/ui/PassingNote.h"

#include "game/WatchClock.h"

namespace game {

PassingNote::PassingNote(std::string name) : engine::Panel(std::move(name)) {
    // A note shown as the game pauses runs out all the same.
    set_pause_mode(engine::PauseMode::Always);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void PassingNote::ready() {
    engine::Panel::ready();
    set_visible(false);
}

void PassingNote::show(std::string_view message_key, const WatchClock* clock) {
    shown_key_ = message_key;
    clock_ = clock;
    if (l_note_) {
        // The key stays on the label, so that a change of language retexts it.
        l_note_->set_text_key(shown_key_);
        l_note_->set_text(tr(message_key));
    }
    left_ = kShownSeconds;
    set_visible(true);
    set_processing(true);
}

void PassingNote::process(double dt) {
    // A step is dt of simulated time; the clock says how much of it is real.
    left_ -= clock_ ? dt / clock_->rate() : dt;
    if (left_ > 0) return;
    set_visible(false);
    set_processing(false);
    shown_key_.clear();
}

}  // namespace game
