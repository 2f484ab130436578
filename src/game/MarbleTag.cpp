/*
 * Draws a ring and a text label at one chosen physics body and keeps both the same size on screen.
 * ready() builds the child nodes, follow() picks the body, and process() copies its position and
 * hands the camera's zoom to fit_zoom(), which rebuilds the geometry only when that zoom differs
 * from the stored one. follow() clears the stored zoom, so a body of another size is measured
 * afresh.
 */
#include "game/MarbleTag.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Line2D.h"
#include "game/GameRoot.h"
#include "game/names/NamedField.h"

namespace game {
namespace {

constexpr engine::Color kRingColor = engine::Color::rgb8(0xff, 0xd2, 0x3f);
constexpr engine::Color kShadeColor = engine::Color::rgb8(0x10, 0x12, 0x24, 0xd0);

// Spaces the points evenly from angle 0 and leaves out the one at the full turn, because the lines
// drawn from them are set closed and join last to first. With 32 points the step is 11.25 degrees.
std::vector<engine::Vec2> circle(float radius, int points) {
    std::vector<engine::Vec2> out;
    out.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        out.push_back(
            {static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
    return out;
}

}  // namespace

MarbleTag::MarbleTag(std::string name, Look look) : engine::Node2D(std::move(name)), look_(look) {}

void MarbleTag::ready() {
    engine::Node2D::ready();
    // Over the marbles and the course's parts.
    set_z_index(50);
    auto shade = std::make_unique<engine::Line2D>("Shade");
    shade->set_closed(true);
    shade->set_color(kShadeColor);
    shade_ = add(std::move(shade));
    auto ring = std::make_unique<engine::Line2D>("Ring");
    ring->set_closed(true);
    ring->set_color(kRingColor);
    ring_ = add(std::move(ring));
    auto label = std::make_unique<engine::Label2D>("L_Code");
    const bool followed = look_ == Look::Followed;
    label->set_font_size(followed ? kFontSize : kLeaderFontSize);
    label->set_color(followed ? kRingColor : engine::colors::kWhite);
    label->set_h_align(engine::Label2D::HAlign::Center);
    label->set_v_align(engine::Label2D::VAlign::Bottom);
    label_ = add(std::move(label));
    // A leader's tag is its code alone.
    shade_->set_visible(followed);
    ring_->set_visible(followed);
    set_visible(false);
    set_processing(true);
}

void MarbleTag::follow(engine::PhysicsBody* marble, const std::string& code) {
    target_ = marble;
    code_ = code;
    // A name's marble is tagged with its name, a flag's with its code.
    if (label_) label_->set_text(std::string(NamedField::name_of(code)));
    zoom_ = 0;  // sized again for the new marble
    process(0);
}

const std::string& MarbleTag::code() const {
    return code_;
}

// Measures the first collision shape among the marble's direct children; fabs keeps a mirrored
// scale from giving a negative radius. A result of 0 (no marble or no shape) leaves the ring at
// its minimum radius.
float MarbleTag::marble_radius() const {
    const engine::PhysicsBody* marble = target_.get();
    if (!marble) return 0;
    for (const auto& child : marble->children())
        if (const auto* shape = dynamic_cast<const engine::CollisionShape*>(child.get()))
            return shape->shape().radius * std::fabs(shape->global_scale().x);
    return 0;
}

void MarbleTag::fit_zoom(float zoom) {
    // Before ready() there is no ring to size, and a zoom of 0 would break the divisions below.
    if (!ring_ || zoom <= 0 || zoom == zoom_) return;
    zoom_ = zoom;
    // Screen sizes divided by the zoom: the same on screen at any zoom,
    // and never inside the marble as it grows.
    ring_radius_ = std::max(kMinRingRadius / zoom, marble_radius() + kRingGap / zoom);
    // For a marble of radius 10, zoom 2 gives max(8.5, 12) = 12 and zoom 0.5 gives max(34, 18) =
    // 34.
    const auto points = circle(ring_radius_, kRingPoints);
    shade_->set_points(points);
    // The extra 3 leaves a dark rim of 1.5 screen px on either side of the bright line.
    shade_->set_width((kRingWidth + 3) / zoom);
    ring_->set_points(points);
    ring_->set_width(kRingWidth / zoom);
    label_->set_scale({1 / zoom, 1 / zoom});
    label_->set_position({0, -ring_radius_ - 2 / zoom});
}

void MarbleTag::process(double /*dt*/) {
    engine::PhysicsBody* marble = target_.get();
    if (!marble || marble->is_queued_for_deletion() || !marble->is_visible_in_tree()) {
        set_visible(false);
        return;
    }
    set_position(marble->global_position());
    const engine::Camera2D* cam = game() ? game()->root.cam() : nullptr;
    fit_zoom(cam ? cam->zoom() : 1);
    set_visible(true);
}

engine::Vec2 MarbleTag::drawn_position(float alpha) const {
    // Where the marble is drawn, so that the tag keeps to it between steps.
    const engine::PhysicsBody* marble = target_.get();
    // Without a live marble the tag stays where process() last put it.
    if (!marble || marble->is_queued_for_deletion()) return position();
    const engine::Vec2 at = marble->drawn_global_position(alpha);
    const engine::Node2D* parent = parent_2d();
    return parent ? parent->to_local(at) : at;
}

}  // namespace game
