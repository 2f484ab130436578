#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/PixelRuns.h"
#include "platform/sdl/SliceMargins.h"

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
// their image. Decoded images are kept only up to a budget, least recently
// used first out (and decoded again for their next size): a race's flags at
// full size would cost a window tens of megabytes. With a GPU renderer only
// the copies' textures stay; the turned copies give way, least recently
// drawn first, past a budget of their own (trim_turned).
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
    // The image at w x h px as runs to blend into a software target: the
    // decoded image itself at its own size, else get_sized()'s copy; nullptr
    // as there.
    const PixelRuns* pixels_at(const std::shared_ptr<engine::Texture>& texture, int w, int h);
    // get()'s copy as runs; nullptr as there.
    const PixelRuns* shrunk_pixels(const std::shared_ptr<engine::Texture>& texture, int w, int h);
    // The w x h copy turned by `angle` (rad, clockwise) rounded to a step,
    // on a square of side `*side` px centred where the copy's centre turns
    // to; nullptr as get().
    SDL_Texture* get_turned(const std::shared_ptr<engine::Texture>& texture, int w, int h,
                            float angle, int* side);
    // The same turned copy as runs to blend into a software target.
    const PixelRuns* turned_pixels(const std::shared_ptr<engine::Texture>& texture, int w, int h,
                                   float angle, int* side);
    // The image cut in nine by `m` (image px) and laid out over w x h px,
    // the corners scaled by `corner_scale`, the edges and the middle
    // stretched, as runs to blend into a software target; nullptr when
    // undecodable or past kMaxNineSliceSide.
    const PixelRuns* nine_slice_pixels(const std::shared_ptr<engine::Texture>& texture, int w,
                                       int h, SliceMargins m, float corner_scale);
    // Largest nine-slice layout made, px (a full-screen panel).
    static constexpr int kMaxNineSliceSide = 2048;
    // Nine-slice layouts kept per image (buttons of several widths).
    static constexpr int kLayoutsPerImage = 8;
    // The image `src` (RGBA32) laid out in nine as nine_slice_pixels() says,
    // sampled bilinearly inside each slice; a new surface, nullptr on failure.
    static SDL_Surface* nine_slice(SDL_Surface* src, int w, int h, SliceMargins m,
                                   float corner_scale);
    // Copies alive now (turned ones not counted).
    std::size_t size() const;
    // The image `src` (RGBA32) turned by `angle` (rad, clockwise) about its
    // centre, sampled bilinearly, on a square of side `side`; a new surface.
    static SDL_Surface* turn(SDL_Surface* src, float angle, int side);
    // Side of the square that holds a w x h image at every angle, px.
    static int turned_side(int w, int h);

    // Forgets the copies of images that are gone.
    void sweep();
    // Frees the turned copies of the least recently drawn copies while they
    // hold more than `budget_bytes`, sparing every copy drawn since the last
    // call (the frame being drawn). Called once a frame.
    void trim_turned(std::size_t budget_bytes = kTurnedBudgetBytes);
    // What the turned copies may hold before trim_turned() frees some. The
    // copies being drawn are spared whatever they hold, so this bounds only
    // those left from other zooms and marbles out of view, which are turned
    // again, step by step, when they come back.
    static constexpr std::size_t kTurnedBudgetBytes = 8u << 20;
    // Bytes the turned copies hold now.
    std::size_t turned_bytes() const { return turned_bytes_; }
    // What decoded images may hold (64 flags of 128 x 128 px): enough for
    // the marbles and board rows in view while a close-up's zoom makes new
    // sizes every frame.
    static constexpr std::size_t kSourceBudgetBytes = 4u << 20;
    // Bytes the decoded images hold now.
    std::size_t source_bytes() const { return source_bytes_; }

    // The area average of `src` (32-bit RGBA) at w x h, alpha-weighted;
    // a new RGBA32 surface, nullptr on failure.
    static SDL_Surface* shrink(SDL_Surface* src, int w, int h);
    // `src` (32-bit RGBA) enlarged to w x h, sampled bilinearly with alpha
    // weights; a new RGBA32 surface, nullptr on failure.
    static SDL_Surface* enlarge(SDL_Surface* src, int w, int h);

private:
    // One step of a turned copy: whichever form was asked for, made once.
    struct Turned {
        SDL_Texture* texture = nullptr;
        PixelRuns runs;
        std::size_t bytes = 0;  // what it holds, counted in turned_bytes_
    };
    struct Copy {
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;  // made on demand
        SDL_Surface* pixels = nullptr;   // the shrunk image, kept for turning
        std::vector<Turned> turned;      // kTurns slots, made on demand
        PixelRuns runs;                  // of pixels, made on demand
        unsigned long long used = 0;
    };
    // With any_size, copies larger than the image are made too.
    Copy* find_or_make(const std::shared_ptr<engine::Texture>& texture, int w, int h,
                       bool any_size = false);
    void free_copy(Copy& c);
    void free_turned(Copy& c);
    // One nine-slice layout of an image.
    struct Layout {
        int w = 0, h = 0;
        SliceMargins margins;
        float corner_scale = 1;
        PixelRuns runs;
        unsigned long long used = 0;
    };
    struct Entry {
        std::weak_ptr<engine::Texture> image;
        std::vector<Layout> layouts;
        SDL_Surface* pixels = nullptr;       // decoded, RGBA32, within the budget
        unsigned long long source_used = 0;  // clock_ when last decoded or asked for
        PixelRuns runs;                      // of pixels, made on demand
        bool failed = false;
        std::vector<Copy> copies;
    };
    void drop(Entry& e);
    // Frees the decoded image (decode() makes it again when asked).
    void release_source(Entry& e);
    // The entry of an image, reset when the image is new.
    Entry& entry(const std::shared_ptr<engine::Texture>& texture);
    // Decodes the entry's image once; false when it cannot be.
    bool decode(Entry& e, const engine::Texture& texture);
    // The copy's texture, made when first asked for; nullptr on failure.
    SDL_Texture* texture_of(Copy& c);
    // The copy turned to the step nearest `angle`, on a square of `*side` px.
    Turned* turned(Copy& c, float angle, int* side);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    // The software renderer turns and blends copies from their pixels; a
    // GPU renderer keeps only their textures.
    bool keep_copy_pixels_ = false;
    std::size_t turned_bytes_ = 0;
    std::size_t source_bytes_ = 0;
    unsigned long long trimmed_at_ = 0;  // clock_ at the last trim_turned()
    std::unordered_map<const engine::Texture*, Entry> entries_;
    unsigned long long clock_ = 0;
};

}  // namespace platform
