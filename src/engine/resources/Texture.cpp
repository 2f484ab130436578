/*
 * Holds a renderer's opaque object together with the function that frees it, and reads image sizes
 * from PNG headers. Replacing the object, releasing it or destroying the texture all go through
 * one release step, which clears both fields so that a repeated call does nothing.
 */
#include "engine/resources/Texture.h"

#include <cstdint>

namespace engine {
namespace {
std::uint32_t read_be32(std::string_view s, std::size_t at) {
    std::uint32_t v = 0;
    // The cast stops bytes from 0x80 up being sign-extended; bytes 00 00 01 00 give 256. The
    // caller ensures four bytes exist from at.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
}  // namespace

Texture::Texture(std::string path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height) {}

Texture::~Texture() {
    release_backend();
}

void Texture::set_backend(void* backend, BackendRelease release) {
    release_backend();
    backend_ = backend;
    release_ = release;
}

void Texture::release_backend() {
    if (backend_ && release_) release_(backend_);
    backend_ = nullptr;
    release_ = nullptr;
}

std::optional<Texture::Size> Texture::png_size(std::string_view header) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // Width sits at bytes 16 to 19 and height at 20 to 23, hence the minimum of 24.
    if (header.size() < 24 || header.substr(0, 8) != kSignature) return std::nullopt;
    if (header.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = read_be32(header, 16), h = read_be32(header, 20);
    // PNG limits both to 2^31 - 1; zero is not a valid image.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine
