#pragma once

#include <string>
#include <string_view>

namespace platform {

// What the display's OpenGL draws with, asked before the game's window
// opens. A GPU-less display (a virtual X server, a remote desktop) gives
// OpenGL through a rasteriser on the CPU such as Mesa's llvmpipe: its code
// generator and scene memory cost a window about 90 MB and draw no faster
// than SDL's own software renderer, so the window takes that one instead.
// Loading a driver cannot be undone in a process, so the question is put to
// a short-lived child process.
class OpenGlProbe {
public:
    // The driver's renderer name (GL_RENDERER, "llvmpipe (LLVM 15.0.6, 256
    // bits)"); empty when no OpenGL context could be made within
    // `timeout_ms`, where no child can be started (SDL's video already
    // running in this process, an off-screen video driver), or on a
    // platform without processes.
    static std::string renderer_name(int timeout_ms = 5000);
    // Whether a renderer name is one of the CPU rasterisers (Mesa's
    // llvmpipe, softpipe and swrast, Windows' basic render driver, ...).
    static bool is_software_rasteriser(std::string_view name);
};

}  // namespace platform
