// Lines split into runs by glyph coverage and put in visual order, with the
// staged font chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "platform/sdl/FontChain.h"

using platform::FontChain;
using platform::TextRun;

namespace {

class TextRuns : public ::testing::Test {
protected:
    void SetUp() override {
        res_.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
        ASSERT_TRUE(fonts_.load(res_)) << "fonts are staged by the build (stage_fonts)";
    }
    std::string font_of(const TextRun& r) { return fonts_.file_name(r.font); }
    std::vector<std::string> texts(const std::vector<TextRun>& runs) {
        std::vector<std::string> out;
        for (const auto& r : runs) out.push_back(r.text);
        return out;
    }

    engine::Resources res_;
    FontChain fonts_;
};

const std::string kHello = "\u0645\u0631\u062D\u0628\u0627";  // "hello" in Arabic

}  // namespace

TEST_F(TextRuns, MixedScriptsPickOneFontEach) {
    const auto runs = fonts_.runs("Hello \u4E16\u754C " + kHello);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(font_of(runs[0]), "NotoSans-Regular.ttf");
    EXPECT_EQ(runs[0].text, "Hello ") << "the space stays with the run before it";
    EXPECT_EQ(font_of(runs[1]), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(font_of(runs[2]), "NotoSansArabic-Regular.ttf");
    EXPECT_TRUE(runs[2].rtl);
    EXPECT_STREQ(runs[2].script, "Arab");
    EXPECT_FALSE(runs[0].rtl);
}

TEST_F(TextRuns, OtherScriptsOfTheShippedLanguages) {
    struct Case {
        std::string text;
        const char* font;
        const char* script;
    } cases[] = {
        {"\u0928\u092E\u0938\u094D\u0924\u0947", "NotoSansDevanagari-Regular.ttf", "Deva"},
        {"\u041F\u0440\u0438\u0432\u0435\u0442", "NotoSans-Regular.ttf", "Cyrl"},
        {"\u3053\u3093\u306B\u3061\u306F", "NotoSansCJK-Regular.ttc", "Hira"},
        {"\uC548\uB155", "NotoSansCJK-Regular.ttc", "Hang"},
        {"\u00C7a va, \u00E9t\u00E9 !", "NotoSans-Regular.ttf", "Latn"},
    };
    for (const auto& c : cases) {
        const auto runs = fonts_.runs(c.text);
        ASSERT_EQ(runs.size(), 1u) << c.text;
        EXPECT_EQ(font_of(runs[0]), c.font) << c.text;
        EXPECT_STREQ(runs[0].script, c.script) << c.text;
    }
}

TEST_F(TextRuns, RightToLeftTextComesInVisualOrder) {
    // Latin first: the line reads left to right, the Arabic word sits in the middle.
    EXPECT_EQ(texts(fonts_.runs("abc " + kHello + " def")),
              (std::vector<std::string>{"abc ", kHello, " def"}));
    // Arabic first: the line reads right to left, so the Latin word is drawn first (leftmost).
    const auto rtl = fonts_.runs(kHello + " abc");
    ASSERT_EQ(rtl.size(), 2u);
    EXPECT_EQ(rtl[0].text, "abc");
    EXPECT_FALSE(rtl[0].rtl);
    EXPECT_EQ(rtl[1].text, kHello + " ") << "the space between them reads right to left";
    EXPECT_TRUE(rtl[1].rtl);
}

TEST_F(TextRuns, MeasureAddsTheRunsAndGrowsWithSize) {
    const float hello = fonts_.measure("Hello", 32).x;
    const float mixed = fonts_.measure("Hello \u4E16\u754C", 32).x;
    EXPECT_GT(hello, 40);
    EXPECT_GT(mixed, hello + 40) << "the CJK run is measured with its own font";
    EXPECT_NEAR(fonts_.measure("Hello", 64).x, 2 * hello, 0.1f * hello);
    EXPECT_GT(fonts_.line_height(32), 32);
    EXPECT_FLOAT_EQ(fonts_.measure("", 32).x, 0);
}

TEST(FontChainLoad, MissingManifestLoadsNothing) {
    engine::Resources empty;
    empty.set_roots({QUANDREL_SOURCE_DIR "/tests/platform"});
    FontChain fonts;
    EXPECT_FALSE(fonts.load(empty));
    EXPECT_FALSE(fonts.loaded());
    EXPECT_TRUE(fonts.runs("abc").size() <= 1);
}

#include <SDL.h>

#include "platform/sdl/TextCache.h"

namespace {

// A camera move draws the same lines at a new size every frame: the cache
// keeps the lines of the frame just drawn and no more than its budget.
TEST_F(TextRuns, TheTextCacheKeepsToItsBudget) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        platform::TextCache cache(renderer, fonts_);
        std::size_t frame_bytes = 0;
        for (int size = 20; size < 120; ++size) {
            frame_bytes = 0;
            for (int row = 0; row < 20; ++row)
                frame_bytes +=
                    cache.line("Row " + std::to_string(row) + " of the results board", size).bytes;
            cache.end_frame();
            EXPECT_LE(cache.bytes(), std::max(platform::TextCache::kBudgetBytes, frame_bytes))
                << "size " << size;
        }
        EXPECT_GE(cache.size(), 20u) << "the last frame's lines stay";
        const platform::TextCache::Line& kept = cache.line("Row 3 of the results board", 119);
        EXPECT_FALSE(kept.pieces.empty());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace

#include <cstdlib>

#include "platform/sdl/Canvas.h"

namespace {

// A line drawn by a canvas on a software target comes from the cache's
// pixels, not through SDL's texture path: both must put the same tinted text
// in the same place (within rounding), outlines included.
TEST_F(TextRuns, TextBlendedIntoTheTargetMatchesTheRenderersText) {
    SDL_Surface* drawn[2] = {};
    for (int straight = 0; straight < 2; ++straight) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 400, 80, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            platform::Canvas canvas(renderer, res_, fonts_);
            if (straight) canvas.set_target_surface(surface);
            EXPECT_EQ(canvas.texts().keeps_pixels(), straight == 1);
            canvas.text("Spots left: 30", 40, {10, 10}, engine::Color{1, 0.5f, 0, 1}, 2,
                        engine::Color{0, 0, 1, 1});
            canvas.flush();
            SDL_RenderFlush(renderer);
        }
        SDL_DestroyRenderer(renderer);
        drawn[straight] = surface;
    }
    // Per channel: how much ink there is, and how much of it differs.
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        long long ink = 0, differs = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 400; ++x) {
                const int i = y * drawn[0]->pitch + 4 * x + ch;
                const int a = static_cast<const Uint8*>(drawn[0]->pixels)[i];
                const int b = static_cast<const Uint8*>(drawn[1]->pixels)[i];
                ink += a;
                differs += std::abs(a - b);
            }
        EXPECT_GT(ink, 10000);
        EXPECT_LT(static_cast<double>(differs), 0.02 * static_cast<double>(ink));
    }
    for (SDL_Surface* s : drawn) SDL_FreeSurface(s);
}

}  // namespace
