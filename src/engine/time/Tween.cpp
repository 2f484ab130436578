#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node2D.h"
#include "engine/time/PathFollower.h"

namespace engine {
namespace {
// Accumulated 1/60 s steps may miss an exact duration by a rounding error.
constexpr double kTimeEpsilon = 1e-9;

float lerp(float a, float b, double k) {
    return static_cast<float>(a + (b - a) * k);
}
}  // namespace

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::SineInOut:
            return (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
        case Easing::Linear:
            break;
    }
    return t;
}

Tween::Tween(std::string name) : Node(std::move(name)) {
    // Always registered: switching the hook off and on from a completion handler
    // would let the tween run twice in one step.
    set_physics_processing(true);
}

Tween::Id Tween::add(std::function<void(double, bool)> apply, double duration, Easing easing,
                     double delay, const Node* target) {
    auto a = std::make_unique<Animation>();
    a->id = next_id_++;
    a->target = target;
    a->duration = std::max(0.0, duration);
    a->delay = std::max(0.0, delay);
    a->easing = easing;
    a->apply = std::move(apply);
    animations_.push_back(std::move(a));
    return animations_.back()->id;
}

Tween::Id Tween::interpolate_position(Node2D* target, Vec2 from, Vec2 to, double duration,
                                      Easing easing, double delay) {
    return add(
        [=](double k, bool end) {
            target->set_position(end ? to : Vec2{lerp(from.x, to.x, k), lerp(from.y, to.y, k)});
        },
        duration, easing, delay, target);
}

Tween::Id Tween::interpolate_opacity(Node2D* target, float from, float to, double duration,
                                     Easing easing, double delay) {
    return add(
        [=](double k, bool end) {
            target->set_modulate(target->modulate().with_alpha(end ? to : lerp(from, to, k)));
        },
        duration, easing, delay, target);
}

Tween::Id Tween::interpolate_rotation_degrees(Node2D* target, float from, float to, double duration,
                                              Easing easing, double delay) {
    return add(
        [=](double k, bool end) { target->set_rotation_degrees(end ? to : lerp(from, to, k)); },
        duration, easing, delay, target);
}

Tween::Id Tween::interpolate_unit_offset(PathFollower* target, float from, float to,
                                         double duration, Easing easing, double delay) {
    return add([=](double k, bool end) { target->set_unit_offset(end ? to : lerp(from, to, k)); },
               duration, easing, delay, target);
}

Tween::Id Tween::interpolate_float(std::function<void(float)> setter, float from, float to,
                                   double duration, Easing easing, double delay,
                                   const Node* target) {
    return add(
        [=, set = std::move(setter)](double k, bool end) { set(end ? to : lerp(from, to, k)); },
        duration, easing, delay, target);
}

Tween::Id Tween::interpolate_vec2(std::function<void(Vec2)> setter, Vec2 from, Vec2 to,
                                  double duration, Easing easing, double delay,
                                  const Node* target) {
    return add(
        [=, set = std::move(setter)](double k, bool end) {
            set(end ? to : Vec2{lerp(from.x, to.x, k), lerp(from.y, to.y, k)});
        },
        duration, easing, delay, target);
}

Tween::Id Tween::interpolate_color(std::function<void(Color)> setter, Color from, Color to,
                                   double duration, Easing easing, double delay,
                                   const Node* target) {
    return add(
        [=, set = std::move(setter)](double k, bool end) {
            set(end ? to
                    : Color{lerp(from.r, to.r, k), lerp(from.g, to.g, k), lerp(from.b, to.b, k),
                            lerp(from.a, to.a, k)});
        },
        duration, easing, delay, target);
}

bool Tween::start() {
    active_ = count() > 0;
    return active_;
}

void Tween::stop() {
    active_ = false;
}

void Tween::reset(Id id) {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Animation& a = *animations_[i];
        if (a.removed || a.id != id) continue;
        a.elapsed = 0;
        auto apply = a.apply;  // the setter may add animations
        apply(0.0, false);
        return;
    }
}

void Tween::reset_all() {
    const std::size_t n = animations_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (animations_[i]->removed) continue;
        animations_[i]->elapsed = 0;
        auto apply = animations_[i]->apply;
        apply(0.0, false);
    }
}

void Tween::remove(Id id) {
    for (auto& a : animations_)
        if (a->id == id) a->removed = true;
    if (count() == 0) active_ = false;
}

void Tween::remove_all() {
    for (auto& a : animations_) a->removed = true;
    active_ = false;
}

void Tween::remove_target(const Node* target) {
    for (auto& a : animations_)
        if (a->target == target) a->removed = true;
    if (count() == 0) active_ = false;
}

bool Tween::is_active() const {
    return active_ && count() > 0;
}

std::size_t Tween::count() const {
    return static_cast<std::size_t>(std::count_if(animations_.begin(), animations_.end(),
                                                  [](const auto& a) { return !a->removed; }));
}

bool Tween::has(Id id) const {
    return std::any_of(animations_.begin(), animations_.end(),
                       [id](const auto& a) { return !a->removed && a->id == id; });
}

void Tween::physics_process(double dt) {
    advance(dt);
}

void Tween::advance(double dt) {
    if (!active_) return;
    std::vector<Id> finished;
    // Index loop over the animations present now: setters may add or remove some.
    const std::size_t n = animations_.size();
    for (std::size_t i = 0; i < n && active_; ++i) {
        Animation& a = *animations_[i];
        if (a.removed) continue;
        a.elapsed += dt;
        const double t = a.elapsed - a.delay;
        if (t < -kTimeEpsilon) continue;  // still waiting out its delay
        const bool end = t >= a.duration - kTimeEpsilon;
        const double k = end ? 1.0 : ease(a.easing, a.duration > 0 ? t / a.duration : 1.0);
        const Id id = a.id;
        auto apply = a.apply;  // `a` may move if a setter adds animations
        apply(k, end);
        if (end) {
            animations_[i]->removed = true;
            finished.push_back(id);
        }
    }
    std::erase_if(animations_, [](const auto& a) { return a->removed; });
    if (finished.empty()) return;
    const bool all_done = animations_.empty();
    if (all_done) active_ = false;
    for (Id id : finished) animation_completed.emit(id);
    // A completion handler may have queued and started new animations.
    if (all_done && !is_active()) all_completed.emit();
}

}  // namespace engine
