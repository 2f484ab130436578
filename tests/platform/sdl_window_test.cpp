// The window's renderer and what the frame loop may rely on.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "platform/sdl/SdlWindow.h"

namespace {

// SDL's software renderer says it presents with vsync but never waits for
// the display; a window on it must not claim vsync, or the frame loop runs
// uncapped and keeps a core busy drawing frames nobody sees.
TEST(SdlWindow, ASoftwareRendererIsNotTakenForVsync) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    for (const bool software : {true, false}) {
        SCOPED_TRACE(software ? "software asked for" : "accelerated asked for");
        platform::SdlWindow window;
        platform::SdlWindow::Options o;
        o.width = 320;
        o.height = 180;
        o.vsync = true;
        o.software = software;
        ASSERT_TRUE(window.open(o)) << window.error();
        SDL_RendererInfo info{};
        ASSERT_EQ(SDL_GetRendererInfo(window.renderer(), &info), 0);
        if (info.flags & SDL_RENDERER_SOFTWARE) {
            EXPECT_FALSE(window.vsync()) << info.name;
        }
    }
}

}  // namespace

#include <memory>

#include "engine/core/Node2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/services/Services.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

// A software window draws straight into the window's surface, which a resize
// replaces: the next frame must find the new one (the old one is freed; the
// sanitizer build sees any write into it) and fill it.
TEST(SdlWindow, ASoftwareWindowDrawsIntoItsSurfaceAfterAResize) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::SdlWindow window;
    platform::SdlWindow::Options o;
    o.width = 320;
    o.height = 180;
    o.software = true;
    ASSERT_TRUE(window.open(o)) << window.error();
    engine::Services services;
    platform::SceneRenderer renderer(window.renderer(), services);
    // A square over the middle of the view, in a colour of its own.
    engine::Node root("Root");
    auto* square = root.add(std::make_unique<engine::Polygon2D>("Square"));
    square->set_points({{760, 340}, {1160, 340}, {1160, 740}, {760, 740}});
    square->set_color(engine::Color::rgb8(0x20, 0xd0, 0x40));
    for (const auto& [w, h] : {std::pair{320, 180}, std::pair{640, 360}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        SDL_SetWindowSize(window.window(), w, h);
        renderer.render(root);
        SDL_RenderPresent(window.renderer());
        SDL_Surface* surface = SDL_GetWindowSurface(window.window());
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->w, w);
        EXPECT_TRUE(renderer.canvas().has_target());
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (h / 2) * surface->pitch;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + 4 * (w / 2)), surface->format, &r, &g,
                   &b);
        EXPECT_EQ(g, 0xd0);
        EXPECT_EQ(r, 0x20);
    }
}

}  // namespace
