// Small images shrunk to their drawn size and turned in steps: the pixels
// keep their colours, transparent surrounds stay transparent, and a copy
// turned a quarter turn is the image turned clockwise on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/PixelRuns.h"
#include "platform/sdl/ScaledTextures.h"

namespace {

using platform::ScaledTextures;

struct Px {
    int r, g, b, a;
};

Px at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// A w x h image: red in the top half, blue in the bottom half, and an
// optional transparent column at the left.
SDL_Surface* halves(int w, int h, int clear_cols = 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
            const bool top = y < h / 2;
            p[0] = top ? 255 : 0;
            p[1] = 0;
            p[2] = top ? 0 : 255;
            p[3] = x < clear_cols ? 0 : 255;
        }
    return s;
}

TEST(ScaledTextures, ShrinkAveragesAndKeepsColoursNextToClearPixels) {
    SDL_Surface* src = halves(64, 64, 16);
    SDL_Surface* out = ScaledTextures::shrink(src, 16, 16);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->w, 16);
    const Px top = at(out, 10, 2), bottom = at(out, 10, 13), clear = at(out, 1, 8);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.b, 0);
    EXPECT_EQ(bottom.b, 255);
    EXPECT_EQ(clear.a, 0);
    // The column half over the clear band is half transparent but keeps its
    // colour (alpha-weighted), not darkened towards black.
    SDL_Surface* narrow = halves(64, 64, 12);
    SDL_Surface* odd = ScaledTextures::shrink(narrow, 8, 8);
    SDL_FreeSurface(narrow);
    const Px edge = at(odd, 1, 1);
    EXPECT_NEAR(edge.a, 128, 2);
    EXPECT_EQ(edge.r, 255);
    SDL_FreeSurface(odd);
    SDL_FreeSurface(out);
    SDL_FreeSurface(src);
}

TEST(ScaledTextures, TurnIsClockwiseOnScreen) {
    SDL_Surface* src = halves(18, 18);
    const int side = ScaledTextures::turned_side(18, 18);
    EXPECT_EQ(side, 26);
    struct Case {
        float angle;  // rad
        int x, y;     // a point left of, right of, above or below the centre
        bool red;
    };
    // Red on top: a quarter turn clockwise puts it on the right.
    const float q = 3.14159265f / 2;
    const Case cases[] = {
        {0, 13, 7, true},  {0, 13, 19, false},    {q, 19, 13, true},
        {q, 7, 13, false}, {2 * q, 13, 19, true},
    };
    for (const Case& c : cases) {
        SDL_Surface* t = ScaledTextures::turn(src, c.angle, side);
        ASSERT_NE(t, nullptr);
        const Px p = at(t, c.x, c.y);
        EXPECT_EQ(p.a, 255) << c.angle;
        EXPECT_EQ(p.r > 200, c.red) << c.angle << " at " << c.x << "," << c.y;
        EXPECT_EQ(at(t, 0, 0).a, 0) << "corners stay clear";
        SDL_FreeSurface(t);
    }
    SDL_FreeSurface(src);
}

}  // namespace

// Interface images drawn larger than their files, and the runs the software
// blit walks: colours and the clear surround survive enlarging, and the runs
// hold every visible pixel once, split where opacity changes.
TEST(ScaledTextures, EnlargeKeepsColoursAndClearSurround) {
    SDL_Surface* src = halves(16, 16, 4);
    SDL_Surface* out = ScaledTextures::enlarge(src, 40, 40);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->w, 40);
    EXPECT_EQ(at(out, 30, 2).r, 255);
    EXPECT_EQ(at(out, 30, 37).b, 255);
    EXPECT_EQ(at(out, 2, 20).a, 0);
    // Next to the clear band: partly transparent, the colour not darkened.
    const Px edge = at(out, 10, 2);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);
    EXPECT_EQ(edge.r, 255);
    SDL_FreeSurface(out);
    SDL_FreeSurface(src);
}

TEST(ScaledTextures, RunsCoverTheVisiblePixelsOnce) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint8 alpha[2][6] = {{0, 255, 255, 128, 0, 255}, {0, 0, 0, 0, 0, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            static_cast<Uint8*>(s->pixels)[y * s->pitch + 4 * x + 3] = alpha[y][x];
    const platform::PixelRuns image(s);
    const auto& runs = image.runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].x, 1);
    EXPECT_EQ(runs[0].len, 2);
    EXPECT_TRUE(runs[0].opaque);
    EXPECT_EQ(runs[1].x, 3);
    EXPECT_EQ(runs[1].len, 1);
    EXPECT_FALSE(runs[1].opaque);
    EXPECT_EQ(runs[2].x, 5);
    EXPECT_TRUE(runs[2].opaque);
    // Only the visible pixels are kept, run after run.
    EXPECT_EQ(runs[1].first, 2u);
    EXPECT_EQ(runs[2].first, 3u);
    SDL_FreeSurface(s);
}

namespace {

// A 6 x 6 image in nine slices of 2 x 2, each its own colour (red grows by
// column, green by row), with a clear top-left corner.
SDL_Surface* nine_colours() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
            p[0] = static_cast<Uint8>(100 * (x / 2));
            p[1] = static_cast<Uint8>(100 * (y / 2));
            p[2] = 50;
            p[3] = x < 2 && y < 2 ? 0 : 255;
        }
    return s;
}

}  // namespace

// Buttons and panels laid out once per size for the software target: the
// corners keep their size (scaled, or shrunk together when the layout is
// smaller than both), the edges and the middle stretch, and no slice takes
// colour from its neighbour.
TEST(ScaledTextures, NineSliceKeepsCornersAndStretchesTheRest) {
    SDL_Surface* src = nine_colours();
    const platform::SliceMargins m{2, 2, 2, 2};
    struct Case {
        int w, h;
        float corner_scale;
        int corner;  // output px of each corner, when the layout is big enough
    };
    for (const Case c : {Case{20, 12, 1, 2}, Case{20, 12, 2, 4}, Case{3, 3, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " k " << c.corner_scale);
        SDL_Surface* out = ScaledTextures::nine_slice(src, c.w, c.h, m, c.corner_scale);
        ASSERT_NE(out, nullptr);
        const int corner = c.corner;
        EXPECT_EQ(at(out, 0, 0).a, 0) << "the clear corner stays clear";
        const Px far = at(out, c.w - 1, c.h - 1);
        EXPECT_EQ(far.r, 200);
        EXPECT_EQ(far.g, 200);
        if (c.w > 2 * corner && c.h > 2 * corner) {
            // Every pixel of the middle is the middle slice's colour.
            for (int y = corner; y < c.h - corner; ++y)
                for (int x = corner; x < c.w - corner; ++x) {
                    const Px p = at(out, x, y);
                    ASSERT_TRUE(p.r == 100 && p.g == 100 && p.a == 255) << x << "," << y;
                }
            // The right edge's column is the right slices' colour, top to bottom.
            EXPECT_EQ(at(out, c.w - 1, c.h / 2).r, 200);
            EXPECT_EQ(at(out, c.w - 1, c.h / 2).g, 100);
            EXPECT_EQ(at(out, c.w / 2, corner - 1).g, 0) << "top edge";
        }
        SDL_FreeSurface(out);
    }
    SDL_FreeSurface(src);
}

#include <filesystem>

#include <SDL_image.h>

#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"

namespace {

// A software renderer over a small surface, and two images of `side` px
// in a content root of their own.
struct CacheFixture {
    testing_support::TempDir dir;
    engine::Resources resources;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);

    explicit CacheFixture(int side = 64) {
        std::filesystem::create_directories(dir.path() / "textures");
        for (const char* name : {"a", "b"}) {
            SDL_Surface* s = halves(side, side);
            IMG_SavePNG(s, (dir.path() / "textures" / (std::string(name) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        resources.set_roots({dir.path().string()});
    }
    ~CacheFixture() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    std::shared_ptr<engine::Texture> texture(const char* name) {
        return resources.textures().load(std::string("textures/") + name + ".png");
    }
};

// Decoded images past their budget are let go, the least recently used
// first: every later size of either image, the image at its own size and
// its nine-slice layouts still come out right (red above, blue below).
TEST(ScaledTexturesCache, ImagesLetGoPastTheBudgetAreDecodedAgain) {
    const int side = 1024;  // one decoded image fills the budget
    ASSERT_EQ(static_cast<std::size_t>(side) * side * 4, ScaledTextures::kSourceBudgetBytes);
    CacheFixture f(side);
    ScaledTextures copies(f.renderer, f.resources);
    const auto a = f.texture("a"), b = f.texture("b");
    ASSERT_TRUE(a && b);
    struct Case {
        const std::shared_ptr<engine::Texture>* image;
        int px;
    };
    const Case cases[] = {{&a, 16}, {&b, 16}, {&a, 8}, {&b, 32}, {&a, 12}, {&a, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image == &a ? "a " : "b ") + std::to_string(c.px));
        const platform::PixelRuns* runs = copies.shrunk_pixels(*c.image, c.px, c.px);
        ASSERT_NE(runs, nullptr);
        ASSERT_EQ(runs->width(), c.px);
        SDL_Surface* s = runs->to_surface();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(at(s, c.px / 2, 0).r, 255);
        EXPECT_EQ(at(s, c.px / 2, c.px - 1).b, 255);
        SDL_FreeSurface(s);
        EXPECT_LE(copies.source_bytes(), ScaledTextures::kSourceBudgetBytes);
    }
    EXPECT_NE(copies.nine_slice_pixels(b, 100, 40, {8, 8, 8, 8}, 1.0f), nullptr);
    const platform::PixelRuns* own = copies.pixels_at(a, side, side);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->width(), side);
    EXPECT_LE(copies.source_bytes(), ScaledTextures::kSourceBudgetBytes);
}

// Turned copies past the budget give way oldest first, but never those
// drawn since the last trim, whatever they hold; bytes freed are counted
// out again.
TEST(ScaledTexturesCache, TurnedCopiesPastTheBudgetGiveWayExceptThoseInUse) {
    CacheFixture f;
    ScaledTextures copies(f.renderer, f.resources);
    const auto a = f.texture("a"), b = f.texture("b");
    int side = 0;
    const auto turn_all = [&](const std::shared_ptr<engine::Texture>& t, int px) {
        for (int step = 0; step < ScaledTextures::kTurns; ++step)
            ASSERT_NE(
                copies.turned_pixels(t, px, px, 6.2831853f * step / ScaledTextures::kTurns, &side),
                nullptr);
    };
    turn_all(a, 20);
    turn_all(b, 20);
    const std::size_t both = copies.turned_bytes();
    ASSERT_GT(both, 0u);
    // Both drawn in this frame: spared at any budget.
    copies.trim_turned(0);
    EXPECT_EQ(copies.turned_bytes(), both);
    // Next frame only `b` is drawn: `a`, the older, gives way.
    turn_all(b, 20);
    copies.trim_turned(0);
    const std::size_t only_b = copies.turned_bytes();
    EXPECT_LT(only_b, both);
    EXPECT_GT(only_b, 0u);
    // Within the budget nothing goes; `a` turns again when it comes back.
    copies.trim_turned(1u << 30);
    copies.trim_turned(1u << 30);
    EXPECT_EQ(copies.turned_bytes(), only_b);
    turn_all(a, 20);
    EXPECT_EQ(copies.turned_bytes(), both);
    // A copy that goes (here, its image's other sizes push it out) takes its
    // turned copies' bytes with it.
    for (const int px : {21, 22, 23, 24}) copies.get(a, px, px);
    EXPECT_EQ(copies.turned_bytes(), only_b);
}

}  // namespace
