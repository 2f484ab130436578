#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/math/Rect2.h"
#include "engine/resources/Texture.h"

namespace engine {

// Draws a texture, or a region of it, at the node's transform, tinted by
// its modulate. Props: "texture" (packaged path), "centered", "offset" [x, y],
// "flip_h", "flip_v", "region" [x, y, w, h] in texture pixels or null.
class Sprite : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view type_name() const override { return "Sprite"; }
    DrawnAs drawn_as() const override { return DrawnAs::Sprite; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    // The packaged path last asked for, even when no such texture exists.
    const std::string& texture_path() const { return texture_path_; }
    // Loads through the store's texture cache; false (and no texture) when
    // it is missing.
    bool load_texture(std::string_view path, Resources& resources);

    // Centre the image on the node's origin (true) or put its top-left corner there.
    bool centered() const { return centered_; }
    void set_centered(bool c) { centered_ = c; }
    // Shift of the image from its place, in pixels.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o) { offset_ = o; }
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool f) { flip_h_ = f; }
    bool flip_v() const { return flip_v_; }
    void set_flip_v(bool f) { flip_v_ = f; }
    // The part of the texture to draw, in texture pixels; none draws it all.
    const std::optional<Rect2>& region() const { return region_; }
    void set_region(std::optional<Rect2> r) { region_ = r; }

    // Size drawn before scaling, in pixels: the region's, else the texture's.
    Vec2 size() const;
    // Where the image lies in the node's local space.
    Rect2 local_rect() const;

    void apply_properties(const nlohmann::json& props) override;
    void load_resources(Resources& resources) override;

private:
    // Names the texture a scene entry asks for; load_resources() loads it.
    void set_texture_path(std::string path);

    std::shared_ptr<Texture> texture_;
    std::string texture_path_;
    bool texture_pending_ = false;
    bool centered_ = true;
    Vec2 offset_;
    bool flip_h_ = false;
    bool flip_v_ = false;
    std::optional<Rect2> region_;
};

}  // namespace engine
