#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "platform/sdl/Affine.h"
#include "platform/sdl/Canvas.h"

namespace engine {
class Node;
class Texture;
class Control;
class Button;
class TextureButton;
class RichTextLabel;
class Slider;
class TextureRect;
class ItemList;
class Chart;
class LineEdit;
class PopupList;
class ScrollContainer;
}  // namespace engine

namespace platform {

// Draws controls: panels, buttons with the 9-slice interface textures,
// labels, rich text runs, texture rects, sliders, scroll containers (their
// content clipped, with a scroll bar), item lists, option buttons and their
// open popup lists, charts. The UI layer is drawn in view space over the world;
// controls whose root sits under a Node2D are drawn in the world by the
// world renderer through draw_control().
class UiRenderer {
public:
    explicit UiRenderer(Canvas& canvas) : canvas_(canvas) {}

    // Every control tree of the view under `root` (roots whose parent is not a
    // Node2D), then the open top-level controls. Lays them out first.
    void draw(engine::Node& root);
    // One control and its children through a transform from its coordinates
    // to output pixels, with an inherited tint.
    void draw_control(engine::Control& c, const Affine& xf, engine::Color tint = {});
    // Draws the top-level controls collected while drawing.
    void draw_deferred();
    // Control trees drawn in view space although their parent is a Node2D
    // (the game's screen layer under its root at the world origin).
    void set_screen_layers(const std::vector<const engine::Node*>* layers) { layers_ = layers; }

private:
    void draw_tree(engine::Control& c, const Affine& xf, engine::Color tint, bool deferred);
    void draw_self(engine::Control& c, const Affine& xf, engine::Color m);
    void draw_button(engine::Button& b, const Affine& xf, engine::Color m);
    void draw_texture_button(engine::TextureButton& tb, const Affine& xf, engine::Color m);
    void draw_label(engine::Label& l, const Affine& xf, engine::Color m);
    // A text set by TextLayout, aligned inside `box` (view px).
    void draw_text(const engine::TextLayout& t, engine::Rect2 box, engine::HAlign align,
                   engine::VAlign valign, const Affine& xf, engine::Color c);
    void draw_rich(engine::RichTextLabel& l, const Affine& xf, engine::Color m);
    void draw_texture_rect(engine::TextureRect& t, const Affine& xf, engine::Color m);
    void draw_line_edit(engine::LineEdit& e, const Affine& xf, engine::Color m);
    void draw_slider(engine::Slider& s, const Affine& xf, engine::Color m);
    void draw_item_list(engine::ItemList& l, const Affine& xf, engine::Color m);
    void draw_popup(engine::PopupList& p, const Affine& xf, engine::Color m);
    // Grid, ticks and labels, the line or the bars, the axes, the category icons.
    void draw_chart(engine::Chart& c, const Affine& xf, engine::Color m);
    void draw_scrollbars(engine::ScrollContainer& s, const Affine& xf, engine::Color m);
    void walk(engine::Node& n);
    // An image into `dst` (output px), `uv` the part of it shown; skipped when
    // clipped out wholly.
    void blit(const std::shared_ptr<engine::Texture>& tex, engine::Rect2 dst, engine::Rect2 uv,
              engine::Color m);
    // Draws a texture by path 9-sliced with its known margins.
    void sliced(const char* path, engine::Rect2 px, engine::Color m, float k);
    // One line at logical size `size` inside `box` (output px), aligned.
    void text_line(const std::string& s, int size, const Affine& xf, engine::Vec2 pos,
                   engine::Color c, int outline = 0);

    Canvas& canvas_;
    std::vector<engine::Control*> deferred_;
    const std::vector<const engine::Node*>* layers_ = nullptr;
    Affine view_;
};

}  // namespace platform
