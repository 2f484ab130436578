/*
 * Keeps a sprite's texture in two stages: applying properties records a path and marks it pending,
 * and load_resources then fetches it through the shared texture cache. Properties must therefore
 * be applied before resources are loaded, as PackedScene's build does. The size and local
 * rectangle are computed on demand from the region or the texture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/PropReaders.h"
#include "engine/resources/Resources.h"

namespace engine {

void Sprite::set_texture(std::shared_ptr<Texture> texture) {
    texture_path_ = texture ? texture->path() : std::string{};
    texture_ = std::move(texture);
    texture_pending_ = false;
}

bool Sprite::load_texture(std::string_view path, Resources& resources) {
    texture_ = resources.textures().load(path);
    texture_pending_ = false;
    texture_path_ = std::string(path);
    return texture_ != nullptr;
}

Vec2 Sprite::size() const {
    if (region_) return region_->size;
    if (texture_)
        return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    return {};
}

Rect2 Sprite::local_rect() const {
    const Vec2 s = size();
    // A centred 64 by 32 image with offset (10, 0) gets position (-32 + 10, -16 + 0), that is
    // (-22, -16).
    return {(centered_ ? s * -0.5f : Vec2{}) + offset_, s};
}

void Sprite::set_texture_path(std::string path) {
    texture_ = nullptr;
    texture_path_ = std::move(path);
    texture_pending_ = true;
}

void Sprite::load_resources(Resources& resources) {
    Node2D::load_resources(resources);
    // set_texture() clears the flag, so a texture assigned directly is not replaced by a load
    // here.
    if (texture_pending_) load_texture(texture_path_, resources);
    texture_pending_ = false;
}

void Sprite::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    // An absent key leaves the current value alone, while an explicit null clears the texture, and
    // likewise the region below.
    if (auto it = props.find("texture"); it != props.end()) {
        if (it->is_null())
            set_texture(nullptr);
        else
            set_texture_path(it->get<std::string>());
    }
    if (auto it = props.find("centered"); it != props.end()) centered_ = it->get<bool>();
    if (auto it = props.find("offset"); it != props.end()) offset_ = props::vec2(*it);
    if (auto it = props.find("flip_h"); it != props.end()) flip_h_ = it->get<bool>();
    if (auto it = props.find("flip_v"); it != props.end()) flip_v_ = it->get<bool>();
    if (auto it = props.find("region"); it != props.end()) {
        if (it->is_null())
            region_.reset();
        else
            region_ = props::rect2(*it);
    }
}

}  // namespace engine
