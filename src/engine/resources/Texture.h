#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An image known by its packaged path and its size in pixels, read from the
// PNG header without decoding. The engine never touches pixels: a renderer
// uploads them on first use and keeps its own object in the backend slot,
// with a function that releases it (called when the texture goes away or
// when the renderer shuts down first).
class Texture {
public:
    using BackendRelease = void (*)(void* backend);

    Texture(std::string path, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& path() const { return path_; }
    int width() const { return width_; }    // pixels
    int height() const { return height_; }  // pixels

    void* backend() const { return backend_; }
    // Stores the renderer's object, releasing any previous one first.
    void set_backend(void* backend, BackendRelease release);
    void release_backend();

    // Width and height from the start of a PNG file (the signature and the
    // IHDR chunk, 24 bytes); nullopt when the bytes are not a PNG header.
    struct Size {
        int width;
        int height;
    };
    static std::optional<Size> png_size(std::string_view header);

private:
    std::string path_;
    int width_;
    int height_;
    void* backend_ = nullptr;
    BackendRelease release_ = nullptr;
};

}  // namespace engine
