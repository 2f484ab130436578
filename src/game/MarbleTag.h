#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/NodeHandle.h"
#include "game/TakesGameContext.h"

namespace engine {
class Label2D;
class Line2D;
class PhysicsBody;
}  // namespace engine

namespace game {

// A marble's mark on the course: for the followed marble a ring round it and
// a tag with its code above it, for a leader a small tag alone; upright
// however the marble turns and as large on screen at any zoom (the ring never
// inside the marble). It follows the marble as it is drawn, between physics
// steps too, and hides when the marble is gone. Drawing only: nothing of the
// race reads it.
class MarbleTag : public engine::Node2D, public TakesGameContext {
public:
    // On screen at zoom 1, world px: the ring's smallest radius and its
    // line, the gap to the marble's edge, the code's font size.
    static constexpr float kMinRingRadius = 17;
    static constexpr float kRingWidth = 3;
    static constexpr float kRingGap = 4;
    static constexpr int kFontSize = 22;
    static constexpr int kLeaderFontSize = 16;
    static constexpr int kRingPoints = 32;

    enum class Look { Followed, Leader };

    explicit MarbleTag(std::string name = "MarbleTag", Look look = Look::Followed);
    Look look() const { return look_; }
    std::string_view type_name() const override { return "MarbleTag"; }

    // Marks `marble` (a new one replaces the last) with `code` on its tag.
    void follow(engine::PhysicsBody* marble, const std::string& code);
    engine::PhysicsBody* target() const { return target_.get(); }
    const std::string& code() const;
    // The ring's radius for the current zoom, world px.
    float ring_radius() const { return ring_radius_; }
    engine::Label2D* label() const { return label_; }
    engine::Line2D* ring() const { return ring_; }

    engine::Vec2 drawn_position(float alpha) const override;
    void ready() override;
    // After the physics step: where the marble went.
    void process(double dt) override;

    // Sizes the ring and the tag for a camera zoom.
    void fit_zoom(float zoom);

private:
    float marble_radius() const;

    Look look_;
    engine::NodeHandle<engine::PhysicsBody> target_;
    engine::Line2D* shade_ = nullptr;  // a dark ring under the bright one
    engine::Line2D* ring_ = nullptr;
    engine::Label2D* label_ = nullptr;
    std::string code_;  // of the marble followed
    float ring_radius_ = kMinRingRadius;
    float zoom_ = 0;
};

}  // namespace game
