/*
 * Draws the UI tree of controls onto a canvas, each control according to its look. draw() takes
 * the view transform from the letterbox, walks the nodes to the outermost controls, and lets
 * draw_tree() paint each one before its children, passing transform and tint down. Top-level
 * controls met on the way are queued in deferred_ and painted last, over the rest. The draw
 * functions work in the controls' own units and convert through the transform, while colours are
 * multiplied by the inherited tint. Images mostly pass through blit(), which chooses the cheapest
 * way to copy them.
 */
#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node2D.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"

namespace platform {

using engine::Color;
using engine::Control;
using engine::Rect2;
using engine::Vec2;

namespace {

// The interface textures and their slice margins.
struct SlicedTexture {
    const char* path;
    SliceMargins margins;
};
// Looked up by exact path in sliced(). The pressed button's margins are 30 above and 26 below
// against 24 and 32 for the others: the same 56 in total, moved down by the 6 px of kPressedShift.
constexpr SlicedTexture kSliced[] = {
    {"textures/ui/button_normal.png", {28, 24, 28, 32}},
    {"textures/ui/button_hover.png", {28, 24, 28, 32}},
    {"textures/ui/button_pressed.png", {28, 30, 28, 26}},
    {"textures/ui/button_disabled.png", {28, 24, 28, 32}},
    {"textures/ui/panel.png", {32, 32, 32, 32}},
    {"textures/ui/slider_track.png", {16, 10, 16, 10}},
    {"textures/ui/slider_fill.png", {16, 10, 16, 10}},
    {"textures/ui/scroll_track.png", {0, 12, 0, 12}},
    {"textures/ui/scroll_grabber.png", {0, 12, 0, 12}},
};

constexpr Color kInk = Color::rgb8(0x16, 0x1a, 0x33);
constexpr Color kPanelBlue = Color::rgb8(0x23, 0x2a, 0x4d);
constexpr Color kBorder = Color::rgb8(0x6b, 0x74, 0xc9);
constexpr Color kOrange = Color::rgb8(0xff, 0x9a, 0x1f);
constexpr Color kTeal = Color::rgb8(0x22, 0xc3, 0xa6);
constexpr Color kGreyText = Color::rgb8(0x8a, 0x8f, 0xa8);
constexpr Color kFocusGold = Color::rgb8(0xff, 0xd2, 0x3f);
constexpr float kPressedShift = 6;  // px the pressed button face sits lower

// Tints by component, so white changes nothing and alphas compound: 0.5 over 0.5 leaves 0.25.
Color mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Font size in output pixels, rounded and never below 1: size 32 at k = 0.5 gives 16, and a tiny k
// still gives a valid size.
int px_size(int size, float k) {
    return std::max(1, static_cast<int>(std::lround(size * k)));
}

// A null parent casts to null, so a control without a parent counts as outside the world.
bool is_world_parent(const engine::Node* n) {
    return dynamic_cast<const engine::Node2D*>(n);
}

}  // namespace

// A path missing from the table gets zero margins. When nine_slice() returns false, a plain blue
// rectangle takes the texture's place, so the control keeps a visible face.
void UiRenderer::sliced(const char* path, Rect2 px, Color m, float k) {
    SliceMargins margins;
    for (const auto& s : kSliced)
        if (std::string_view(s.path) == path) margins = s.margins;
    if (!canvas_.nine_slice(canvas_.texture(path), margins, px, m, k))
        canvas_.fill_rect(px, mul(kPanelBlue, m));
}

// Takes position and size in control units and scales both here, so callers must not scale them
// first. A requested outline never rounds down to nothing, and its ink takes over the text's alpha
// so that both fade together.
void UiRenderer::text_line(const std::string& s, int size, const Affine& xf, Vec2 pos, Color c,
                           int outline) {
    canvas_.text(s, px_size(size, xf.k), xf.apply(pos), c,
                 outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * xf.k))) : 0,
                 mul(kInk, {1, 1, 1, c.a}));
}

void UiRenderer::draw(engine::Node& root) {
    const Letterbox& box = canvas_.letterbox();
    // Read anew on each draw, so a changed letterbox takes effect at once. It must be set before
    // walk() and draw_deferred(), which both use it.
    view_ = {box.scale(), box.viewport().position};
    walk(root);
    draw_deferred();
}

// Looks only for the outermost control on each branch, because draw_tree() handles everything
// below it. A hidden node hides its whole branch.
void UiRenderer::walk(engine::Node& n) {
    if (!n.visible()) return;
    if (n.drawn_as() == engine::Node::DrawnAs::Control) {
        auto* c = static_cast<Control*>(&n);
        const bool layer =
            layers_ && std::find(layers_->begin(), layers_->end(), c) != layers_->end();
        // A control directly under a Node2D is left out of this pass unless it is listed in
        // layers_, in which case it is drawn in view coordinates like the rest.
        if (layer || !is_world_parent(c->parent())) {
            // Layout is settled before drawing, since the draw functions read the rectangles it
            // produces.
            Control::update_layout_tree(*c);
            draw_control(*c, view_);
        }
        return;
    }
    for (const auto& child : n.children()) walk(*child);
}

void UiRenderer::draw_deferred() {
    // Drawing one may open nothing new, but guard against growth anyway.
    // A top-level control is placed in view coordinates whatever its parent.
    std::vector<Control*> pending;
    // The list is swapped out because draw_tree() may push to deferred_, which could invalidate a
    // loop running over it directly.
    pending.swap(deferred_);
    for (Control* c : pending) draw_tree(*c, view_, {}, true);
}

// Draws one control and its children with the caller's transform and tint. Top-level controls
// among them are only queued, and appear when draw_deferred() runs.
void UiRenderer::draw_control(Control& c, const Affine& xf, Color tint) {
    draw_tree(c, xf, tint, false);
}

// The deferred flag lets a queued control pass the top-level test the second time; without it the
// control would be queued again instead of drawn. Children get false, so a top-level child is
// queued in its turn.
void UiRenderer::draw_tree(Control& c, const Affine& xf, Color tint, bool deferred) {
    if (!c.visible()) return;
    if (c.top_level() && !deferred) {
        deferred_.push_back(&c);
        return;
    }
    const Color m = mul(tint, c.modulate());
    draw_self(c, xf, m);
    const bool clip = c.clip_contents();
    // The clip starts after draw_self(), so it limits the children and not the control's own face.
    // Each push needs its pop, so an early return must not be added in between.
    if (clip) canvas_.push_clip(xf.apply(c.global_rect()));
    // Children that are not controls are passed over together with everything below them.
    for (const auto& child : c.children())
        if (child->drawn_as() == engine::Node::DrawnAs::Control)
            draw_tree(static_cast<Control&>(*child), xf, m, false);
    if (clip) canvas_.pop_clip();
    // Bars come after the children and outside the clip, so scrolled content cannot cover them.
    if (c.look() == Control::Look::ScrollContainer)
        draw_scrollbars(static_cast<engine::ScrollContainer&>(c), xf, m);
}

void UiRenderer::draw_self(Control& c, const Affine& xf, Color m) {
    using Look = Control::Look;
    // The casts below are unchecked and rely on look() naming the control's real class; a class
    // that reports another's look would be read as the wrong type.
    switch (c.look()) {
        case Look::Plain:
        case Look::ScrollContainer:  // its bars go over its children
            return;
        case Look::Panel: {
            const auto& p = static_cast<engine::Panel&>(c);
            const Rect2 r = xf.apply(p.global_rect());
            canvas_.fill_rect(r, mul(p.bg_color(), m));
            canvas_.frame_rect(r, p.border_width() * xf.k, mul(p.border_color(), m));
            return;
        }
        case Look::Button:
        case Look::OptionButton:
            return draw_button(static_cast<engine::Button&>(c), xf, m);
        case Look::TextureButton:
            return draw_texture_button(static_cast<engine::TextureButton&>(c), xf, m);
        case Look::Label:
            return draw_label(static_cast<engine::Label&>(c), xf, m);
        case Look::RichText:
            return draw_rich(static_cast<engine::RichTextLabel&>(c), xf, m);
        case Look::TextureRect:
            return draw_texture_rect(static_cast<engine::TextureRect&>(c), xf, m);
        case Look::Slider:
            return draw_slider(static_cast<engine::Slider&>(c), xf, m);
        case Look::ItemList:
            return draw_item_list(static_cast<engine::ItemList&>(c), xf, m);
        case Look::PopupList:
            return draw_popup(static_cast<engine::PopupList&>(c), xf, m);
        case Look::Chart:
            return draw_chart(static_cast<engine::Chart&>(c), xf, m);
        case Look::LineEdit:
            return draw_line_edit(static_cast<engine::LineEdit&>(c), xf, m);
    }
}

void UiRenderer::draw_texture_button(engine::TextureButton& tb, const Affine& xf, Color m) {
    auto tex = canvas_.texture(tb.current_texture());
    if (!tex) return;
    const Rect2 g = tb.global_rect();
    // The image keeps its own size by default. With expand set it takes image_size if both sides
    // are positive, and otherwise fills the control.
    Rect2 dst{g.position, {static_cast<float>(tex->width()), static_cast<float>(tex->height())}};
    if (tb.expand)
        dst = tb.image_size.x > 0 && tb.image_size.y > 0 ? Rect2{g.position, tb.image_size} : g;
    Color col = m;
    // Dimming stands in for a disabled texture; where one is set, it shows the state by itself.
    if (tb.disabled() && tb.texture_disabled.empty()) col = mul(col, {0.6f, 0.6f, 0.6f, 0.7f});
    blit(tex, xf.apply(dst), {{0, 0}, {1, 1}}, col);
}

void UiRenderer::draw_button(engine::Button& b, const Affine& xf, Color m) {
    using Mode = engine::BaseButton::DrawMode;
    const Mode mode = b.draw_mode();
    const char* tex = "textures/ui/button_normal.png";
    if (mode == Mode::Pressed || mode == Mode::HoverPressed)
        tex = "textures/ui/button_pressed.png";
    else if (mode == Mode::Hover)
        tex = "textures/ui/button_hover.png";
    else if (mode == Mode::Disabled)
        tex = "textures/ui/button_disabled.png";
    const Rect2 g = b.global_rect();
    // A flat button has no face, but its icon and text are still drawn below.
    if (b.style() != "flat") sliced(tex, xf.apply(g), m, xf.k);

    const bool down = mode == Mode::Pressed || mode == Mode::HoverPressed;
    // Added before the transform, so it scales with the view: 6 units are 3 px at k = 0.5. Icon,
    // arrow and text all move by it, keeping their place on the lowered face.
    const Vec2 shift{0, down ? kPressedShift : 0};
    // An icon rectangle without width means there is nothing to draw. A mirrored icon starts at
    // the texture's right edge and runs left, hence the width of -1.
    if (const Rect2 icon = b.icon_rect(); icon.size.x > 0)
        if (SDL_Texture* t = canvas_.upload(canvas_.texture(b.icon())))
            canvas_.image(t, xf.apply(Rect2{icon.position + shift, icon.size}),
                          b.icon_mirrored() ? Rect2{{1, 0}, {-1, 1}} : Rect2{{0, 0}, {1, 1}}, m);
    // The texture coordinates start at the bottom and run up, which turns the up-triangle to point
    // down.
    if (b.look() == Control::Look::OptionButton)
        if (SDL_Texture* t = canvas_.upload(canvas_.texture("textures/objects/up-triangle.png"))) {
            const Rect2 arrow = static_cast<engine::OptionButton&>(b).arrow_rect();
            canvas_.image(t, xf.apply(Rect2{arrow.position + shift, arrow.size}), {{0, 1}, {1, -1}},
                          m);
        }
    if (b.text().empty()) return;
    Color fc = mul(b.font_color(), m);
    if (b.disabled()) fc = mul(fc, {0.8f, 0.8f, 0.8f, 0.8f});
    const Rect2 box = b.text_rect();
    draw_text(b.text_layout(), {box.position + shift, box.size}, b.align(), engine::VAlign::Center,
              xf, fc);
}

// Places the block of lines vertically as a whole and each line horizontally by its own width. In
// a box of 200 by 100, a text 60 high starts 20 down when centred, and a 150 wide line starts 25
// in. A text larger than its box sticks out equally on both sides when centred.
void UiRenderer::draw_text(const engine::TextLayout& t, Rect2 box, engine::HAlign align,
                           engine::VAlign valign, const Affine& xf, Color c) {
    FontChain& fonts = canvas_.fonts();
    const float lh = fonts.line_height(t.font_size);
    float y = box.position.y;
    if (valign == engine::VAlign::Center)
        y += (box.size.y - t.size.y) * 0.5f;
    else if (valign == engine::VAlign::Bottom)
        y += box.size.y - t.size.y;
    for (const auto& line : t.lines) {
        // Measured at the unscaled font size, because the box is in control units too; text_line()
        // applies the scale afterwards.
        const float w = fonts.measure(line, t.font_size).x;
        float x = box.position.x;
        if (align == engine::HAlign::Center)
            x += (box.size.x - w) * 0.5f;
        else if (align == engine::HAlign::Right)
            x += box.size.x - w;
        text_line(line, t.font_size, xf, {x, y}, c);
        y += lh;
    }
}

void UiRenderer::draw_label(engine::Label& l, const Affine& xf, Color m) {
    if (l.text().empty()) return;
    draw_text(l.text_layout(), l.global_rect(), l.align(), l.valign(), xf, mul(l.font_color(), m));
}

void UiRenderer::draw_rich(engine::RichTextLabel& l, const Affine& xf, Color m) {
    const Vec2 origin = l.global_rect().position;
    for (const auto& line : l.lines())
        for (const auto& run : line.runs) {
            if (run.text.empty()) continue;
            const Color c = mul(run.color, m);
            // Run rectangles are relative to the label, so its origin is added before the
            // transform.
            const Vec2 p = origin + run.rect.position;
            text_line(run.text, l.font_size(), xf, p, c);
            if (!run.url.empty()) {
                // The underline of a link lies at 92% of the run's height: a run 50 high gets it
                // 46 down, 2 units thick and in the text's colour.
                const float y = p.y + run.rect.size.y * 0.92f;
                canvas_.fill_rect(xf.apply(Rect2{{p.x, y}, {run.rect.size.x, 2}}), c);
            }
        }
}

void UiRenderer::draw_texture_rect(engine::TextureRect& tr, const Affine& xf, Color m) {
    // Uploaded only where the image itself is drawn (blit() draws most from
    // copies at their drawn size).
    auto tex = canvas_.texture(tr.texture);
    if (!tex) return;
    const Rect2 g = tr.global_rect();
    const Vec2 ts{static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    Rect2 uv{{0, 0}, {1, 1}};
    // Mirrors by starting at the far edge with a negative size: {0, 0}, {1, 1} becomes {1, 0},
    // {-1, 1}. The vertical flip below does the same for y, and the two combine.
    if (tr.flip_h) uv = {{uv.position.x + uv.size.x, uv.position.y}, {-uv.size.x, uv.size.y}};
    if (tr.flip_v) uv = {{uv.position.x, uv.position.y + uv.size.y}, {uv.size.x, -uv.size.y}};
    using SM = engine::StretchMode;
    Rect2 dst = g;
    // Each mode sets where the image goes (dst), which part of it shows (uv), or both. Scale keeps
    // the defaults, the whole image over the whole control.
    switch (tr.stretch_mode) {
        case SM::Scale:
            break;
        case SM::Keep:
            dst = {g.position, ts};
            break;
        case SM::KeepCentered:
            // The offset turns negative for an image larger than the control: 160 wide in 100
            // starts 30 to the left. Nothing here clips it.
            dst = {g.position + (g.size - ts) * 0.5f, ts};
            break;
        case SM::KeepAspect:
        case SM::KeepAspectCentered: {
            // The smaller ratio makes both sides fit. An image of 200 by 100 in a square of 100
            // gets s = 0.5 and is 100 by 50, centred 25 down or kept at the top.
            const float s = std::min(g.size.x / ts.x, g.size.y / ts.y);
            const Vec2 size = ts * s;
            dst = {tr.stretch_mode == SM::KeepAspect ? g.position
                                                     : g.position + (g.size - size) * 0.5f,
                   size};
            break;
        }
        case SM::KeepAspectCovered: {
            // The larger ratio leaves no gap, and the overhang is cut through uv instead of a
            // clip. An image of 200 by 100 in a square of 100 gets s = 1, so the middle 100 px
            // show: uv starts at 0.25 and is 0.5 wide.
            const float s = std::max(g.size.x / ts.x, g.size.y / ts.y);
            const Vec2 shown = g.size / s;  // texture px in view
            const Vec2 off = (ts - shown) * 0.5f;
            uv = {{off.x / ts.x, off.y / ts.y}, {shown.x / ts.x, shown.y / ts.y}};
            // The crop has replaced uv along with the flips made above, so they are applied again:
            // a start of 0.25 and width of 0.5 become 0.75 and -0.5.
            if (tr.flip_h)
                uv = {{uv.position.x + uv.size.x, uv.position.y}, {-uv.size.x, uv.size.y}};
            if (tr.flip_v)
                uv = {{uv.position.x, uv.position.y + uv.size.y}, {uv.size.x, -uv.size.y}};
            break;
        }
        case SM::Tile: {
            SDL_Texture* t = canvas_.upload(tex);
            if (!t) return;
            // Tiles are laid at full size from the top left corner, and the clip trims those that
            // cross the right and bottom edges. It is popped before the early return, since this
            // mode does not reach blit().
            canvas_.push_clip(xf.apply(g));
            for (float y = g.position.y; y < g.end().y; y += ts.y)
                for (float x = g.position.x; x < g.end().x; x += ts.x)
                    canvas_.image(t, xf.apply(Rect2{{x, y}, ts}), uv, m);
            canvas_.pop_clip();
            return;
        }
    }
    blit(tex, xf.apply(dst), uv, m);
}

// Paints from back to front: grid, series, axes, then the category labels and icons. Geometry
// comes from the chart in its own units, while text is measured and placed in output pixels.
void UiRenderer::draw_chart(engine::Chart& c, const Affine& xf, Color m) {
    const Rect2 plot = c.plot_rect();
    const Color axis = mul(c.axis_color(), m);
    // The grid is the axis colour at a quarter of its alpha, so it stays behind the data.
    const Color grid = mul(c.axis_color(), {m.r, m.g, m.b, m.a * 0.25f});
    const Color ink = mul(c.label_color(), m);
    const int size = px_size(c.font_size(), xf.k);
    const float line_px = std::max(1.0f, 2 * xf.k);
    // Value ticks: a faint grid line across the plot and the label left of it.
    for (const auto& t : c.value_ticks()) {
        canvas_.line(xf.apply(Vec2{plot.position.x, t.pos}), xf.apply(Vec2{plot.end().x, t.pos}),
                     std::max(1.0f, xf.k), grid);
        const Vec2 ts = canvas_.text_size(t.label, size);
        // The anchor is converted first, because the label's size is already in pixels and must
        // not be scaled again. Subtracting its full width and half its height ends the label 10
        // units left of the plot, centred on its tick.
        const Vec2 at = xf.apply(Vec2{plot.position.x - 10, t.pos});
        canvas_.text(t.label, size, {at.x - ts.x, at.y - ts.y / 2}, ink);
    }
    // The series.
    if (c.kind() == engine::Chart::Kind::Bars) {
        for (const Rect2& bar : c.bar_rects())
            canvas_.fill_rect(xf.apply(bar), mul(c.bar_color(), m));
    } else {
        // The additional series go first and thinner, so the main line ends up on top of them. A
        // series with a single point has no line and shows as a dot.
        for (std::size_t i = 0; i < c.more_series().size(); ++i) {
            std::vector<Vec2> points = c.series_points(i);
            for (Vec2& p : points) p = xf.apply(p);
            const Color ink = mul(c.more_series()[i].color, m);
            if (points.size() > 1) canvas_.polyline(points, false, 2 * xf.k, ink);
            for (const Vec2& p : points) canvas_.fill_circle(p, 4 * xf.k, ink);
        }
        std::vector<Vec2> points = c.line_points();
        for (Vec2& p : points) p = xf.apply(p);
        if (points.size() > 1) canvas_.polyline(points, false, 3 * xf.k, mul(c.line_color(), m));
        for (const Vec2& p : points) canvas_.fill_circle(p, 5 * xf.k, mul(c.line_color(), m));
    }
    // The axes over the bars' feet.
    canvas_.line(xf.apply(plot.position), xf.apply(Vec2{plot.position.x, plot.end().y}), line_px,
                 axis);
    canvas_.line(xf.apply(Vec2{plot.position.x, plot.end().y}), xf.apply(plot.end()), line_px,
                 axis);
    // Category labels under the plot, each slot's icon under its label; long
    // labels of narrow slots (ten subdivision codes) shrink to fit apart.
    const auto& icons = c.category_icons();
    // The chart picks a font size by asking how wide each label would be. The answer is measured
    // at the rounded pixel size and divided back into chart units, so 60 px at k = 0.5 counts as
    // 120. The chosen size is then converted to pixels for drawing.
    const int category_size =
        px_size(c.category_font_size([this, &xf](const std::string& label, int font_size) {
            return canvas_.text_size(label, px_size(font_size, xf.k)).x / xf.k;
        }),
                xf.k);
    for (const auto& t : c.category_ticks()) {
        const Vec2 foot = xf.apply(Vec2{t.pos, plot.end().y});
        canvas_.line(foot, foot + Vec2{0, 8 * xf.k}, line_px, axis);
        const Vec2 ts = canvas_.text_size(t.label, category_size);
        canvas_.text(t.label, category_size, {foot.x - ts.x / 2, foot.y + 10 * xf.k}, ink);
        // Tick values count from 1, so value 1 takes icon 0. A value of 0 wraps to the largest
        // index and fails the bounds test below.
        const auto i = static_cast<std::size_t>(t.value) - 1;
        if (c.icon_size() > 0 && i < icons.size() && !icons[i].empty()) {
            auto tex = canvas_.texture(icons[i]);
            // An empty image would make the aspect ratio divide by zero.
            if (!tex || tex->width() == 0 || tex->height() == 0) continue;
            const float aspect = static_cast<float>(tex->width()) / tex->height();
            float h = c.icon_size() - 8;
            float w = h * aspect;
            // Keeps neighbouring icons apart by limiting the width to 90% of the slot and
            // shrinking the height to match. With icon_size 48 a 2:1 image starts as 80 by 40; a
            // slot of 60 cuts it to 54 by 27.
            if (w > c.slot_width() * 0.9f) {
                w = c.slot_width() * 0.9f;
                h = w / aspect;
            }
            const Rect2 box{{t.pos - w / 2, plot.end().y + engine::Chart::kCategoryLabelHeight},
                            {w, h}};
            blit(tex, xf.apply(box), {{0, 0}, {1, 1}}, m);
        }
    }
}

void UiRenderer::draw_line_edit(engine::LineEdit& e, const Affine& xf, Color m) {
    const Rect2 box = e.global_rect();
    const Rect2 r = xf.apply(box);
    canvas_.fill_rect(r, mul(e.bg_color(), m));
    // The field with the keyboard is framed in the highlight colour.
    const Color frame = e.has_keyboard() ? kFocusGold : e.border_color();
    canvas_.frame_rect(r, (e.has_keyboard() ? 3.0f : 2.0f) * xf.k, mul(frame, m));
    FontChain& fonts = canvas_.fonts();
    const float pad = engine::LineEdit::kPadding;
    const float lh = fonts.line_height(e.font_size());
    const Vec2 at{box.position.x + pad, box.position.y + (box.size.y - lh) * 0.5f};
    // Long text scrolls left so that the caret stays in the field.
    const float room = box.size.x - 2 * pad;
    // The caret is an index into the string's bytes and must not exceed its length, or substr()
    // throws.
    const float caret_x = fonts.measure(e.text().substr(0, e.caret()), e.font_size()).x;
    // Zero while the caret fits, then just enough to hold it at the right edge: a caret at 340 in
    // a room of 300 shifts the text by 40.
    const float shift = std::max(0.0f, caret_x - room);
    // Cuts scrolled text at the side padding only; the field's full height stays open.
    canvas_.push_clip(xf.apply(Rect2{{box.position.x + pad, box.position.y}, {room, box.size.y}}));
    if (e.text().empty() && !e.placeholder().empty())
        text_line(e.placeholder(), e.font_size(), xf, at, mul(e.placeholder_color(), m));
    else
        text_line(e.text(), e.font_size(), xf, {at.x - shift, at.y}, mul(e.font_color(), m));
    canvas_.pop_clip();
    // Drawn after the clip is removed: at the right edge the caret begins where the clipped area
    // ends and would be cut away.
    if (e.has_keyboard()) {
        const Rect2 caret{{at.x + caret_x - shift, at.y}, {2, lh}};
        canvas_.fill_rect(xf.apply(caret), mul(e.font_color(), m));
    }
}

// Tries the cheap ways first and falls through when one gives nothing: pixels straight into a
// software target, a shrunk copy on a GPU, then the uploaded texture. dst is in output pixels, so
// callers transform it beforehand.
void UiRenderer::blit(const std::shared_ptr<engine::Texture>& tex, Rect2 dst, Rect2 uv, Color m) {
    if (canvas_.clipped_out(dst)) return;  // a grid cell scrolled away
    if (!tex) return;
    // Cropped or flipped images fail this test and skip the resized copies, which stand for the
    // whole image the right way round.
    const bool whole = uv.position.x == 0 && uv.position.y == 0 && uv.size.x == 1 && uv.size.y == 1;
    // The software renderer copies an unturned rect far faster than it fills
    // two textured triangles, and faster still 1:1 from a copy made at the
    // drawn size; blended straight into its target, the image needs no
    // texture at all.
    const int w = static_cast<int>(std::lround(dst.size.x));
    // Copies have whole-pixel sizes, so a side of 40.4 asks for one of 40.
    const int h = static_cast<int>(std::lround(dst.size.y));
    if (whole && canvas_.has_target())
        if (canvas_.blit_pixels(canvas_.scaled().pixels_at(tex, w, h), dst.position, m)) return;
    // A GPU renderer draws a whole image shown smaller than its file (the
    // flags on the board's rows) from a copy shrunk to that size: averaged,
    // it is sharper than the driver's single sample, and no full-size
    // texture is held for it.
    if (whole && !canvas_.software())
        if (SDL_Texture* small = canvas_.scaled().get(tex, w, h)) {
            // Draws the copy at its own size, centred in dst, instead of stretching it, which
            // would resample it: a copy of 40 in 40.4 starts 0.2 px in.
            const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
            canvas_.image(small, {dst.position + (dst.size - size) * 0.5f, size}, uv, m);
            return;
        }
    SDL_Texture* t = canvas_.upload(tex);
    if (!t) return;
    // image() takes the source as fractions of the texture, so crops and flips go this way;
    // sprite() below takes it in pixels.
    if (!canvas_.software() || !whole) {
        canvas_.image(t, dst, uv, m);
        return;
    }
    Rect2 src{{0, 0}, {static_cast<float>(tex->width()), static_cast<float>(tex->height())}};
    // The source rectangle is in the pixels of the texture it belongs to, so the two are replaced
    // together. Without a sized copy, the full texture is scaled to dst.
    if (SDL_Texture* sized = canvas_.scaled().get_sized(tex, w, h)) {
        t = sized;
        src = {{0, 0}, {static_cast<float>(w), static_cast<float>(h)}};
    }
    canvas_.sprite(t, src, dst, 0, dst.position, false, false, m);
}

void UiRenderer::draw_slider(engine::Slider& s, const Affine& xf, Color m) {
    const Rect2 g = s.global_rect();
    const float groove_h = 32;
    // The groove keeps its height of 32 units, centred in the control: one 60 high starts its
    // groove 14 down.
    const Rect2 groove{{g.position.x, g.center().y - groove_h * 0.5f}, {g.size.x, groove_h}};
    sliced("textures/ui/slider_track.png", xf.apply(groove), m, xf.k);
    const float gx = s.knob_x(s.ratio());
    // The fill runs from the left end to the knob's centre and is left out while it would be at
    // most 1 unit wide.
    if (gx - g.position.x > 1)
        sliced("textures/ui/slider_fill.png",
               xf.apply(Rect2{groove.position, {gx - g.position.x, groove_h}}), m, xf.k);
    // A drag keeps the hover look even when the pointer has left the slider.
    auto knob =
        canvas_.texture(s.hovered() || s.is_dragging() ? "textures/ui/slider_grabber_hover.png"
                                                       : "textures/ui/slider_grabber.png");
    if (SDL_Texture* t = canvas_.upload(knob)) {
        const Vec2 ks{engine::Slider::kKnobSide, engine::Slider::kKnobSide};
        canvas_.image(t, xf.apply(Rect2{{gx - ks.x * 0.5f, g.center().y - ks.y * 0.5f}, ks}),
                      {{0, 0}, {1, 1}}, m);
    }
}

void UiRenderer::draw_item_list(engine::ItemList& l, const Affine& xf, Color m) {
    const Rect2 g = l.global_rect();
    canvas_.fill_rect(xf.apply(g), mul(kInk.with_alpha(0.6f), m));
    FontChain& fonts = canvas_.fonts();
    const float lh = fonts.line_height(l.font_size());
    for (int i = 0; i < l.item_count(); ++i) {
        const Rect2 r = l.item_rect(i);
        // Selection replaces the striping; otherwise odd rows get a faint white wash that helps
        // the eye follow a line.
        if (l.is_selected(i))
            canvas_.fill_rect(xf.apply(r), mul(kTeal, m));
        else if (i % 2)
            canvas_.fill_rect(xf.apply(r), mul({1, 1, 1, 0.04f}, m));
        // Ink on the light selection, white (grey when disabled) on the dark list.
        const Color ink = l.is_selected(i)     ? kInk
                          : l.item(i).disabled ? kGreyText
                                               : engine::colors::kWhite;
        const Color c = mul(ink, m);
        // The text starts 16 units in and is centred by the font's line height, so all rows sit
        // alike whatever their letters.
        text_line(l.item_text(i), l.font_size(), xf,
                  {r.position.x + 16, r.position.y + (r.size.y - lh) * 0.5f}, c);
    }
}

void UiRenderer::draw_popup(engine::PopupList& p, const Affine& xf, Color m) {
    const Rect2 g = p.global_rect();
    canvas_.fill_rect(xf.apply(g), mul(kPanelBlue, m));
    canvas_.frame_rect(xf.apply(g), 2 * xf.k, mul(kBorder, m));
    FontChain& fonts = canvas_.fonts();
    const int size = 32;
    const float lh = fonts.line_height(size);
    for (int i = 0; i < static_cast<int>(p.items().size()); ++i) {
        const Rect2 r = p.item_rect(i);
        const auto& item = p.items()[static_cast<std::size_t>(i)];
        // A disabled row is not lit even when it is the highlighted one, and so keeps its grey
        // text.
        const bool lit = i == p.highlighted() && !item.disabled;
        if (lit) canvas_.fill_rect(xf.apply(r), mul(kOrange, m));
        // Ink on the orange highlight, as on the buttons.
        const Color c = mul(lit ? kInk : item.disabled ? kGreyText : engine::colors::kWhite, m);
        // Both alignments leave 16 units to the edge. On the right the text's width is subtracted
        // as well: a row ending at 400 with a text 100 wide starts it at 284.
        const float x = p.align() == engine::HAlign::Right
                            ? r.end().x - 16 - fonts.measure(item.text, size).x
                            : r.position.x + 16;
        text_line(item.text, size, xf, {x, r.position.y + (r.size.y - lh) * 0.5f}, c);
    }
}

void UiRenderer::draw_scrollbars(engine::ScrollContainer& s, const Affine& xf, Color m) {
    const Color tint = mul(s.scrollbar_modulate(), m);
    // Fully faded bars cost no drawing.
    if (tint.a <= 0) return;
    const Rect2 g = s.global_rect();
    const Vec2 max = s.max_scroll();
    constexpr float kBar = 12;  // px wide
    // Without overflow there is no bar, and the test also keeps the division by max.y below from
    // meeting zero.
    if (s.vertical_enabled() && max.y > 0) {
        const float content = g.size.y + max.y;
        // The grabber takes the share of the bar that the view takes of the content, but at least
        // 48 units. A view of 400 with 600 to scroll has 1000 of content and a grabber of 160.
        const float len = std::max(48.0f, g.size.y * g.size.y / content);
        // Maps the scroll range to the free travel: with that grabber of 160, a scroll of 300 out
        // of 600 puts it 120 down.
        const float y = g.position.y + (g.size.y - len) * (s.scroll().y / max.y);
        const Rect2 track{{g.end().x - kBar - 4, g.position.y + 4}, {kBar, g.size.y - 8}};
        sliced("textures/ui/scroll_track.png", xf.apply(track), tint, xf.k * 0.5f);
        // At the very top the computed position lies 4 units above the inset track, so it is held
        // to the track's start; the length is capped to the track's in the same way.
        sliced("textures/ui/scroll_grabber.png",
               xf.apply(Rect2{{track.position.x, std::max(track.position.y, y)},
                              {kBar, std::min(len, track.size.y)}}),
               tint, xf.k * 0.5f);
    }
    if (s.horizontal_enabled() && max.x > 0) {
        const float content = g.size.x + max.x;
        // Same proportions as the vertical bar, drawn with plain rectangles in place of sliced
        // textures.
        const float len = std::max(48.0f, g.size.x * g.size.x / content);
        const float x = g.position.x + (g.size.x - len) * (s.scroll().x / max.x);
        canvas_.fill_rect(
            xf.apply(Rect2{{g.position.x + 4, g.end().y - kBar - 4}, {g.size.x - 8, kBar}}),
            mul(kInk.with_alpha(0.5f), tint));
        canvas_.fill_rect(xf.apply(Rect2{{x, g.end().y - kBar - 4}, {len, kBar}}),
                          mul(kBorder, tint));
    }
}

}  // namespace platform
