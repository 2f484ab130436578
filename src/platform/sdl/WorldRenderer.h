#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "platform/sdl/Affine.h"
#include "platform/sdl/Canvas.h"

namespace engine {
class Node;
class Node2D;
class Control;
class CollisionObject;
class ParticleBurst;
class Sprite;
}  // namespace engine

namespace platform {

class UiRenderer;

// Draws the world under a node through the current Camera2D: sprites,
// polygons, lines, world labels, control trees placed under a Node2D (the
// results board), particle bursts (confetti), and a debug look for bodies without a visual of their
// own: static and kinematic shapes as filled walls, areas as translucent
// zones, marbles as discs with a stripe that turns with them. Draw order is
// the global z index, then tree order.
class WorldRenderer {
public:
    // Colours of the debug look.
    static constexpr engine::Color kWallFill = engine::Color::rgb8(0x3d, 0x4c, 0x8f);
    static constexpr engine::Color kWallEdge = engine::Color::rgb8(0x9d, 0xaf, 0xff);
    static constexpr engine::Color kAreaFill = engine::Color::rgb8(0x22, 0xc3, 0xa6, 0x40);
    static constexpr engine::Color kAreaEdge = engine::Color::rgb8(0x22, 0xc3, 0xa6, 0xc0);

    explicit WorldRenderer(Canvas& canvas) : canvas_(canvas) {}

    // Draws everything under `root`; control trees in the world go through `ui`.
    void draw(engine::Node& root, UiRenderer* ui);
    // World units to output pixels for the current camera under `root`.
    Affine world_to_output(const engine::Node& root) const;
    // How far the simulation is past its last physics step (0..1): bodies
    // are drawn that far from their pose at the step's start to their pose
    // at its end. 1 (the default) draws every pose as it is.
    void set_interpolation(float alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
    float interpolation() const { return alpha_; }
    // Items drawn by the last draw().
    std::size_t drawn() const { return items_.size(); }
    // Whether areas without a tint of their own are drawn (the debug look);
    // tinted areas (teleports) always are, in their tint.
    void set_show_plain_areas(bool on) { show_plain_areas_ = on; }
    // Control trees left to the UI renderer although their parent is a
    // Node2D (the game's screen layer under its root); compared by address.
    void set_screen_layers(const std::vector<const engine::Node*>* layers) { layers_ = layers; }

private:
    enum class Kind { Sprite, Polygon, Line, Label, Shapes, Marble, Particles, Controls };
    struct Item {
        int z;
        int order;
        Kind kind;
        engine::Node* node;
    };
    void collect(engine::Node& n, int parent_z, bool parent_has_2d);
    void draw_item(const Item& it, UiRenderer* ui);
    void draw_sprite(engine::Sprite& sprite);
    void draw_shapes(engine::CollisionObject& body);
    void draw_marble(engine::CollisionObject& body);
    void draw_particles(const engine::ParticleBurst& burst);
    static bool has_visual(const engine::Node& n);

    Canvas& canvas_;
    Affine xf_;
    std::vector<Item> items_;
    int order_ = 0;
    const std::vector<const engine::Node*>* layers_ = nullptr;
    bool show_plain_areas_ = true;
    float alpha_ = 1;
};

}  // namespace platform
