#include "game/GameServices.h"

namespace game {

void GameServices::unlock_achievement(const std::string& name) {
    unlocked.push_back(name);
}

void GameServices::increment_achievement(const std::string& name, int step) {
    incremented.emplace_back(name, step);
}

void GameServices::show_achievements() {
    ++achievements_shown;
}

}  // namespace game
