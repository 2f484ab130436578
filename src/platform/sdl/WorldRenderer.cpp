/*
 * Draws the world part of a scene in two passes: a walk of the node tree gathers drawable items
 * with their z, then a stable sort puts them in paint order and each is drawn. draw() sets the
 * view transform xf_ and empties the item list first; the drawing steps read that transform and
 * the step fraction alpha_. Points go from node space to the world through Placement, then to
 * output pixels through xf_. Control trees hanging under a Node2D go to the UiRenderer with the
 * same transform, so they sort among the sprites.
 */
#include "platform/sdl/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Node2D.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Control.h"
#include "platform/sdl/UiRenderer.h"

namespace platform {

using engine::Color;
using engine::Node;
using engine::Node2D;
using engine::Rect2;
using engine::Vec2;

namespace {

// Multiplies channel by channel, alpha included and without clamping, so opaque white leaves the
// other colour as it is.
Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The global placement of a node as drawn between the last two physics
// steps, without composing it once per point.
struct Placement {
    Vec2 pos;
    float rot;
    Vec2 scale;
    // Position and rotation are taken at alpha, but the scale is the current one, not blended
    // between steps.
    Placement(const Node2D& n, float alpha)
        : pos(n.drawn_global_position(alpha)),
          rot(n.drawn_global_rotation(alpha)),
          scale(n.global_scale()) {}
    // Scale comes before the turn, so uneven scale follows the node's own axes: with scale (2, 1)
    // and a quarter turn, (10, 0) ends up 20 units along the turned axis; turning first would
    // leave it 10 long.
    Vec2 apply(Vec2 local) const { return pos + (local * scale).rotated(rot); }
};

// Marble colours when there is no flag: bright and easy to tell apart.
constexpr Color kMarbleColors[] = {
    Color::rgb8(0xff, 0x9a, 0x1f), Color::rgb8(0x22, 0xc3, 0xa6), Color::rgb8(0xff, 0xd2, 0x3f),
    Color::rgb8(0xe8, 0x4a, 0x5f), Color::rgb8(0x6c, 0x8c, 0xff), Color::rgb8(0xb0, 0x6c, 0xff),
    Color::rgb8(0x7c, 0xd9, 0x4a), Color::rgb8(0xf2, 0xf2, 0xf2),
};

}  // namespace

// Chains two transforms: world to view through the current camera, then view to output through the
// letterbox. Without a camera, world units are taken as view units.
Affine WorldRenderer::world_to_output(const Node& root) const {
    const Letterbox& box = canvas_.letterbox();
    const Affine view{box.scale(), box.viewport().position};
    const engine::Camera2D* cam = engine::Camera2D::find_current(root);
    if (!cam) return view;
    const float zoom = cam->zoom();
    // Puts the camera's drawn position p at the middle of the view: p * zoom + (half - p * zoom) =
    // half, whatever the zoom.
    const Affine world{
        zoom, engine::Camera2D::kViewSize * 0.5f - cam->drawn_global_position(alpha_) * zoom};
    return view.after(world);
}

// Looks through the descendants at any depth, not at n itself. Visibility is not asked, so a body
// whose sprite is hidden still counts as having a visual and gets no debug look. Particles and
// nested bodies do not count, though their children are searched.
bool WorldRenderer::has_visual(const Node& n) {
    using D = Node::DrawnAs;
    for (const auto& c : n.children()) {
        const D drawn = c->drawn_as();
        if (drawn == D::Sprite || drawn == D::Polygon || drawn == D::Line || drawn == D::Label)
            return true;
        if (has_visual(*c)) return true;
    }
    return false;
}

// Goes through the tree parent first, so order_ grows in tree order. parent_z is the z already
// resolved for the parent. A hidden node cuts off its whole subtree.
void WorldRenderer::collect(Node& n, int parent_z, bool parent_is_2d) {
    if (!n.visible()) return;
    using D = Node::DrawnAs;
    const D drawn = n.drawn_as();
    if (drawn == D::Control) {
        // A control tree whose parent is a Node2D lives in the world, unless
        // it is a screen layer.
        const bool layer =
            layers_ && std::find(layers_->begin(), layers_->end(), &n) != layers_->end();
        // The tree takes its parent's z as one item. The walk stops here because draw_control()
        // draws the children too; going on would queue them twice.
        if (parent_is_2d && !layer) items_.push_back({parent_z, order_++, Kind::Controls, &n});
        return;
    }
    int z = parent_z;
    Node2D* n2d = n.as_node2d();
    if (n2d) {
        // A relative index of 2 under a parent at 5 gives 7, an absolute one gives 2. The children
        // inherit the result.
        z = n2d->z_as_relative() ? parent_z + n2d->z_index() : n2d->z_index();
        std::optional<Kind> kind;
        switch (drawn) {
            case D::Sprite:
                kind = Kind::Sprite;
                break;
            case D::Polygon:
                kind = Kind::Polygon;
                break;
            case D::Line:
                kind = Kind::Line;
                break;
            case D::Label:
                kind = Kind::Label;
                break;
            case D::Particles:
                if (static_cast<const engine::ParticleBurst&>(n).active()) kind = Kind::Particles;
                break;
            case D::Body:
                // The debug look, for a body without a visual of its own.
                if (!has_visual(n))
                    kind = dynamic_cast<engine::RigidBody*>(&n) ? Kind::Marble : Kind::Shapes;
                break;
            // Adds no item, but the children below are still walked.
            case D::Nothing:
            case D::Control:
                break;
        }
        if (kind) items_.push_back({z, order_++, *kind, &n});
    }
    // The flag covers the direct parent alone: a plain Node between a Node2D and a control keeps
    // that control out of the world, while z passes through it unchanged.
    for (const auto& child : n.children()) collect(*child, z, n2d != nullptr);
}

// Without a ui the world's control trees are skipped and the rest is drawn. The walk starts at z 0
// with root treated as having no Node2D parent.
void WorldRenderer::draw(Node& root, UiRenderer* ui) {
    xf_ = world_to_output(root);
    items_.clear();
    order_ = 0;
    collect(root, 0, false);
    // The comparison looks at z alone, so stability is what keeps tree order among equals: parents
    // under their children, earlier siblings under later ones. An unstable sort could make them
    // swap.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.z < b.z; });
    for (const Item& it : items_) draw_item(it, ui);
}

// The casts rely on collect() having chosen the kind from the node's own type, so a new kind has
// to be added in both places.
void WorldRenderer::draw_item(const Item& it, UiRenderer* ui) {
    switch (it.kind) {
        case Kind::Sprite:
            draw_sprite(static_cast<engine::Sprite&>(*it.node));
            return;
        case Kind::Polygon: {
            auto& p = static_cast<engine::Polygon2D&>(*it.node);
            const Placement pl(p, alpha_);
            std::vector<Vec2> pts;
            pts.reserve(p.points().size());
            for (const Vec2& q : p.points()) pts.push_back(xf_.apply(pl.apply(q)));
            canvas_.fill_polygon(pts, mul(p.color(), p.draw_modulate()));
            return;
        }
        case Kind::Line: {
            auto& l = static_cast<engine::Line2D&>(*it.node);
            const Placement pl(l, alpha_);
            std::vector<Vec2> pts;
            pts.reserve(l.points().size());
            for (const Vec2& q : l.points()) pts.push_back(xf_.apply(pl.apply(q)));
            // Thickness follows the horizontal scale alone, its sign dropped: width 4 at scale -2
            // and k 1.5 gives 12 px.
            canvas_.polyline(pts, l.closed(), l.width() * std::fabs(pl.scale.x) * xf_.k,
                             mul(l.color(), l.draw_modulate()));
            return;
        }
        case Kind::Label: {
            auto& l = static_cast<engine::Label2D&>(*it.node);
            if (l.text().empty()) return;
            const Placement pl(l, alpha_);
            // Measured at the unscaled font size; the offsets taken from it are scaled by k when
            // the text is placed. A centred text 80 wide starts at -40, which is -60 px at k 1.5.
            const Vec2 size = canvas_.fonts().measure(l.text(), l.font_size());
            Vec2 at;
            if (l.h_align() == engine::Label2D::HAlign::Center)
                at.x = -size.x * 0.5f;
            else if (l.h_align() == engine::Label2D::HAlign::Right)
                at.x = -size.x;
            if (l.v_align() == engine::Label2D::VAlign::Center)
                at.y = -size.y * 0.5f;
            else if (l.v_align() == engine::Label2D::VAlign::Bottom)
                at.y = -size.y;
            const float k = xf_.k * std::fabs(pl.scale.y);
            // Glyphs need a whole pixel size of at least 1, so size 20 at k 1.33 is set at 27 px,
            // while the offset keeps the unrounded k.
            const int px = std::max(1, static_cast<int>(std::lround(l.font_size() * k)));
            // Placed unrotated from the origin, then turned about it.
            const Vec2 origin = xf_.apply(pl.pos);
            canvas_.text(l.text(), px, origin + at * k, mul(l.color(), l.draw_modulate()), 0, {},
                         pl.rot, origin);
            return;
        }
        case Kind::Shapes:
            draw_shapes(static_cast<engine::CollisionObject&>(*it.node));
            return;
        case Kind::Marble:
            draw_marble(static_cast<engine::CollisionObject&>(*it.node));
            return;
        case Kind::Particles:
            draw_particles(static_cast<const engine::ParticleBurst&>(*it.node));
            return;
        case Kind::Controls: {
            if (!ui) return;
            auto& c = static_cast<engine::Control&>(*it.node);
            // Laid out right before drawing, so the controls' rectangles are up to date when they
            // are read.
            engine::Control::update_layout_tree(c);
            ui->draw_control(c, xf_);
            return;
        }
    }
}

// Tries the cheaper, sharper ways first and falls through when one yields nothing: a copy already
// turned, a direct pixel blit, a shrunk texture, then the full image. A sprite with a region goes
// straight to the last.
void WorldRenderer::draw_sprite(engine::Sprite& s) {
    const std::shared_ptr<engine::Texture>& texture = s.texture();
    if (!texture) return;
    const Placement pl(s, alpha_);
    const Vec2 ts{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    const Rect2 src = s.region() ? *s.region() : Rect2{{0, 0}, ts};
    // Scaled about the origin first, then turned about it: a negative scale
    // is a flip.
    const Rect2 r = s.local_rect();
    const Vec2 k{std::fabs(pl.scale.x), std::fabs(pl.scale.y)};
    // A negative scale swaps the corners, so the smaller one is picked again: x from -10 to 30 at
    // scale -2 gives 20 and -60, hence a left edge of -60 and a width of 80.
    const Vec2 a = r.position * pl.scale, b = r.end() * pl.scale;
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 origin = xf_.apply(pl.pos);
    // The sprite's own flip and a negative scale cancel each other out.
    const bool flip_h = s.flip_h() != (pl.scale.x < 0), flip_v = s.flip_v() != (pl.scale.y < 0);
    Rect2 dst{origin + lo * xf_.k, r.size * k * xf_.k};
    Rect2 from = src;
    SDL_Texture* t = nullptr;
    if (!s.region()) {
        // A small image drawn 1:1 from a copy shrunk to its size.
        const int w = static_cast<int>(std::lround(dst.size.x));
        const int h = static_cast<int>(std::lround(dst.size.y));
        const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
        // Rounding changes the size a little, so the copy is centred in the exact rectangle: 20.6
        // px wide becomes 21 and starts 0.2 px further left.
        const Vec2 small_at = dst.position + (dst.size - size) * 0.5f;
        const bool flipped = flip_h || flip_v;
        ScaledTextures& copies = canvas_.scaled();
        if (canvas_.software() && !flipped && pl.rot != 0) {
            // Already turned: the turned centre, one plain blit.
            const Vec2 centre = origin + (small_at + size * 0.5f - origin).rotated(pl.rot);
            int side = 0;
            if (canvas_.has_target()) {
                // The call fills in side, the edge of the square holding the turned image, so half
                // can be worked out only afterwards. If the blit reports false, control goes on to
                // the shrunk texture below.
                const PixelRuns* turned = copies.turned_pixels(texture, w, h, pl.rot, &side);
                const float half = static_cast<float>(side) * 0.5f;
                if (canvas_.blit_pixels(turned, centre - Vec2{half, half}, s.draw_modulate()))
                    return;
            } else if (SDL_Texture* turned = copies.get_turned(texture, w, h, pl.rot, &side)) {
                const float half = static_cast<float>(side) * 0.5f;
                const float sd = static_cast<float>(side);
                // The angle is 0 because the pixels are already turned; passing the rotation again
                // would apply it twice.
                canvas_.sprite(turned, {{0, 0}, {sd, sd}}, {centre - Vec2{half, half}, {sd, sd}}, 0,
                               centre, false, false, s.draw_modulate());
                return;
            }
        }
        // This blit is given neither a flip nor an angle, so a sprite needing either must go
        // through the renderer.
        if (canvas_.has_target() && !flipped && pl.rot == 0 &&
            canvas_.blit_pixels(copies.shrunk_pixels(texture, w, h), small_at, s.draw_modulate()))
            return;
        // Source and destination change together to the copy's size, which keeps it 1:1. Without a
        // copy both stay as they were for the full image.
        if ((t = copies.get(texture, w, h))) {
            dst = {small_at, size};
            from = {{0, 0}, size};
        }
    }
    // The image itself, through the renderer.
    if (!t && !(t = canvas_.upload(texture))) return;
    canvas_.sprite(t, from, dst, pl.rot, origin, flip_h, flip_v, s.draw_modulate());
}

void WorldRenderer::draw_shapes(engine::CollisionObject& body) {
    const bool area = body.is_area();
    const Color tint = body.draw_modulate();
    // Plain means an untinted colour; alpha is left out, so a faded white area still counts as
    // plain.
    const bool plain = tint.r == 1 && tint.g == 1 && tint.b == 1;
    if (area && plain && !show_plain_areas_) return;
    Color fill = mul(area ? kAreaFill : kWallFill, tint);
    Color edge = mul(area ? kAreaEdge : kWallEdge, tint);
    if (area && !plain) {
        // A tinted area (a teleport) shows its own colour.
        fill = {tint.r, tint.g, tint.b, tint.a * 0.35f};
        edge = {tint.r, tint.g, tint.b, tint.a * 0.9f};
    }
    // Two world units wide, but not under one pixel: k 0.4 would give 0.8 and is raised to 1.
    const float edge_w = std::max(1.0f, 2 * xf_.k);
    for (engine::CollisionShape* cs : body.shapes()) {
        if (!cs || cs->disabled() || !cs->visible()) continue;
        const Placement pl(*cs, alpha_);
        const engine::Shape2D& sh = cs->shape();
        using K = engine::Shape2D::Kind;
        // Round shapes are drawn as true circles, so they take the larger of the two scales: (1,
        // -3) gives 3.
        const float sc = std::max(std::fabs(pl.scale.x), std::fabs(pl.scale.y));
        switch (sh.kind) {
            case K::Circle: {
                const Vec2 c = xf_.apply(pl.pos);
                const float r = sh.radius * sc * xf_.k;
                // The outline is a full disc with a smaller one laid over it, so this order
                // matters: radius 10 with edge 2 leaves an inner disc of 8. A circle thinner than
                // its edge gets an inner radius of 0.
                canvas_.fill_circle(c, r, edge, 28);
                canvas_.fill_circle(c, std::max(0.0f, r - edge_w), fill, 28);
                break;
            }
            case K::Rectangle:
            case K::Polygon: {
                std::vector<Vec2> local = sh.points;
                if (sh.kind == K::Rectangle) {
                    const Vec2 h = sh.size * 0.5f;
                    // Corners run round the rectangle, as the closed outline below joins them in
                    // this order.
                    local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
                }
                std::vector<Vec2> pts;
                for (const Vec2& q : local) pts.push_back(xf_.apply(pl.apply(q)));
                canvas_.fill_polygon(pts, fill);
                canvas_.polyline(pts, true, edge_w, edge);
                break;
            }
            case K::Polyline: {
                std::vector<Vec2> pts;
                for (const Vec2& q : sh.points) pts.push_back(xf_.apply(pl.apply(q)));
                canvas_.polyline(pts, sh.closed, std::max(2.0f, 8 * xf_.k), area ? fill : edge);
                break;
            }
            case K::Capsule: {
                const float r = sh.radius * sc;
                // The height includes both round ends: height 40 with radius 10 puts the cap
                // centres at -10 and 10, so the ends reach 20. When the height is under two radii
                // this is 0 and both caps share a centre.
                const float half = std::max(0.0f, sh.height * 0.5f - sh.radius);
                const float lr = sh.radius;
                const std::vector<Vec2> local = {
                    {-lr, -half}, {lr, -half}, {lr, half}, {-lr, half}};
                std::vector<Vec2> pts;
                for (const Vec2& q : local) pts.push_back(xf_.apply(pl.apply(q)));
                canvas_.fill_polygon(pts, fill);
                canvas_.fill_circle(xf_.apply(pl.apply({0, -half})), r * xf_.k, fill);
                canvas_.fill_circle(xf_.apply(pl.apply({0, half})), r * xf_.k, fill);
                break;
            }
        }
    }
}

// Takes the radius of the last circle among the shapes, or 9 without one, and scales it by the
// view alone.
void WorldRenderer::draw_marble(engine::CollisionObject& body) {
    const Placement pl(body, alpha_);
    float radius = 9;
    for (engine::CollisionShape* cs : body.shapes())
        if (cs && cs->shape().kind == engine::Shape2D::Kind::Circle) radius = cs->shape().radius;
    const Vec2 c = xf_.apply(pl.pos);
    const float r = radius * xf_.k;
    const Color tint = body.draw_modulate();
    // The serial picks the colour, so a body keeps it from frame to frame; with eight colours,
    // serial 10 takes index 2 and shares it with serial 2.
    const Color col = kMarbleColors[body.serial() % std::size(kMarbleColors)];
    canvas_.fill_circle(c, r, mul(Color::rgb8(0x16, 0x1a, 0x33), tint), 16);
    // The dark disc below stays visible as a rim: radius 9 at k 2 is 18 px, less a 3 px rim,
    // leaving 15.
    canvas_.fill_circle(c, std::max(0.0f, r - std::max(1.0f, 1.5f * xf_.k)), mul(col, tint), 16);
    // A stripe from the centre shows the marble turning.
    const Vec2 tip = c + Vec2{r * 0.85f, 0}.rotated(pl.rot);
    canvas_.line(c, tip, std::max(1.0f, 2.5f * xf_.k), mul(Color::rgb8(0x16, 0x1a, 0x33), tint));
}

// The cosine narrows a piece at 1.7 times its turning rate, and the added 1 on the half height
// keeps it visible when the cosine reaches zero.
void WorldRenderer::draw_particles(const engine::ParticleBurst& burst) {
    // Each piece a small quad turning about its centre; the node's own
    // scale and rotation are left out, confetti needs neither.
    const Vec2 origin = burst.global_position();
    const Vec2 half = engine::ParticleBurst::kPieceSize * 0.5f;
    const Color tint = burst.draw_modulate();
    // One buffer serves all pieces; its four points are overwritten each time.
    std::vector<Vec2> quad(4);
    for (const engine::ParticleBurst::Particle& p : burst.particles()) {
        const Vec2 c = origin + p.pos;
        // A flat piece seen edge-on as it tumbles: its height follows the turn.
        const Vec2 h{half.x, half.y * std::fabs(std::cos(p.angle * 1.7f)) + 1};
        const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        // The corners are turned in world units about the piece's centre, before the view
        // transform scales them.
        for (int i = 0; i < 4; ++i) quad[i] = xf_.apply(c + corners[i].rotated(p.angle));
        canvas_.fill_polygon(quad, mul(burst.color_of(p), tint));
    }
}

}  // namespace platform
