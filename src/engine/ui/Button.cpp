/*
 * Works out where a button's icon and text go. The dependency runs one way: the face height limits
 * the icon, the icon's right edge pushes the text's left edge, and the remaining box is what the
 * text is laid out in. The rects are recomputed from the current global rect on each call, while
 * the text layout is fetched through a mutable cache.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
constexpr float kPadding = 16;  // px between the face's edges and its content
constexpr float kGap = 8;       // px between the icon and the text
}  // namespace

float Button::face_height() const {
    // A button 96 px high has an 88 px face; the text and icon are centred on that, not on the
    // full height.
    return size().y * (88.0f / 96.0f);
}

Rect2 Button::icon_rect() const {
    if (icon_.empty() || !tree()) return {};
    const auto tex = tree()->resources().textures().load(icon_);
    if (!tex || tex->height() <= 0) return {};
    const Rect2 g = global_rect();
    const float face = face_height();
    // Scales down but not up: on an 88 px face a 100 px texture is drawn 72 high, and a 40 px one
    // stays 40.
    const float h = std::min(face - kPadding, static_cast<float>(tex->height()));
    const float w = h * static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    const float x = icon_align_ == HAlign::Center ? g.position.x + (g.size.x - w) * 0.5f
                                                  : g.position.x + kPadding;
    return {{x, g.position.y + (face - h) * 0.5f}, {w, h}};
}

Rect2 Button::text_rect() const {
    const Rect2 g = global_rect();
    float left = g.position.x + kPadding;
    const float right = g.end().x - kPadding;
    // Zero width stands for no icon, and then the gap is left out too.
    if (const Rect2 icon = icon_rect(); icon.size.x > 0) left = icon.end().x + kGap;
    return {{left, g.position.y}, {std::max(0.0f, right - left), face_height()}};
}

const TextLayout& Button::text_layout() const {
    return layout_.get(text_metrics(), text_, text_rect().size, font_size_, false);
}

Vec2 Button::minimum_size() const {
    return text_metrics().measure(text_, font_size_);
}

void Button::apply_properties(const nlohmann::json& props) {
    BaseButton::apply_properties(props);
    if (auto it = props.find("text"); it != props.end()) text_ = it->get<std::string>();
    if (auto it = props.find("icon"); it != props.end()) icon_ = it->get<std::string>();
    if (auto it = props.find("icon_align"); it != props.end())
        icon_align_ = Label::parse_halign(it->get<std::string>());
    if (auto it = props.find("align"); it != props.end())
        align_ = Label::parse_halign(it->get<std::string>());
    if (auto it = props.find("font_size"); it != props.end()) font_size_ = it->get<int>();
    if (auto it = props.find("font_color"); it != props.end())
        if (auto c = read_color(*it)) font_color_ = *c;
}

}  // namespace engine
