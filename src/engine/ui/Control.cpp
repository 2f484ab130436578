/*
 * Resolves anchors and offsets into rects, and passes layout, tint, input and scene properties
 * through the control tree. A global rect is found by climbing to the nearest control or world
 * node and adding positions on the way back, whereas layout goes down and finishes the children
 * before their container. The anchors and offsets are the only stored geometry; position and size
 * are derived from them, so the setters work by shifting offsets. Looking up the parent control is
 * what bounds both rect inheritance and tint at top-level controls and world nodes.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

struct PresetAnchors {
    const char* name;
    AnchorPreset preset;
    float l, t, r, b;
};

// Columns are left, top, right and bottom fractions. Equal values on an axis pin the control to a
// point, and 0 with 1 stretches it along the parent. The names are what scene files use, the enum
// values what code uses.
constexpr PresetAnchors kPresets[] = {
    {"top_left", AnchorPreset::TopLeft, 0, 0, 0, 0},
    {"top_right", AnchorPreset::TopRight, 1, 0, 1, 0},
    {"bottom_left", AnchorPreset::BottomLeft, 0, 1, 0, 1},
    {"bottom_right", AnchorPreset::BottomRight, 1, 1, 1, 1},
    {"center_left", AnchorPreset::CenterLeft, 0, 0.5f, 0, 0.5f},
    {"center_top", AnchorPreset::CenterTop, 0.5f, 0, 0.5f, 0},
    {"center_right", AnchorPreset::CenterRight, 1, 0.5f, 1, 0.5f},
    {"center_bottom", AnchorPreset::CenterBottom, 0.5f, 1, 0.5f, 1},
    {"center", AnchorPreset::Center, 0.5f, 0.5f, 0.5f, 0.5f},
    {"left_wide", AnchorPreset::LeftWide, 0, 0, 0, 1},
    {"top_wide", AnchorPreset::TopWide, 0, 0, 1, 0},
    {"right_wide", AnchorPreset::RightWide, 1, 0, 1, 1},
    {"bottom_wide", AnchorPreset::BottomWide, 0, 1, 1, 1},
    {"vcenter_wide", AnchorPreset::VCenterWide, 0.5f, 0, 0.5f, 1},
    {"hcenter_wide", AnchorPreset::HCenterWide, 0, 0.5f, 1, 0.5f},
    {"full_rect", AnchorPreset::FullRect, 0, 0, 1, 1},
};

}  // namespace

Control::Control(std::string name) : Node(std::move(name)) {}

void Control::set_anchors(float left, float top, float right, float bottom) {
    anchor_[0] = left;
    anchor_[1] = top;
    anchor_[2] = right;
    anchor_[3] = bottom;
}

void Control::set_anchors_preset(AnchorPreset preset) {
    for (const auto& p : kPresets)
        if (p.preset == preset) set_anchors(p.l, p.t, p.r, p.b);
}

void Control::set_offsets(float left, float top, float right, float bottom) {
    offset_[0] = left;
    offset_[1] = top;
    offset_[2] = right;
    offset_[3] = bottom;
}

Rect2 Control::parent_rect() const {
    if (top_level_) return {{0, 0}, kViewSize};
    if (const Control* pc = parent_control()) return pc->global_rect();
    // Reached when no control ancestor applies, so the nearest Node2D supplies the origin, if
    // there is one. The size is still the view's, since a world node gives none here.
    for (const Node* n = parent(); n; n = n->parent())
        if (const auto* n2d = dynamic_cast<const Node2D*>(n))
            return {n2d->global_position(), kViewSize};
    return {{0, 0}, kViewSize};
}

Rect2 Control::rect() const {
    // Anchored at the top-left (the common case, and every container child):
    // the parent's size does not matter, so do not walk up for it.
    if (anchor_[0] == 0 && anchor_[1] == 0 && anchor_[2] == 0 && anchor_[3] == 0)
        return rect_in({});
    return rect_in(parent_rect().size);
}

Rect2 Control::rect_in(Vec2 ps) const {
    // With anchors 0, 0, 1, 1 and offsets 10, 10, -10, -10 in a 1920 x 1080 parent, begin is (10,
    // 10), end is (1910, 1070) and the size 1900 x 1060.
    const Vec2 begin{ps.x * anchor_[0] + offset_[0], ps.y * anchor_[1] + offset_[1]};
    const Vec2 end{ps.x * anchor_[2] + offset_[2], ps.y * anchor_[3] + offset_[3]};
    return {begin, end - begin};
}

Vec2 Control::size() const {
    // Equal anchors cancel the parent's size out of the difference, which saves the climb up the
    // tree.
    if (anchor_[0] == anchor_[2] && anchor_[1] == anchor_[3])
        return {offset_[2] - offset_[0], offset_[3] - offset_[1]};
    return rect().size;
}

void Control::set_position(Vec2 p) {
    // Both edges move by the same amount, so the size stays, and the anchors are left alone.
    const Vec2 delta = p - rect().position;
    offset_[0] += delta.x;
    offset_[2] += delta.x;
    offset_[1] += delta.y;
    offset_[3] += delta.y;
}

void Control::set_size(Vec2 s) {
    // Only the right and bottom offsets change, by the difference from the current size, which
    // also holds for stretched anchors.
    const Rect2 r = rect();
    offset_[2] += s.x - r.size.x;
    offset_[3] += s.y - r.size.y;
}

void Control::set_rect(Rect2 r) {
    // With the anchors at zero the offsets are simply the edges of the rect, whatever the parent's
    // size.
    set_anchors(0, 0, 0, 0);
    set_offsets(r.position.x, r.position.y, r.position.x + r.size.x, r.position.y + r.size.y);
}

Rect2 Control::global_rect() const {
    const Rect2 pr = parent_rect();  // once: each level asks its parent only once
    const Rect2 r = rect_in(pr.size);
    return {pr.position + r.position, r.size};
}

Vec2 Control::combined_minimum_size() const {
    const Vec2 m = minimum_size();
    return {std::max(m.x, custom_min_size_.x), std::max(m.y, custom_min_size_.y)};
}

void Control::update_layout() {
    // Children go first because a container reads their sizes when it places them.
    for (const auto& c : children()) update_layout_tree(*c);
    layout_children();
}

void Control::update_layout_tree(Node& node) {
    if (auto* ctl = dynamic_cast<Control*>(&node)) {
        ctl->update_layout();
        // update_layout() already visits this control's children; going on would lay them out
        // twice. Nodes that are not controls are walked through to reach controls below them.
        return;
    }
    for (const auto& c : node.children()) update_layout_tree(*c);
}

Color Control::global_modulate() const {
    // Tints multiply, so alpha 0.5 inside a parent of alpha 0.5 ends at 0.25.
    Color c = modulate_;
    for (const Control* p = parent_control(); p; p = p->parent_control()) {
        const Color m = p->modulate();
        c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
    }
    return c;
}

bool Control::handle_input(const PointerEvent& ev) {
    // An event consumed by the handler does not reach gui_input().
    if (on_input && on_input(ev)) return true;
    return gui_input(ev);
}

Control* Control::parent_control() const {
    if (top_level_) return nullptr;
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* c = dynamic_cast<Control*>(n)) return c;
        // A Node2D cuts the chain: a control below it is placed by that node and takes neither
        // rect nor tint from controls further up.
        if (dynamic_cast<Node2D*>(n)) return nullptr;
    }
    return nullptr;
}

std::optional<Color> Control::read_color(const nlohmann::json& j) {
    if (j.is_string()) return Color::from_hex(j.get<std::string>());
    // Three numbers mean an opaque colour. Other shapes give no value, and the property readers
    // then keep the colour they had.
    if (j.is_array() && j.size() >= 3)
        return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                     j.size() > 3 ? j[3].get<float>() : 1.0f};
    return std::nullopt;
}

Vec2 Control::read_vec2(const nlohmann::json& j) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>()};
    if (j.is_object()) return {j.value("x", 0.0f), j.value("y", 0.0f)};
    return {};
}

// The order of the reads matters: explicit anchors override a preset, and position and size then
// adjust whatever offsets were given.
void Control::apply_properties(const nlohmann::json& props) {
    Node::apply_properties(props);
    if (auto it = props.find("text_key"); it != props.end() && it->is_string())
        text_key_ = it->get<std::string>();
    if (auto it = props.find("anchors_preset"); it != props.end()) {
        const auto name = it->get<std::string>();
        // An unknown preset name matches no row and leaves the anchors unchanged.
        for (const auto& p : kPresets)
            if (name == p.name) set_anchors(p.l, p.t, p.r, p.b);
    }
    if (auto it = props.find("anchors"); it != props.end() && it->is_array() && it->size() == 4)
        set_anchors((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                    (*it)[3].get<float>());
    if (auto it = props.find("offsets"); it != props.end() && it->is_array() && it->size() == 4)
        set_offsets((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                    (*it)[3].get<float>());
    // position/size are offsets from the anchored points, so they do not need
    // the parent rect (which is unknown while a scene is being built).
    if (auto it = props.find("position"); it != props.end()) {
        const Vec2 p = read_vec2(*it);
        // Keeps the distance between the offsets: offsets 0, 0, 200, 80 with position (100, 50)
        // become 100, 50, 300, 130.
        const float w = offset_[2] - offset_[0], h = offset_[3] - offset_[1];
        set_offsets(p.x, p.y, p.x + w, p.y + h);
    }
    if (auto it = props.find("size"); it != props.end()) {
        // Runs after position so that it measures from the new left and top; a size of (300, 40)
        // there gives right 400 and bottom 90.
        const Vec2 s = read_vec2(*it);
        offset_[2] = offset_[0] + s.x;
        offset_[3] = offset_[1] + s.y;
    }
    if (auto it = props.find("custom_minimum_size"); it != props.end())
        custom_min_size_ = read_vec2(*it);
    if (auto it = props.find("mouse_filter"); it != props.end()) {
        const auto f = it->get<std::string>();
        if (f == "stop")
            mouse_filter_ = MouseFilter::Stop;
        else if (f == "pass")
            mouse_filter_ = MouseFilter::Pass;
        else if (f == "ignore")
            mouse_filter_ = MouseFilter::Ignore;
    }
    if (auto it = props.find("modal"); it != props.end()) modal_ = it->get<bool>();
    if (auto it = props.find("clip_contents"); it != props.end()) clip_contents_ = it->get<bool>();
    if (auto it = props.find("top_level"); it != props.end()) top_level_ = it->get<bool>();
    if (auto it = props.find("modulate"); it != props.end())
        if (auto c = read_color(*it)) modulate_ = *c;
    if (auto it = props.find("style"); it != props.end()) style_ = it->get<std::string>();
}

const TextMetrics& Control::text_metrics() const {
    // A control can be measured before it joins a tree, when there are no services to ask.
    return tree() ? tree()->services().text_metrics() : TextMetrics::estimating();
}

}  // namespace engine
