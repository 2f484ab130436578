#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextEvent.h"

namespace engine {

class TextMetrics;

// Which pointer events a control takes.
enum class MouseFilter {
    Stop,    // takes events under it and stops them, used or not
    Pass,    // takes them; an unused one goes on to the parent control
    Ignore,  // never takes events (its children still can)
};

// Anchor presets: where a control's edges are pinned inside its parent rect.
enum class AnchorPreset {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterTop,
    CenterRight,
    CenterBottom,
    Center,
    LeftWide,
    TopWide,
    RightWide,
    BottomWide,
    VCenterWide,
    HCenterWide,
    FullRect,
};

// The base of every UI element. Lives in view space (1920 x 1080 px, y down),
// not in the world: its rect is pinned to the parent control's rect by four
// anchors (fractions of the parent's size) plus four offsets (px). A control
// without a parent control is placed in the view rect, or, under a Node2D, at
// that node's world position with the view's size. Drawn and hit in tree
// order: later siblings and children are on top.
class Control : public Node {
public:
    // The view the UI is laid out in, px.
    static constexpr Vec2 kViewSize{1920, 1080};

    explicit Control(std::string name = {});
    std::string_view type_name() const override { return "Control"; }
    DrawnAs drawn_as() const override { return DrawnAs::Control; }

    // What a renderer draws for the control itself, said by each drawing
    // class (and so by everything derived from it), so that a frame's walk
    // over every control needs no test against each class.
    enum class Look {
        Plain,
        Panel,
        Button,
        OptionButton,
        TextureButton,
        Label,
        RichText,
        TextureRect,
        Slider,
        ItemList,
        PopupList,
        Chart,
        LineEdit,
        ScrollContainer,
    };
    virtual Look look() const { return Look::Plain; }

    // --- Layout ---------------------------------------------------------
    // Anchors as fractions of the parent rect: left, top, right, bottom.
    float anchor_left() const { return anchor_[0]; }
    float anchor_top() const { return anchor_[1]; }
    float anchor_right() const { return anchor_[2]; }
    float anchor_bottom() const { return anchor_[3]; }
    void set_anchors(float left, float top, float right, float bottom);
    // Sets the anchors of a preset; the offsets stay.
    void set_anchors_preset(AnchorPreset preset);
    // Offsets in px from the anchored points: left, top, right, bottom.
    float offset_left() const { return offset_[0]; }
    float offset_top() const { return offset_[1]; }
    float offset_right() const { return offset_[2]; }
    float offset_bottom() const { return offset_[3]; }
    void set_offsets(float left, float top, float right, float bottom);

    // The rect relative to the parent rect's top-left corner, px.
    Rect2 rect() const;
    Vec2 position() const { return rect().position; }
    Vec2 size() const;
    // Moves the control to `p` (relative to the parent rect) keeping its size.
    void set_position(Vec2 p);
    // Resizes the control keeping its top-left corner.
    void set_size(Vec2 s);
    // Places the control at a rect of the parent, anchors reset to top-left
    // (containers place their children this way).
    void set_rect(Rect2 r);
    // The rect in view coordinates (or world coordinates under a Node2D).
    Rect2 global_rect() const;
    Vec2 global_position() const { return global_rect().position; }
    // The rect this control's anchors refer to, in the same coordinates.
    Rect2 parent_rect() const;

    // The size the control asks for at least, px: the larger of
    // custom_minimum_size and what its content needs.
    Vec2 custom_minimum_size() const { return custom_min_size_; }
    void set_custom_minimum_size(Vec2 s) { custom_min_size_ = s; }
    Vec2 combined_minimum_size() const;
    // What the content needs (text, children of a container), px.
    virtual Vec2 minimum_size() const { return {}; }
    // How this control's texts are measured: the game's metrics inside a
    // tree, the estimate outside one.
    const TextMetrics& text_metrics() const;

    // Recomputes container layouts in this subtree (children first). The
    // dispatcher runs it before every event, the renderer before drawing.
    void update_layout();
    // The same for every control in a subtree of any node.
    static void update_layout_tree(Node& node);

    // Drawn above everything and placed in view coordinates whatever its
    // parent (popup lists). Taken first by the dispatcher.
    bool top_level() const { return top_level_; }
    void set_top_level(bool on) { top_level_ = on; }
    // Children outside this control's rect are neither drawn nor hit.
    bool clip_contents() const { return clip_contents_; }
    void set_clip_contents(bool on) { clip_contents_ = on; }

    // --- Look (left to the renderer) -------------------------------------
    Color modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    // Tint multiplied through every control ancestor.
    Color global_modulate() const;
    // A theme hook: a style name the renderer may look up.
    const std::string& style() const { return style_; }
    void set_style(std::string s) { style_ = std::move(s); }
    // The message key of a layout text (scene property "text_key"): the game
    // replaces the control's text with its translation. Empty for none.
    const std::string& text_key() const { return text_key_; }
    void set_text_key(std::string key) { text_key_ = std::move(key); }

    // --- Input -----------------------------------------------------------
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    // A visible modal control traps every event not taken by a control in
    // front of it (its own children, or controls drawn above it).
    bool modal() const { return modal_; }
    void set_modal(bool on) { modal_ = on; }
    // Whether the pointer is over the control (set by the dispatcher).
    bool hovered() const { return hovered_; }

    // Optional handler run before the control's own handling; returning true
    // consumes the event.
    std::function<bool(const PointerEvent&)> on_input;
    // Delivers one event to this control: on_input, then gui_input.
    bool handle_input(const PointerEvent& ev);

    // The control's own handling of an event it was given; returns whether
    // it consumed it. Down, motion and up of a press it took arrive here even
    // when the pointer has left its rect.
    virtual bool gui_input(const PointerEvent&) { return false; }
    // Seen by every control ancestor (outermost first) before a descendant
    // gets an event; returning true takes the pointer over from the
    // descendant, which gets pointer_cancelled() (scroll containers use it).
    virtual bool intercept_input(const PointerEvent&) { return false; }
    // The press this control held was taken away or cut short.
    virtual void pointer_cancelled() {}
    // Whether a press this control takes gives it the keyboard (text fields).
    virtual bool takes_keyboard() const { return false; }
    // The keyboard came to this control, or left it.
    virtual void keyboard_changed(bool /*focused*/) {}
    // Keyboard input while this control has the keyboard; returns whether
    // it used it.
    virtual bool text_input(const TextEvent&) { return false; }
    virtual void set_hovered(bool on) { hovered_ = on; }

    // Whether the point (same coordinates as global_rect) is inside.
    virtual bool has_point(Vec2 p) const { return global_rect().contains(p); }

    // The nearest control ancestor, stopping at a top-level boundary.
    Control* parent_control() const;

    void apply_properties(const nlohmann::json& props) override;

    // Scene-file helpers shared by the controls.
    static std::optional<Color> read_color(const nlohmann::json& j);
    static Vec2 read_vec2(const nlohmann::json& j);

protected:
    // Containers place their children here (after the children updated).
    virtual void layout_children() {}

private:
    Rect2 rect_in(Vec2 parent_size) const;

    float anchor_[4] = {0, 0, 0, 0};
    float offset_[4] = {0, 0, 0, 0};
    Vec2 custom_min_size_;
    Color modulate_;
    std::string style_;
    std::string text_key_;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    bool modal_ = false;
    bool hovered_ = false;
    bool top_level_ = false;
    bool clip_contents_ = false;
};

}  // namespace engine
