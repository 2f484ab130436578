#pragma once

namespace game {

class App;

// The race's achievements: reported to the games service as the race model
// books finishes and opens the finale, for full fields (every country) only,
// except the one for finishing a race at all.
class RaceAchievements {
public:
    // Subscribes to the race model of `app`.
    explicit RaceAchievements(App& app);

private:
    App& app_;
};

}  // namespace game
