#include "platform/sdl/OpenGlProbe.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define QUANDREL_PROBE_IN_CHILD 1
#endif

namespace platform {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

#ifdef QUANDREL_PROBE_IN_CHILD
// Runs in the child: makes a hidden OpenGL window and writes the renderer's
// name to `fd`. Never returns.
[[noreturn]] void answer_in_child(int fd) {
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        if (SDL_Window* w =
                SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
            if (SDL_GL_CreateContext(w)) {
                using GetString = const unsigned char* (*)(unsigned int);
                constexpr unsigned int kGlRenderer = 0x1F01;
                if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
                    if (const unsigned char* s = get(kGlRenderer))
                        name = reinterpret_cast<const char*>(s);
            }
    std::size_t done = 0;
    while (done < name.size()) {
        const ssize_t n = write(fd, name.data() + done, name.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // No clean-up: the process ends here, and the parent's atexit handlers
    // and buffers are not ours to run.
    _exit(0);
}
#endif

}  // namespace

bool OpenGlProbe::is_software_rasteriser(std::string_view name) {
    const std::string n = lower(name);
    constexpr std::array<std::string_view, 6> kCpu{
        "llvmpipe",          "softpipe",           "swrast", "software rasterizer",
        "software renderer", "basic render driver"};
    return std::any_of(kCpu.begin(), kCpu.end(),
                       [&n](std::string_view k) { return n.find(k) != std::string::npos; });
}

std::string OpenGlProbe::renderer_name(int timeout_ms) {
#ifdef QUANDREL_PROBE_IN_CHILD
    // A child forked while SDL's video runs would share its display
    // connection; the off-screen drivers have no OpenGL to ask about.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return {};
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        const std::string d = lower(driver);
        if (d == "dummy" || d == "offscreen") return {};
    }
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        answer_in_child(fds[1]);
    }
    close(fds[1]);
    std::string name;
    std::array<char, 256> buffer{};
    pollfd pfd{fds[0], POLLIN, 0};
    bool finished = false;
    while (!finished && poll(&pfd, 1, timeout_ms) > 0) {
        const ssize_t n = read(fds[0], buffer.data(), buffer.size());
        if (n <= 0)
            finished = true;  // the child wrote all it had
        else
            name.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (!finished) {
        kill(child, SIGKILL);  // a driver that hangs: no answer
        name.clear();
    }
    waitpid(child, nullptr, 0);
    return name;
#else
    (void)timeout_ms;
    return {};
#endif
}

}  // namespace platform
