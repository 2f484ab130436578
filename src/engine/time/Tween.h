#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

class Node2D;
class PathFollower;

// How an animation's progress maps onto its value range.
enum class Easing {
    Linear,     // constant speed
    SineInOut,  // slow start and end: (1 - cos(pi t)) / 2
};

// Eased progress for a linear progress t in [0, 1].
double ease(Easing easing, double t);

// What an animation does once it reaches its end value.
enum class Repeat {
    Once,      // it finishes: reported and dropped
    Loop,      // it starts over from its start value
    PingPong,  // it runs back to its start value, then forth again
};

// Runs value animations on the tree's simulated clock (scene names start with
// "T_"). Each animation has its own start and end value, duration and delay (s)
// and easing. Animations are added with the interpolate_* calls and run once
// start() is called; a finished animation sets its exact end value, reports
// `animation_completed` and is dropped; when the last one finishes the tween
// reports `all_completed` and stops. Animations are driven from the fixed
// physics step, so moved bodies and areas are in place before the world steps,
// and the tween stops with the game world while the tree is paused (unless its
// pause mode says Always). An animated node must outlive its animations or be
// removed from them first (remove_target).
//
// A scene may declare animations in the tween's `animations` property (each a
// target path from the tween, a property, from, to, duration, easing, delay
// and repeat); they are added when the tween becomes ready and run once the
// game calls start(). The `repeat` property is the default for every
// animation added to the tween, declared or added from code. A repeating
// animation never finishes: its delay is waited out once, and the time past
// each end carries into the next run.
class Tween : public Node {
public:
    using Id = std::uint64_t;

    explicit Tween(std::string name = {});
    ~Tween() override;
    std::string_view type_name() const override { return "Tween"; }

    // Position of a Node2D (px, relative to its parent).
    Id interpolate_position(Node2D* target, Vec2 from, Vec2 to, double duration,
                            Easing easing = Easing::Linear, double delay = 0);
    // Opacity: the alpha of a Node2D's modulate, 0 to 1.
    Id interpolate_opacity(Node2D* target, float from, float to, double duration,
                           Easing easing = Easing::Linear, double delay = 0);
    // Rotation of a Node2D in degrees.
    Id interpolate_rotation_degrees(Node2D* target, float from, float to, double duration,
                                    Easing easing = Easing::Linear, double delay = 0);
    // A path follower's position as a fraction of its path's length.
    Id interpolate_unit_offset(PathFollower* target, float from, float to, double duration,
                               Easing easing = Easing::Linear, double delay = 0);
    // Any value through a setter. `target` (may be null) only serves remove_target().
    Id interpolate_float(std::function<void(float)> setter, float from, float to, double duration,
                         Easing easing = Easing::Linear, double delay = 0,
                         const Node* target = nullptr);
    Id interpolate_vec2(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double duration,
                        Easing easing = Easing::Linear, double delay = 0,
                        const Node* target = nullptr);
    Id interpolate_color(std::function<void(Color)> setter, Color from, Color to, double duration,
                         Easing easing = Easing::Linear, double delay = 0,
                         const Node* target = nullptr);

    // What animations added from now on do at their end; one animation's own.
    Repeat repeat() const { return repeat_; }
    void set_repeat(Repeat repeat) { repeat_ = repeat; }
    void set_repeat(Id id, Repeat repeat);

    // Declared animations whose target path names no node of the right kind
    // when the tween became ready (they were left out), as "path (property)".
    const std::vector<std::string>& unresolved_targets() const { return unresolved_; }

    // Runs the animations from where they stand. False when there is none.
    bool start();
    // Holds every animation where it stands; start() goes on from there.
    void stop();
    // Puts an animation (or all) back to its beginning and sets its start value.
    void reset(Id id);
    void reset_all();
    // Drops an animation (or all, or those animating `target`) without notice.
    void remove(Id id);
    void remove_all();
    void remove_target(const Node* target);

    // Started, and at least one animation has yet to finish.
    bool is_active() const;
    // Number of animations not yet finished.
    std::size_t count() const;
    bool has(Id id) const;

    // Advances the animations by dt seconds (the physics step calls it).
    void advance(double dt);
    void physics_process(double dt) override;
    void apply_properties(const nlohmann::json& props) override;
    void ready() override;

    // One animation has finished (its id); every animation has finished.
    Signal<Id> animation_completed;
    Signal<> all_completed;

private:
    struct Animation {
        Id id = 0;
        const Node* target = nullptr;
        double duration = 0;  // s
        double delay = 0;     // s
        double elapsed = 0;   // s since start, delay included
        Easing easing = Easing::Linear;
        Repeat repeat = Repeat::Once;
        bool backwards = false;  // a ping-pong on its way back
        // Sets the value at eased progress k; `exact` (k 0 or 1) sets the
        // exact start or end value.
        std::function<void(double k, bool exact)> apply;
        bool removed = false;
    };
    Id add(std::function<void(double, bool)> apply, double duration, Easing easing, double delay,
           const Node* target);
    void add_declared(const nlohmann::json& entry);

    std::vector<std::unique_ptr<Animation>> animations_;
    std::vector<nlohmann::json> declared_;  // until ready()
    std::vector<std::string> unresolved_;
    Repeat repeat_ = Repeat::Once;
    Id next_id_ = 1;
    bool active_ = false;
};

}  // namespace engine
