#pragma once

#include <string>

namespace engine {

// The callbacks of a games service, reported on the game's thread.
class GamesListener {
public:
    virtual ~GamesListener() = default;

    virtual void sign_in_succeeded(const std::string& account_id) = 0;
    virtual void sign_in_failed(int error_code) = 0;
    virtual void game_saved() = 0;
    virtual void game_save_failed() = 0;
};

// A platform's games service (sign-in and achievements): the operations the
// game uses and no others. Services holds none by default: the platform
// then has no games service and the game's wrapper does nothing.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void initialize(bool show_popups, bool request_email, bool request_profile,
                            const std::string& token) = 0;
    virtual void sign_in() = 0;
    virtual bool is_signed_in() const = 0;
    virtual void show_achievements() = 0;
    // `id` is the identifier the service issued for the achievement.
    virtual void unlock_achievement(const std::string& id) = 0;
    virtual void increment_achievement(const std::string& id, int steps) = 0;

    // Where the callbacks go (not owned; nullptr stops them).
    void set_listener(GamesListener* listener) { listener_ = listener; }
    GamesListener* listener() const { return listener_; }

private:
    GamesListener* listener_ = nullptr;
};

}  // namespace engine
