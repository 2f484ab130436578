#pragma once

#include <functional>
#include <string>

#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class UiInput;
}

namespace platform {

// The game's window and its renderer: resizable, the 1920 x 1080 view
// letterboxed at any size, F11 for fullscreen, vsync when the display
// offers it. poll() feeds the window's events to the UI: pointer events in
// view coordinates, typed text and editing keys to the field with the keyboard, Escape and the
// Android back key as the device back button, and notes the system's quit request.
class SdlWindow {
public:
    struct Options {
        std::string title = "Quandrel";
        int width = 1280;  // px
        int height = 720;  // px
        bool fullscreen = false;
        bool vsync = true;
        // SDL's software renderer instead of the GPU (taken anyway when the
        // display's OpenGL is a rasteriser on the CPU, see OpenGlProbe)
        bool software = false;
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window; false (see error()) when SDL has no display or renderer.
    bool open(const Options& options);
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    // Whether the window draws with SDL's software renderer.
    bool software() const { return software_; }
    // The display's OpenGL renderer as the probe named it before the window
    // opened; empty when it was not asked or gave no answer.
    const std::string& gl_renderer() const { return gl_renderer_; }

    // Reads every pending event. Pointer events go to `input` (when given);
    // the back button to on_back, else input->request_back(); Escape to
    // on_escape, else as the back button. Returns false
    // once the system asked the app to quit.
    bool poll(engine::UiInput* input);
    bool quit_requested() const { return quit_; }
    void request_quit() { quit_ = true; }
    // Runs instead of quitting at once when the system asks to quit.
    std::function<void()> on_quit;
    std::function<void()> on_back;
    std::function<void()> on_escape;
    // The game's own keys (see InputMapper::Result::key).
    std::function<void(char)> on_key;
    // When set, a pointer event reaches `input` only if this returns true.
    std::function<bool(const engine::PointerEvent&)> admit_pointer;

    void set_fullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void present();

    // Window coordinates (event units) to the view.
    const Letterbox& event_letterbox() const { return mapper_.letterbox(); }

private:
    void update_letterbox();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    InputMapper mapper_;
    std::string error_;
    bool vsync_ = false;
    bool software_ = false;
    std::string gl_renderer_;
    bool fullscreen_ = false;
    bool quit_ = false;
    bool video_ = false;
};

}  // namespace platform
