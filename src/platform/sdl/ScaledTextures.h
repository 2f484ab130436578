#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Resources;
class Texture;
}  // namespace engine

namespace platform {

// Copies of small images shrunk once to the size they are drawn at (round
// flags on marbles), so a renderer draws them 1:1 instead of rescaling each
// one every frame; SDL's software renderer spends most of a frame on that.
// Shrinking averages the source pixels (weighted by alpha), which also looks
// smoother than a GPU's single sample. For the software renderer a copy can
// also be had turned, in kTurns steps of a full turn, made when first asked
// for: an unturned blit is far cheaper there than a rotated copy. Each image
// keeps a few sizes, the least recently used giving way; copies go with
// their image.
class ScaledTextures {
public:
    // Sizes kept per image.
    static constexpr int kSizesPerImage = 4;
    // Largest copy made, px (bigger draws use the image itself).
    static constexpr int kMaxSide = 128;
    // Largest copy made at any size (interface images), px.
    static constexpr int kMaxSizedSide = 256;
    // Steps of a full turn the turned copies come in (5.6 degrees each).
    static constexpr int kTurns = 64;

    ScaledTextures(SDL_Renderer* renderer, engine::Resources& resources);
    ~ScaledTextures();
    ScaledTextures(const ScaledTextures&) = delete;
    ScaledTextures& operator=(const ScaledTextures&) = delete;

    // The image shrunk to w x h px; nullptr when no copy is worth making
    // (not smaller than the image, too large, or undecodable).
    SDL_Texture* get(const std::shared_ptr<engine::Texture>& texture, int w, int h);
    // The image at w x h px, shrunk or enlarged (interface images: flags on
    // grid buttons drawn larger than their files); nullptr at the image's own
    // size, past kMaxSizedSide, or when undecodable.
    SDL_Texture* get_sized(const std::shared_ptr<engine::Texture>& texture, int w, int h);
    // A stretch of one row of an image whose pixels are all opaque or all
    // translucent (fully transparent pixels are in no run), px.
    struct Run {
        int y = 0, x = 0, len = 0;
        bool opaque = false;
    };
    // An image's RGBA32 pixels with the runs of its visible pixels.
    struct Pixels {
        SDL_Surface* image = nullptr;
        const std::vector<Run>* runs = nullptr;
    };
    // The image at w x h px: the decoded image itself at its own size, else
    // get_sized()'s copy; image nullptr as there.
    Pixels pixels_at(const std::shared_ptr<engine::Texture>& texture, int w, int h);
    // The runs of an RGBA32 image, row by row.
    static std::vector<Run> runs_of(const SDL_Surface* image);
    // The w x h copy turned by `angle` (rad, clockwise) rounded to a step,
    // on a square of side `*side` px centred where the copy's centre turns
    // to; nullptr as get().
    SDL_Texture* get_turned(const std::shared_ptr<engine::Texture>& texture, int w, int h,
                            float angle, int* side);
    // Copies alive now (turned ones not counted).
    std::size_t size() const;
    // The image `src` (RGBA32) turned by `angle` (rad, clockwise) about its
    // centre, sampled bilinearly, on a square of side `side`; a new surface.
    static SDL_Surface* turn(SDL_Surface* src, float angle, int side);
    // Side of the square that holds a w x h image at every angle, px.
    static int turned_side(int w, int h);

    // Forgets the copies of images that are gone.
    void sweep();

    // The area average of `src` (32-bit RGBA) at w x h, alpha-weighted;
    // a new RGBA32 surface, nullptr on failure.
    static SDL_Surface* shrink(SDL_Surface* src, int w, int h);
    // `src` (32-bit RGBA) enlarged to w x h, sampled bilinearly with alpha
    // weights; a new RGBA32 surface, nullptr on failure.
    static SDL_Surface* enlarge(SDL_Surface* src, int w, int h);

private:
    struct Copy {
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;     // the shrunk image, kept for turning
        std::vector<SDL_Texture*> turned;  // kTurns slots, made on demand
        std::vector<Run> runs;             // of pixels, made on demand
        unsigned long long used = 0;
    };
    // With any_size, copies larger than the image are made too.
    Copy* find_or_make(const std::shared_ptr<engine::Texture>& texture, int w, int h,
                       bool any_size = false);
    void free_copy(Copy& c);
    struct Entry {
        std::weak_ptr<engine::Texture> image;
        SDL_Surface* pixels = nullptr;  // decoded once, RGBA32
        std::vector<Run> runs;          // of pixels, made on demand
        bool failed = false;
        std::vector<Copy> copies;
    };
    void drop(Entry& e);
    // The entry of an image, reset when the image is new.
    Entry& entry(const std::shared_ptr<engine::Texture>& texture);
    // Decodes the entry's image once; false when it cannot be.
    bool decode(Entry& e, const engine::Texture& texture);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    std::unordered_map<const engine::Texture*, Entry> entries_;
    unsigned long long clock_ = 0;
};

}  // namespace platform
