#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

TextCache::TextCache(SDL_Renderer* renderer, FontChain& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    clear();
}

void TextCache::clear() {
    for (auto& [key, line] : lines_)
        for (auto& p : line.pieces)
            if (p.texture) SDL_DestroyTexture(p.texture);
    lines_.clear();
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
        piece.y = primary ? static_cast<float>(baseline - TTF_FontAscent(f)) : 0;
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), white)) {
            piece.texture = SDL_CreateTextureFromSurface(renderer_, s);
            piece.w = s->w;
            piece.h = s->h;
            SDL_FreeSurface(s);
            if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(f, run.text.c_str(), &w, &h);
        line.width += static_cast<float>(w);
        line.pieces.push_back(piece);
    }
    return lines_.emplace(key, std::move(line)).first->second;
}

void TextCache::end_frame(std::uint64_t keep_frames) {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.last_used > keep_frames) {
            for (auto& p : it->second.pieces)
                if (p.texture) SDL_DestroyTexture(p.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
