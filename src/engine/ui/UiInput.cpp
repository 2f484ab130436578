/*
 * Routes each pointer event to a control or to the world handler. dispatch() brings the layout up
 * to date, hit() finds the front control under the point, and deliver() offers the event to that
 * control's ancestors and then to the control and its parents. A primary press that is taken
 * stores its taker in grab_; one that is not sets world_grab_. Until the release, motion follows
 * that choice instead of a new hit test. Handlers may free controls, so those kept across calls
 * are held as handles.
 */
#include "engine/ui/UiInput.h"

#include <vector>

namespace engine {
namespace {

// Parents come before children and earlier siblings before later ones, so the front control is
// last and hit() walks the list backwards. A hidden node drops its whole subtree.
void collect_top_levels(Node& n, std::vector<Control*>& out) {
    if (!n.visible()) return;
    if (auto* c = dynamic_cast<Control*>(&n); c && c->top_level()) out.push_back(c);
    for (const auto& child : n.children()) collect_top_levels(*child, out);
}

// Topmost control under p in the subtree of n; top-level controls other than
// `n` itself are left to the first pass.
Control* hit_subtree(Node& n, Vec2 p, bool is_start) {
    if (!n.visible()) return nullptr;
    auto* ctl = dynamic_cast<Control*>(&n);
    if (ctl && ctl->top_level() && !is_start) return nullptr;
    // A plain node has no rect of its own, so it counts as inside and its children are still
    // tested.
    const bool inside = !ctl || ctl->has_point(p);
    // Only a clipping control that misses p rules out its children; without clipping, a child
    // lying outside its parent can still be hit.
    if (!(ctl && ctl->clip_contents() && !inside)) {
        const auto& kids = n.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Control* h = hit_subtree(**it, p, false)) return h;
    }
    // Tested after the children, which are drawn on top. A modal control is returned even when p
    // is outside its rect, which keeps the event from what lies behind it.
    if (ctl && ((inside && ctl->mouse_filter() != MouseFilter::Ignore) || ctl->modal())) return ctl;
    return nullptr;
}

// The control ancestors of c, outermost first.
std::vector<Control*> ancestors_outermost_first(Control* c) {
    std::vector<Control*> chain;
    for (Control* a = c->parent_control(); a; a = a->parent_control()) chain.push_back(a);
    return {chain.rbegin(), chain.rend()};
}

}  // namespace

void UiInput::set_root(Node* root) {
    // The old owner is cancelled and unhovered while root_ is still the old root. held_ stays set,
    // so a press in progress must still end with its Up before a new one counts.
    drop_grab(true);
    update_hover(nullptr);
    root_ = root;
}

Control* UiInput::hit(Vec2 p) {
    if (!root_) return nullptr;
    std::vector<Control*> tops;
    collect_top_levels(*root_, tops);
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->is_visible_in_tree())
            if (Control* h = hit_subtree(**it, p, true)) return h;
    return hit_subtree(*root_, p, true);
}

Control* UiInput::control_at(Vec2 p) {
    // hit() tests the rects as they are, so the layout has to be updated first, as dispatch() does
    // too.
    if (root_) Control::update_layout_tree(*root_);
    return hit(p);
}

Control* UiInput::pointer_owner() const {
    return grab_.get();
}

bool UiInput::deliver(Control* target, const PointerEvent& ev, Held* taker) {
    if (!target) return false;
    // Ancestors first, so a scroll container can watch presses meant for a button.
    if (intercept(target, ev, taker)) return true;
    // The path upwards is fixed before any handler runs, so a handler that changes the tree cannot
    // alter who comes next.
    std::vector<Held> chain;
    for (Control* c = target; c; c = c->parent_control()) chain.emplace_back(c);
    // The wheel goes on up past Stop controls until one uses it (a list of
    // buttons still scrolls), but it never reaches the world through them.
    const bool wheel = ev.type == PointerEvent::Type::Wheel;
    bool stopped = false;
    for (const Held& h : chain) {
        Control* c = h.get();
        if (!c) return true;  // removed by an earlier handler: the event was used
        if (c->mouse_filter() == MouseFilter::Ignore && !c->modal()) continue;
        const bool used = c->handle_input(ev);
        const bool stops = c->mouse_filter() == MouseFilter::Stop || c->modal();
        if (used || !h || (stops && !wheel) || c->modal()) {
            if (taker) *taker = h;
            return true;
        }
        // A wheel event over a Stop button that ignores it sets this and moves on to the list
        // around it; if nobody uses it, the result is still true and the world does not get it.
        stopped = stopped || stops;
    }
    return stopped;
}

bool UiInput::intercept(Control* owner, const PointerEvent& ev, Held* taker) {
    std::vector<Held> chain;
    for (Control* a : ancestors_outermost_first(owner)) chain.emplace_back(a);
    for (const Held& h : chain) {
        if (h && h->intercept_input(ev)) {
            if (taker) *taker = h;
            return true;
        }
    }
    return false;
}

// Checks that the owner can still receive events. A freed owner is simply forgotten; one that is
// hidden, outside the root or queued for deletion is told through pointer_cancelled().
bool UiInput::grab_usable() {
    Control* c = grab_.get();
    if (!c) {
        grab_ = {};
        return false;
    }
    const bool in_root = root_ && (c == root_ || root_->is_ancestor_of(c));
    if (in_root && c->is_visible_in_tree() && !c->is_queued_for_deletion()) return true;
    drop_grab(true);
    return false;
}

void UiInput::drop_grab(bool cancel) {
    if (Control* c = cancel ? grab_.get() : nullptr) {
        // Cleared before the call, so a handler that asks for the pointer owner already finds
        // none.
        grab_ = {};
        c->pointer_cancelled();
    }
    grab_ = {};
}

void UiInput::update_hover(Control* c) {
    Control* old = hover_.get();
    if (old == c) return;
    if (old) old->set_hovered(false);
    hover_ = c;
    if (c) c->set_hovered(true);
}

void UiInput::to_world(const PointerEvent& ev) {
    if (world_) world_(ev);
}

bool UiInput::dispatch(const PointerEvent& ev) {
    using T = PointerEvent::Type;
    if (root_) Control::update_layout_tree(*root_);
    const bool primary = ev.button == PointerEvent::kPrimary;
    // While one pointer holds the click, other fingers are ignored.
    if (held_ && ev.pointer != held_pointer_ && ev.type != T::Wheel) return false;

    if (ev.type == T::Down && primary) {
        if (held_) return false;  // a second down without an up: ignore it
        held_ = true;
        held_pointer_ = ev.pointer;
        just_pressed_ = true;
        drop_grab(true);
        Held taker;
        if (deliver(hit(ev.position), ev, &taker)) {
            // The taker may be an ancestor of the control that was hit, and it is the taker that
            // gets the motion and release.
            grab_ = taker;
            return true;
        }
        world_grab_ = true;
        to_world(ev);
        return false;
    }

    if (ev.type == T::Motion && held_) {
        if (world_grab_) {
            to_world(ev);
            return false;
        }
        // Once the owner is lost, the rest of the gesture goes to nobody, not even to the world.
        if (!grab_usable()) return false;
        Held taker;
        if (intercept(grab_.get(), ev, &taker)) {
            // The old owner must hear of the cancel before the ancestor takes its place; it does
            // not get this motion.
            drop_grab(true);
            grab_ = taker;
            return true;
        }
        grab_->handle_input(ev);
        return true;
    }

    if (ev.type == T::Up && primary) {
        if (!held_) {
            to_world(ev);
            return false;
        }
        // Cleared before delivery, so release handlers already see the click as no longer held.
        held_ = false;
        just_released_ = true;
        if (world_grab_) {
            world_grab_ = false;
            to_world(ev);
            return false;
        }
        if (!grab_usable()) return false;
        Control* owner = grab_.get();
        // The result is ignored: an ancestor cannot keep the release from the owner. Its handler
        // may hide or remove the owner, though, hence the second grab_usable().
        intercept(owner, ev, nullptr);  // ancestors see the release too
        if (grab_usable()) grab_->handle_input(ev);
        grab_ = {};
        return true;
    }

    // Hover motion, the wheel, and presses of other buttons: to the control
    // under the pointer, without taking the pointer.
    Control* target = hit(ev.position);
    // Reached only while no press is held, so the hovered control stays the same during a drag.
    if (ev.type == T::Motion) update_hover(target);
    if (deliver(target, ev, nullptr)) return true;
    to_world(ev);
    return false;
}

bool UiInput::tap(Vec2 p) {
    const bool used = dispatch(PointerEvent::down(p));
    // Sent even when the press was not taken, since held_ would otherwise block the next press.
    // The result tells about the press alone.
    dispatch(PointerEvent::up(p));
    return used;
}

bool UiInput::drag(Vec2 from, Vec2 to, int steps) {
    const bool used = dispatch(PointerEvent::down(from));
    // Starts at 1 so that the last motion lands on `to`: 4 steps give 0.25, 0.5, 0.75 and 1. With
    // 0 steps the release follows the press directly.
    for (int i = 1; i <= steps; ++i)
        dispatch(PointerEvent::motion(Vec2::lerp(from, to, static_cast<float>(i) / steps)));
    dispatch(PointerEvent::up(to));
    return used;
}

bool UiInput::is_action_pressed(std::string_view action) const {
    return action == kClickAction && held_;
}

bool UiInput::is_action_just_pressed(std::string_view action) const {
    return action == kClickAction && just_pressed_;
}

bool UiInput::is_action_just_released(std::string_view action) const {
    return action == kClickAction && just_released_;
}

// Call it before feeding a frame's events, or their flags are lost. A tap within one frame leaves
// both flags set; held_ is not touched, as a press may span frames.
void UiInput::begin_frame() {
    just_pressed_ = false;
    just_released_ = false;
}

}  // namespace engine
