// The software blit of interface images straight into the target: inside the
// clip only, translucent pixels blended over what is there, the tint applied,
// on targets of either byte order.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/resources/Resources.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/PixelRuns.h"

namespace {

using engine::Color;
using engine::Rect2;

// r, g, b of a target pixel.
struct Rgb {
    int r, g, b;
};
Rgb rgb_at(SDL_Surface* s, int x, int y) {
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

// A 4 x 1 image: opaque white, half-transparent white, clear, opaque white.
SDL_Surface* strip() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint8 alpha[4] = {255, 128, 0, 255};
    auto* p = static_cast<Uint8*>(s->pixels);
    for (int x = 0; x < 4; ++x) {
        p[4 * x] = p[4 * x + 1] = p[4 * x + 2] = 255;
        p[4 * x + 3] = alpha[x];
    }
    return s;
}

TEST(CanvasBlit, BlendsTintsAndClips) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, format);
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        {
            engine::Resources resources;
            platform::FontChain fonts;
            platform::Canvas canvas(renderer, resources, fonts);
            canvas.set_target_surface(target);
            SDL_Surface* image = strip();
            const platform::PixelRuns pixels(image);

            // Row 0: untinted at x 1..4; the clip cuts the last pixel (x 4).
            canvas.push_clip(Rect2{{0, 0}, {4, 2}});
            ASSERT_TRUE(canvas.blit_pixels(&pixels, {1, 0}, Color{}));
            canvas.pop_clip();
            // Row 1: tinted red at x 2..5.
            ASSERT_TRUE(canvas.blit_pixels(&pixels, {2, 1}, Color{1, 0, 0, 1}));
            canvas.flush();

            EXPECT_EQ(rgb_at(target, 0, 0).r, 0);
            EXPECT_EQ(rgb_at(target, 1, 0).g, 255);
            EXPECT_NEAR(rgb_at(target, 2, 0).g, 128, 1);
            EXPECT_EQ(rgb_at(target, 3, 0).g, 0) << "clear pixel";
            EXPECT_EQ(rgb_at(target, 4, 0).g, 0) << "outside the clip";
            const Rgb red = rgb_at(target, 5, 1);
            EXPECT_EQ(red.r, 255);
            EXPECT_EQ(red.g, 0);
            EXPECT_NEAR(rgb_at(target, 3, 1).r, 128, 1);
            SDL_FreeSurface(image);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

TEST(CanvasBlit, RefusesWithoutATarget) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        engine::Resources resources;
        platform::FontChain fonts;
        platform::Canvas canvas(renderer, resources, fonts);
        SDL_Surface* image = strip();
        const platform::PixelRuns pixels(image);
        EXPECT_FALSE(canvas.blit_pixels(&pixels, {0, 0}, Color{}));
        SDL_FreeSurface(image);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A translucent fill and a translucent image blend alike: the same colour
// at the same alpha over the same pixel gives the same result on both paths.
TEST(CanvasBlit, FillsAndImagesShareOneBlend) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 200, 100, 7));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
        {
            engine::Resources resources;
            platform::FontChain fonts;
            platform::Canvas canvas(renderer, resources, fonts);
            canvas.set_target_surface(target);
            const Color colour = Color::rgb8(30, 250, 90).with_alpha(77 / 255.0f);
            canvas.fill_rect(Rect2{{0, 0}, {1, 1}}, colour);
            SDL_Surface* white =
                SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
            const platform::PixelRuns pixel(white);
            ASSERT_TRUE(canvas.blit_pixels(&pixel, {1, 0}, colour));
            canvas.flush();
            const Rgb filled = rgb_at(target, 0, 0), blitted = rgb_at(target, 1, 0);
            EXPECT_EQ(filled.r, blitted.r);
            EXPECT_EQ(filled.g, blitted.g);
            EXPECT_EQ(filled.b, blitted.b);
            // 30 * 77/255 + 200 * 178/255, rounded down.
            EXPECT_EQ(filled.r, (30 * 77 + 200 * 178) / 255);
            SDL_FreeSurface(white);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
}

}  // namespace
