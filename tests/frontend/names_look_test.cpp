// The marbles of a list of names as the renderer draws them (SDL's software
// renderer on a surface, the staged fonts): the same list gives the same
// pixels, every marble shows its mark in ink on its disc, and another list
// (a name changed, the order changed) gives other pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/GameTypes.h"
#include "game/names/NamedField.h"
#include "game/names/NamedMarbles.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

using game::NamedField;

// Marbles in a row, 40 px apart, seen at 3x.
constexpr float kZoom = 3;
constexpr float kSpacing = 40;
constexpr int kWidth = 1920, kHeight = 1080;  // the view's size: one output px a view px

struct Drawn {
    std::uint64_t hash = 0;
    // Per marble: pixels of its disc's colour and of its ink, in its square.
    std::vector<std::pair<int, int>> disc_and_ink;
};

bool near(const Uint8* p, engine::Color c) {
    const auto close = [](Uint8 v, float f) { return std::abs(int(v) - int(f * 255)) <= 24; };
    return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}

Drawn draw(const NamedField& field) {
    engine::Services services;
    auto& res = services.resources();
    res.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR});
    game::register_game_types(res.registry());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Drawn out;
    {
        engine::SceneTree tree(services);
        auto* scene = tree.set_current_scene(std::make_unique<engine::Node2D>("World"));
        auto* cam = scene->add(std::make_unique<engine::Camera2D>("Camera"));
        cam->set_zoom(kZoom);
        cam->set_current(true);
        const float width = engine::Camera2D::kViewSize.x / kZoom;
        cam->set_position({width / 2, 0});
        const auto codes = field.codes();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            auto marble = game::NamedMarbles::create(res, field, codes[i]);
            EXPECT_NE(marble, nullptr) << codes[i];
            if (!marble) continue;
            marble->set_position({kSpacing * (static_cast<float>(i) + 0.75f), 0});
            scene->add_child(std::move(marble));
        }
        platform::SceneRenderer render(renderer, services);
        EXPECT_TRUE(render.fonts_loaded());
        render.canvas().set_target_surface(surface);
        render.render(*scene);
        SDL_RenderPresent(renderer);

        const auto* pixels = static_cast<const Uint8*>(surface->pixels);
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a over every pixel
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth * 4; ++x) {
                h ^= pixels[y * surface->pitch + x];
                h *= 1099511628211ull;
            }
        out.hash = h;
        const float k = kZoom;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const auto look = *field.look_of(codes[i]);
            const int cx = static_cast<int>(kSpacing * (static_cast<float>(i) + 0.75f) * k);
            const int cy = kHeight / 2;
            const int r = static_cast<int>(game::NamedMarbles::kRadius * k);
            int disc = 0, ink = 0;
            for (int y = cy - r; y < cy + r; ++y)
                for (int x = cx - r; x < cx + r; ++x) {
                    const Uint8* p = pixels + y * surface->pitch + 4 * x;
                    disc += near(p, look.disc);
                    ink += near(p, look.ink);
                }
            out.disc_and_ink.emplace_back(disc, ink);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

TEST(NamesLook, TheSameListGivesTheSamePixels) {
    const NamedField list({{"Ada Lovelace", "", ""},
                           {"李小龙", "", ""},
                           {"محمد علي", "", ""},
                           {"नमस्ते", "", ""},
                           {"Анна Каренина", "", ""},
                           {"Bo", "\u2605", ""},
                           {"Zoë", "", ""}});
    const Drawn first = draw(list);
    const Drawn again = draw(list);
    EXPECT_EQ(first.hash, again.hash);
    ASSERT_EQ(first.disc_and_ink.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto [disc, ink] = first.disc_and_ink[i];
        // Most of the square is the disc, and the mark is drawn on it.
        EXPECT_GT(disc, 150) << list.entries()[i].name;
        EXPECT_GT(ink, 8) << list.entries()[i].name << ": no mark";
    }

    // The look is the place's colour and the mark: a name of the same
    // first character looks the same, another does not.
    NamedField same_mark = list;
    same_mark.entries()[1].name = "李小明";
    EXPECT_EQ(draw(same_mark).hash, first.hash);
    NamedField renamed = list;
    renamed.entries()[1].name = "王小明";
    EXPECT_NE(draw(renamed).hash, first.hash);
    NamedField reordered({list.entries()[1], list.entries()[0]});
    NamedField two({list.entries()[0], list.entries()[1]});
    EXPECT_NE(draw(reordered).hash, draw(two).hash);
}

}  // namespace
