#pragma once

#include <string>
#include <string_view>

#include "engine/core/Child.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/TakesGameContext.h"

namespace game {

class WatchClock;

// The screen layer's short notice (UI/P_Note, looking like the quit note):
// a translated line in its label L_Note, shown over whatever is open, the
// race and the pause screen included, for a few seconds and then gone by
// itself. It tells the player of something that did not happen (a file
// that could not be saved, a track that could not be loaded) without
// stopping anything.
class PassingNote : public engine::Panel, public TakesGameContext {
public:
    // How long a note stays, s of real time.
    static constexpr double kShownSeconds = 4.0;

    explicit PassingNote(std::string name = "P_Note");
    std::string_view type_name() const override { return "PassingNote"; }

    void ready() override;
    void process(double dt) override;

    // Shows the text of `message_key` for kShownSeconds (a note shown
    // already gives way to it and its time starts again). `clock`, when
    // given, is how fast the race is watched: the note's time is the
    // player's, whether the race runs at 8x or in slow motion.
    void show(std::string_view message_key, const WatchClock* clock = nullptr);
    // The message key shown, or empty while hidden.
    const std::string& shown_key() const { return shown_key_; }

private:
    engine::Child<engine::Label> l_note_{this, "L_Note"};
    std::string shown_key_;
    const WatchClock* clock_ = nullptr;
    double left_ = 0;  // real time, s
};

}  // namespace game
