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
