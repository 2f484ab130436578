/*
 * Runs a list of value animations, each holding a callback that writes the value for a given
 * progress. The interpolate calls and the declared scene entries all end in add(), which only
 * queues; start() sets the shared active flag, and the physics step then goes through advance(),
 * which moves time on, eases it and calls the callbacks. Removal only marks an entry, and
 * advance() erases marked entries after its loop, so callbacks can add or remove animations while
 * it runs. Completion signals go out last, once the list is settled.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/Node2D.h"
#include "engine/time/PathFollower.h"

namespace engine {
namespace {
// Accumulated 1/60 s steps may miss an exact duration by a rounding error.
constexpr double kTimeEpsilon = 1e-9;

float lerp(float a, float b, double k) {
    return static_cast<float>(a + (b - a) * k);
}

// The value at progress k; exactly `from` or `to` at the ends.
float at(float from, float to, double k, bool exact) {
    // Interpolating at k = 1 can miss the end: from 1e8 to 1 in float arithmetic, the difference
    // rounds to -1e8 and the result is 0, not 1. The exact flag bypasses that; k is then 0 or 1,
    // so 0.5 merely separates the two.
    return exact ? (k > 0.5 ? to : from) : lerp(from, to, k);
}
Vec2 at(Vec2 from, Vec2 to, double k, bool exact) {
    return {at(from.x, to.x, k, exact), at(from.y, to.y, k, exact)};
}

// A single number fills both components, so 2 reads as (2, 2). An array needs at least two
// elements, as at() throws on a shorter one.
Vec2 read_vec2(const nlohmann::json& j) {
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// An unknown name falls back to Linear without any report.
Easing read_easing(const std::string& name) {
    return name == "sine_in_out" ? Easing::SineInOut : Easing::Linear;
}

// Accepts true (Loop), false (Once) or a mode name. An unknown name means Once; a value that is
// neither boolean nor string throws.
Repeat read_repeat(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>() ? Repeat::Loop : Repeat::Once;
    const std::string name = j.get<std::string>();
    if (name == "loop") return Repeat::Loop;
    if (name == "ping_pong") return Repeat::PingPong;
    return Repeat::Once;
}
}  // namespace

// Clamping keeps a progress outside 0 to 1 from overshooting the value range. With SineInOut, t =
// 0.25 gives (1 - cos(pi/4)) / 2, about 0.146, and t = 0.5 gives 0.5.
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

Tween::~Tween() = default;

// Declarations are only stored here, since their target paths are looked up in ready(). The
// default repeat is applied there too, so its position among the properties does not matter.
void Tween::apply_properties(const nlohmann::json& props) {
    Node::apply_properties(props);
    if (auto it = props.find("repeat"); it != props.end()) set_repeat(read_repeat(*it));
    if (auto it = props.find("animations"); it != props.end())
        for (const auto& entry : *it) declared_.push_back(entry);
}

// The list is emptied before use, so a second call does not add the same declarations again.
void Tween::ready() {
    auto declared = std::move(declared_);
    declared_.clear();
    for (const auto& entry : declared) add_declared(entry);
}

void Tween::add_declared(const nlohmann::json& entry) {
    const std::string path = entry.value("target", std::string{});
    const std::string property = entry.value("property", std::string{});
    const double duration = entry.value("duration", 1.0);
    const double delay = entry.value("delay", 0.0);
    const Easing easing = read_easing(entry.value("easing", std::string{"linear"}));
    // Both ends are required: at() throws when one is missing, even if the target would not
    // resolve.
    const nlohmann::json& from = entry.at("from");
    const nlohmann::json& to = entry.at("to");
    Node* node = find(path);
    // Casting a null node yields null, so a missing node and one of the wrong kind both reach the
    // unresolved branch below.
    auto* node2d = dynamic_cast<Node2D*>(node);
    auto* follower = dynamic_cast<PathFollower*>(node);
    Id id = 0;
    if (property == "position" && node2d) {
        id = interpolate_position(node2d, read_vec2(from), read_vec2(to), duration, easing, delay);
    } else if (property == "rotation" && node2d) {
        id = interpolate_rotation_degrees(node2d, from.get<float>(), to.get<float>(), duration,
                                          easing, delay);
    } else if (property == "opacity" && node2d) {
        id = interpolate_opacity(node2d, from.get<float>(), to.get<float>(), duration, easing,
                                 delay);
    } else if (property == "scale" && node2d) {
        // The node is also passed as the target, because remove_target() cannot see what the
        // setter captures.
        id = interpolate_vec2([node2d](Vec2 s) { node2d->set_scale(s); }, read_vec2(from),
                              read_vec2(to), duration, easing, delay, node2d);
    } else if (property == "unit_offset" && follower) {
        id = interpolate_unit_offset(follower, from.get<float>(), to.get<float>(), duration, easing,
                                     delay);
    } else if (property == "offset" && follower) {
        id = interpolate_float([follower](float v) { follower->set_offset(v); }, from.get<float>(),
                               to.get<float>(), duration, easing, delay, follower);
    } else {
        unresolved_.push_back(path + " (" + property + ")");
        return;
    }
    // Overrides the tween's default, which add() has already copied into the animation.
    if (auto it = entry.find("repeat"); it != entry.end()) set_repeat(id, read_repeat(*it));
}

void Tween::set_repeat(Id id, Repeat repeat) {
    for (auto& a : animations_)
        if (a->id == id) a->repeat = repeat;
}

// Ids count up from 1, so 0 never names an animation. Negative times become 0, and the default
// repeat is copied now, so changing it later leaves this animation alone. The active flag is
// untouched: on a running tween the animation joins in without another start().
Tween::Id Tween::add(std::function<void(double, bool)> apply, double duration, Easing easing,
                     double delay, const Node* target) {
    auto a = std::make_unique<Animation>();
    a->id = next_id_++;
    a->target = target;
    a->duration = std::max(0.0, duration);
    a->delay = std::max(0.0, delay);
    a->easing = easing;
    a->repeat = repeat_;
    a->apply = std::move(apply);
    animations_.push_back(std::move(a));
    return animations_.back()->id;
}

Tween::Id Tween::interpolate_position(Node2D* target, Vec2 from, Vec2 to, double duration,
                                      Easing easing, double delay) {
    return add([=](double k, bool end) { target->set_position(at(from, to, k, end)); }, duration,
               easing, delay, target);
}

Tween::Id Tween::interpolate_opacity(Node2D* target, float from, float to, double duration,
                                     Easing easing, double delay) {
    return add(
        [=](double k, bool end) {
            // Reads the current colour on every call and replaces only its alpha, so a tint
            // changed during the fade is kept.
            target->set_modulate(target->modulate().with_alpha(at(from, to, k, end)));
        },
        duration, easing, delay, target);
}

Tween::Id Tween::interpolate_rotation_degrees(Node2D* target, float from, float to, double duration,
                                              Easing easing, double delay) {
    return add([=](double k, bool end) { target->set_rotation_degrees(at(from, to, k, end)); },
               duration, easing, delay, target);
}

Tween::Id Tween::interpolate_unit_offset(PathFollower* target, float from, float to,
                                         double duration, Easing easing, double delay) {
    return add([=](double k, bool end) { target->set_unit_offset(at(from, to, k, end)); }, duration,
               easing, delay, target);
}

// advance() and the resets call a copy of the stored callback, so state that the setter holds by
// value and changes is not carried to the next call. Keep such state behind a pointer or
// reference.
Tween::Id Tween::interpolate_float(std::function<void(float)> setter, float from, float to,
                                   double duration, Easing easing, double delay,
                                   const Node* target) {
    return add([=, set = std::move(setter)](double k, bool end) { set(at(from, to, k, end)); },
               duration, easing, delay, target);
}

Tween::Id Tween::interpolate_vec2(std::function<void(Vec2)> setter, Vec2 from, Vec2 to,
                                  double duration, Easing easing, double delay,
                                  const Node* target) {
    return add([=, set = std::move(setter)](double k, bool end) { set(at(from, to, k, end)); },
               duration, easing, delay, target);
}

Tween::Id Tween::interpolate_color(std::function<void(Color)> setter, Color from, Color to,
                                   double duration, Easing easing, double delay,
                                   const Node* target) {
    return add(
        [=, set = std::move(setter)](double k, bool end) {
            set(Color{at(from.r, to.r, k, end), at(from.g, to.g, k, end), at(from.b, to.b, k, end),
                      at(from.a, to.a, k, end)});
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

// The start value is written at once, even if a delay still has to pass. Whether the tween is
// running does not change.
void Tween::reset(Id id) {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        Animation& a = *animations_[i];
        if (a.removed || a.id != id) continue;
        a.elapsed = 0;
        a.backwards = false;
        auto apply = a.apply;  // the setter may add animations
        apply(0.0, false);
        return;
    }
}

void Tween::reset_all() {
    // The count is fixed first, so animations added by a setter are not reset as well.
    const std::size_t n = animations_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (animations_[i]->removed) continue;
        animations_[i]->elapsed = 0;
        animations_[i]->backwards = false;
        auto apply = animations_[i]->apply;
        apply(0.0, false);
    }
}

// Only marks the entry, because a setter may call this while advance() is walking the list by
// index. Dropping the last one also deactivates the tween, so animations added later need a new
// start().
void Tween::remove(Id id) {
    for (auto& a : animations_)
        if (a->id == id) a->removed = true;
    if (count() == 0) active_ = false;
}

void Tween::remove_all() {
    for (auto& a : animations_) a->removed = true;
    active_ = false;
}

// A null target matches every animation that was added without one.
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
    // Testing the flag on each pass lets a setter call stop() and hold the remaining animations
    // within this same step.
    for (std::size_t i = 0; i < n && active_; ++i) {
        Animation& a = *animations_[i];
        if (a.removed) continue;
        a.elapsed += dt;
        const double t = a.elapsed - a.delay;
        // Nothing is written during the delay, so the target keeps its own value until then.
        if (t < -kTimeEpsilon) continue;  // still waiting out its delay
        const bool end = t >= a.duration - kTimeEpsilon;
        double k = end ? 1.0 : ease(a.easing, a.duration > 0 ? t / a.duration : 1.0);
        // On the way back the eased progress is mirrored, so an end gives k = 0 and the exact
        // start value.
        if (a.backwards) k = 1.0 - k;
        const Id id = a.id;
        auto apply = a.apply;  // `a` may move if a setter adds animations
        apply(k, end);
        if (!end) continue;
        Animation& done = *animations_[i];
        // A zero duration finishes even when set to repeat, as it would otherwise end again on
        // every step.
        if (done.repeat == Repeat::Once || done.duration <= 0) {
            done.removed = true;
            finished.push_back(id);
            continue;
        }
        // The next run starts at once; the time past this end carries over.
        done.elapsed = std::max(0.0, t - done.duration);
        // With duration 1 and delay 0.5, an elapsed time of 1.52 gives t = 1.02. Elapsed becomes
        // 0.02, and clearing the delay keeps the next run from waiting again.
        done.delay = 0;
        if (done.repeat == Repeat::PingPong) done.backwards = !done.backwards;
    }
    // Erasing waits until here so that the indexes used in the loop stay valid.
    std::erase_if(animations_, [](const auto& a) { return a->removed; });
    if (finished.empty()) return;
    // Taken before the signals, since handlers may change the list. An animation added by a setter
    // during the loop also makes this false.
    const bool all_done = animations_.empty();
    if (all_done) active_ = false;
    for (Id id : finished) animation_completed.emit(id);
    // A completion handler may have queued and started new animations.
    if (all_done && !is_active()) all_completed.emit();
}

}  // namespace engine
