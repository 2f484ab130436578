#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/RaceHistory.h"

namespace game {

class App;

// Books the game's own races into the race history. It follows the race
// model: the tracks as laps open, the simulated time from the race's first
// lap, and the finished race once the player opens the finale. The finale is
// where the ranking stops changing (until then the final lap can still be
// replayed) and it opens once per race, so a race is booked once; a game
// scene reloaded to continue a saved race books it when its own finale opens.
class HistoryRecorder {
public:
    // Subscribes to the race model of `app`. Books into the data folder's
    // history file unless turned off.
    explicit HistoryRecorder(App& app);

    // Headless runs record only when asked to (a data folder was given).
    void set_enabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // Whether this scene's race was booked.
    bool recorded() const { return recorded_; }
    // Whether booking it was tried and failed (reported through
    // App::check_write, the reason logged).
    bool booking_failed() const { return booking_failed_; }

    // The race as it stands, in the history's terms (its end time now).
    RaceHistory::Finished finished_race() const;

private:
    void note_track();
    void record();
    double world_time() const;

    App& app_;
    bool enabled_ = true;
    bool recorded_ = false;
    bool booking_failed_ = false;
    std::vector<std::string> tracks_;   // ids in the order raced
    std::optional<double> started_at_;  // world time of the first lap set up, s
    std::optional<double> ended_at_;    // world time of the final lap's end, s
};

}  // namespace game
