/*
 * Opens the game window with a GPU or software renderer and turns SDL's events into calls on the
 * UI. open() must succeed first: it settles the renderer, then sizes the letterbox with which the
 * input mapper places pointer events. After that, poll() hands what each event maps to over to a
 * callback or the UI, and present() shows the drawn frame. Resizes and fullscreen changes refresh
 * the letterbox for the events that follow.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/ui/UiInput.h"
#include "platform/sdl/OpenGlProbe.h"

namespace platform {

// Undoes open() backwards, since the renderer belongs to the window and the window to the video
// subsystem. Each test covers an open() that failed partway.
SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const Options& o) {
    // Asked before SDL's video starts: the probe's child must not share it.
    // A renderer named in SDL_RENDER_DRIVER is the user's choice.
    software_ = o.software;
    if (!software_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        gl_renderer_ = OpenGlProbe::renderer_name();
        software_ = OpenGlProbe::is_software_rasteriser(gl_renderer_);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    video_ = true;
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width, o.height, flags);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    fullscreen_ = o.fullscreen;
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = software_ ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (o.vsync && !software_) rflags |= SDL_RENDERER_PRESENTVSYNC;
    // Left null when software is chosen, so the block below makes the software renderer; the same
    // block takes over when no GPU renderer can be created.
    renderer_ = software_ ? nullptr : SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) {
        // The software renderer draws into the window's own pixels; asked for
        // them, SDL would otherwise load OpenGL into this process to see
        // whether a texture could stand in for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    // SDL's software renderer reports vsync without waiting for the display:
    // trusted, the frame loop would draw hundreds of frames a second.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Replaces the earlier choice with what SDL made, as the fallback may have turned a GPU
        // request into software.
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    update_letterbox();
    return true;
}

// Uses the window size rather than the renderer's output size: mouse events come in window units,
// which differ from pixels on a high-DPI display.
void SdlWindow::update_letterbox() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    mapper_.set_letterbox(Letterbox({static_cast<float>(w), static_cast<float>(h)}));
}

void SdlWindow::set_fullscreen(bool on) {
    if (!window_) return;
    // The flag follows only a switch that worked, so the next toggle starts from the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
    update_letterbox();
}

bool SdlWindow::poll(engine::UiInput* input) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        const InputMapper::Result r = mapper_.map(ev);
        switch (r.command) {
            case InputMapper::Command::None:
                break;
            case InputMapper::Command::Pointer:
                // Without a filter every pointer event passes; a filter that returns false drops
                // it.
                if (input && (!admit_pointer || admit_pointer(r.pointer)))
                    input->dispatch(r.pointer);
                break;
            case InputMapper::Command::Text:
                if (input) input->dispatch_text(r.text);
                break;
            case InputMapper::Command::Escape:
                // Without a handler, Escape falls through and acts as the back button.
                if (on_escape) {
                    on_escape();
                    break;
                }
                [[fallthrough]];
            case InputMapper::Command::Back:
                if (on_back)
                    on_back();
                else if (input)
                    input->request_back();
                break;
            case InputMapper::Command::Quit:
                // A handler takes over the decision: quit_ stays false, and poll() goes on
                // returning true, until request_quit() is called.
                if (on_quit)
                    on_quit();
                else
                    quit_ = true;
                break;
            case InputMapper::Command::ToggleFullscreen:
                set_fullscreen(!fullscreen_);
                break;
            case InputMapper::Command::Resized:
                update_letterbox();
                break;
            case InputMapper::Command::Key:
                if (on_key) on_key(r.key);
                break;
        }
    }
    return !quit_;
}

void SdlWindow::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace platform
