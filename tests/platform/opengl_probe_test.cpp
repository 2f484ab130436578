// How the window tells a display whose OpenGL draws on the CPU.
#include <gtest/gtest.h>

#include "platform/sdl/OpenGlProbe.h"

namespace {

using platform::OpenGlProbe;

// Hardware drivers may name LLVM too (AMD's compiles its shaders with it):
// only the rasteriser's own name counts.
TEST(OpenGlProbe, NamesTheRasterisersOnTheCpuOnly) {
    struct Case {
        const char* renderer;
        bool cpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Apple Software Renderer", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenGlProbe::is_software_rasteriser(c.renderer), c.cpu) << c.renderer;
}

}  // namespace
