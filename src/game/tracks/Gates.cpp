/*
 * Keeps each gate's area with its route and passes entries on by gate index. take must come first,
 * since the other methods work on the gates it stored.
 */
#include "game/tracks/Gates.h"

#include "engine/math/Color.h"
#include "engine/physics/Area.h"

namespace game {

void Gates::take(const std::vector<engine::Area*>& areas,
                 std::function<void(std::size_t, engine::PhysicsBody*)> entered) {
    gates_.clear();
    for (engine::Area* area : areas) {
        const std::size_t i = gates_.size();
        gates_.push_back({area, Route::None});
        // `entered` and `i` are captured by value, as the connection outlives this call.
        area->body_entered.connect([entered, i](engine::PhysicsBody* b) { entered(i, b); });
    }
}

void Gates::clear_routes() {
    for (Gate& g : gates_) g.route = Route::None;
}

void Gates::set(std::size_t i, Route route) {
    // An index past the gates throws here. Route::None leaves the tint as it was.
    Gate& g = gates_.at(i);
    g.route = route;
    if (route == Route::Finish) g.area->set_modulate(engine::colors::kLime);
    if (route == Route::Return) g.area->set_modulate(engine::colors::kRed);
}

void Gates::finish_only(const engine::Area* gate) {
    for (std::size_t i = 0; i < gates_.size(); ++i)
        set(i, gates_[i].area == gate ? Route::Finish : Route::Return);
}

void Gates::all_finish(bool final_lap) {
    for (Gate& g : gates_) {
        if (g.route == Route::Finish && !final_lap) g.area->set_modulate(engine::colors::kRed);
        // A gate that set put on Return is red already, so it needs a new tint in the final lap
        // alone. Gates on Route::None stay as they are.
        if (g.route == Route::Return) {
            g.route = Route::Finish;
            if (final_lap) g.area->set_modulate(engine::colors::kLime);
        }
    }
}

}  // namespace game
