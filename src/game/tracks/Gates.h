#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Area;
class PhysicsBody;
}  // namespace engine

namespace game {

// The teleports of a track whose gates either finish a marble or send it
// back onto the course (Tracks 1, 6 and 7): each gate's route and tint, and
// the switch of every gate to a finish once a lap's spots are gone.
class Gates {
public:
    // What a gate does to a body entering it.
    enum class Route { None, Finish, Return };

    // Takes `areas` as the gates, in their order; `entered(i, body)` hears
    // a body entering gate i.
    void take(const std::vector<engine::Area*>& areas,
              std::function<void(std::size_t, engine::PhysicsBody*)> entered);

    std::size_t size() const { return gates_.size(); }
    engine::Area* area(std::size_t i) const { return gates_.at(i).area; }
    Route route(std::size_t i) const { return gates_.at(i).route; }

    // Takes every gate off its route.
    void clear_routes();
    // Puts gate i on `route`, tinted lime as a finish and red as a return.
    void set(std::size_t i, Route route);
    // Gate `gate` finishes, every other one returns.
    void finish_only(const engine::Area* gate);
    // The eliminating arrangement, or with `final_lap` the final one: the
    // finishes turn red (unless final) and the returns become finishes (lime
    // in the final, else red), so that every gate finishes.
    void all_finish(bool final_lap);

private:
    struct Gate {
        engine::Area* area = nullptr;
        Route route = Route::None;
    };
    std::vector<Gate> gates_;
};

}  // namespace game
