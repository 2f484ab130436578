#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/FontChain.h"
#include "platform/sdl/PixelRuns.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Lines of text rendered once (white, so one rendering serves every colour
// through a tint) and kept while they are in use: as textures, or, for a
// canvas that blends straight into a software target, as pixel runs.
class TextCache {
public:
    // One run of a rendered line; x is its left edge from the line's start
    // and y its top from the line's top, px (runs of other fonts are moved so
    // that every run sits on the first font's baseline).
    struct Piece {
        // Without pixels kept, made with the line; with them, by texture().
        mutable SDL_Texture* texture = nullptr;
        PixelRuns pixels;  // with pixels (see set_keep_pixels)
        float x = 0;
        float y = 0;
        int w = 0, h = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;   // px
        float height = 0;  // px
        std::uint64_t last_used = 0;
        std::size_t bytes = 0;  // of its textures
    };
    // Texture memory the cache keeps at most after end_frame(), bytes: a
    // camera move scales the board's text every frame, and each new size is
    // a new set of lines (some 4,800 lines, 44 MB, over one move of a
    // 197-marble race without the limit).
    static constexpr std::size_t kBudgetBytes = 12u << 20;

    TextCache(SDL_Renderer* renderer, FontChain& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered line at a pixel size. With outline_px, the glyphs' outlines
    // (the dark edge under button labels): one piece per piece of the plain
    // line, drawn outline_px up and left of it.
    const Line& line(const std::string& text, int size_px, bool bold = false, int outline_px = 0);
    // Whether lines are kept as pixel runs instead of textures; a change
    // drops every line.
    void set_keep_pixels(bool on);
    bool keeps_pixels() const { return keep_pixels_; }
    // A piece's texture; with pixels kept, made from them when first asked
    // for (a turned line) and kept with the line. Nullptr on failure.
    SDL_Texture* texture(const Piece& piece);
    // Drops the lines not used for `frames` calls of end_frame(), and the
    // least recently used ones beyond kBudgetBytes (never those of the
    // frame just drawn).
    void end_frame(std::uint64_t keep_frames = 300);
    std::size_t size() const { return lines_.size(); }
    std::size_t bytes() const { return bytes_; }
    void clear();

private:
    SDL_Renderer* renderer_;
    FontChain& fonts_;
    std::map<std::tuple<std::string, int, bool, int>, Line> lines_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    bool keep_pixels_ = false;
};

}  // namespace platform
