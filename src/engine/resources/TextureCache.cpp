/*
 * Maps normalized paths to shared textures, so different spellings of one path give the same
 * object. A miss reads just the PNG header through Resources, and a failure is not stored, so a
 * later load tries again.
 */
#include "engine/resources/TextureCache.h"

#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::load(std::string_view path) {
    const auto normalized = Resources::normalize(path);
    if (!normalized) return nullptr;
    if (auto it = textures_.find(*normalized); it != textures_.end()) return it->second;
    const auto header = resources_.read_bytes(*normalized, 24);
    if (!header) return nullptr;
    const auto size = Texture::png_size(*header);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture>(*normalized, size->width, size->height);
    textures_.emplace(*normalized, texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::find(std::string_view path) const {
    const auto normalized = Resources::normalize(path);
    if (!normalized) return nullptr;
    const auto it = textures_.find(*normalized);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::release_backends() {
    for (auto& [path, texture] : textures_) texture->release_backend();
}

void TextureCache::prune() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of one means that the map is the sole holder. Erasing invalidates the current
        // iterator, so the loop continues from the one erase() returns.
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
