/*
 * Renders lines of text once per combination of text, size, weight and outline, and hands the same
 * result back on later frames. line() splits a text into font runs, lays them side by side on one
 * baseline and stores them as textures or pixel runs. Each use stamps the line with the current
 * frame, and end_frame() advances that counter and evicts by memory budget and by age. The cache
 * owns the textures, so it must be cleared while the renderer still exists.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

TextCache::TextCache(SDL_Renderer* renderer, FontChain& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    clear();
}

void TextCache::clear() {
    // Pieces hold plain pointers and free nothing themselves, so textures go before their map
    // entries. References returned by line() end here too.
    for (auto& [key, line] : lines_)
        for (auto& p : line.pieces)
            if (p.texture) SDL_DestroyTexture(p.texture);
    lines_.clear();
    bytes_ = 0;
}

const TextCache::Line& TextCache::line(const std::string& text, int size_px, bool bold,
                                       int outline_px) {
    const auto key = std::make_tuple(text, size_px, bold, outline_px);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.last_used = frame_;
        return it->second;
    }
    Line line;
    line.last_used = frame_;
    // The outline widens the glyphs on both sides, hence twice its width: 3 px adds 6 to the
    // height.
    line.height = fonts_.line_height(size_px) + 2.0f * static_cast<float>(outline_px);
    const SDL_Color white{255, 255, 255, 255};
    TTF_Font* primary = fonts_.font(0, size_px, bold, outline_px);
    const int baseline = primary ? TTF_FontAscent(primary) : 0;
    for (const TextRun& run : fonts_.runs(text)) {
        TTF_Font* f = fonts_.font(run.font, size_px, bold, outline_px);
        if (!f) continue;
        FontChain::prepare(f, run);
        Piece piece;
        piece.x = line.width;
        // Lowers a font with a smaller ascent onto the first font's baseline: ascents of 30 and 24
        // give y = 6.
        piece.y = primary ? static_cast<float>(baseline - TTF_FontAscent(f)) : 0;
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), white)) {
            piece.w = s->w;
            piece.h = s->h;
            if (keep_pixels_) {
                if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
                    piece.pixels = PixelRuns(rgba);
                    SDL_FreeSurface(rgba);
                }
                line.bytes += piece.pixels.bytes();
            } else {
                piece.texture = SDL_CreateTextureFromSurface(renderer_, s);
                if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
                line.bytes +=
                    static_cast<std::size_t>(piece.w) * static_cast<std::size_t>(piece.h) * 4;
            }
            SDL_FreeSurface(s);
        }
        // The next run starts after the measured width, which is available even if rendering this
        // run failed.
        int w = 0, h = 0;
        TTF_SizeUTF8(f, run.text.c_str(), &w, &h);
        line.width += static_cast<float>(w);
        line.pieces.push_back(piece);
    }
    bytes_ += line.bytes;
    // Map entries stay put when others are added, so the returned reference holds until this line
    // is dropped.
    return lines_.emplace(key, std::move(line)).first->second;
}

void TextCache::set_keep_pixels(bool on) {
    if (on == keep_pixels_) return;
    clear();
    keep_pixels_ = on;
}

SDL_Texture* TextCache::texture(const Piece& piece) {
    if (piece.texture || piece.pixels.empty()) return piece.texture;
    SDL_Surface* s = piece.pixels.to_surface();
    if (!s) return nullptr;
    piece.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
    return piece.texture;
}

void TextCache::end_frame(std::uint64_t keep_frames) {
    const auto drop = [this](auto it) {
        for (auto& p : it->second.pieces)
            if (p.texture) SDL_DestroyTexture(p.texture);
        bytes_ -= it->second.bytes;
        return lines_.erase(it);
    };
    const std::uint64_t drawn = frame_;  // the frame whose lines were just used
    ++frame_;
    if (bytes_ > kBudgetBytes) {
        // Oldest first, down to the budget.
        std::vector<decltype(lines_)::iterator> old;
        // Erasing from a map invalidates only the erased iterator, so the others collected here
        // stay usable while lines are dropped.
        for (auto it = lines_.begin(); it != lines_.end(); ++it)
            if (it->second.last_used < drawn) old.push_back(it);
        std::sort(old.begin(), old.end(),
                  [](auto a, auto b) { return a->second.last_used < b->second.last_used; });
        for (auto it : old) {
            if (bytes_ <= kBudgetBytes) break;
            drop(it);
        }
    }
    // Age is checked on every 60th frame only. With keep_frames at 300, a line last used in frame
    // 10 fails the test from frame 311 and goes at frame 360.
    if (frame_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.last_used > keep_frames)
            it = drop(it);
        else
            ++it;
    }
}

}  // namespace platform
