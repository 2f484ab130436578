#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Texture.h"

namespace engine {

class Resources;

// Every texture loaded once, by packaged path, and shared by all its users.
class TextureCache {
public:
    explicit TextureCache(const Resources& resources) : resources_(resources) {}

    // The shared texture; nullptr when the file is missing or not a PNG.
    std::shared_ptr<Texture> load(std::string_view path);
    // A texture already loaded, without touching the files.
    std::shared_ptr<Texture> find(std::string_view path) const;
    std::size_t size() const { return textures_.size(); }

    // Releases every renderer object (before the renderer goes away); the
    // textures stay valid and are uploaded again on next use.
    void release_backends();
    // Forgets the textures no one else holds.
    void prune();
    void clear() { textures_.clear(); }

private:
    const Resources& resources_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
