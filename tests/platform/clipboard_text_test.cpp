// The window's side of text: what the clipboard service copies is what SDL's
// clipboard holds (the X display's under Xvfb), and the input mapper turns
// typed text and the editing keys into text events for the focused field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/sdl/InputMapper.h"
#include "platform/sdl/SdlDeviceServices.h"

namespace {

using platform::InputMapper;
using Type = engine::TextEvent::Type;

// Text is checked in both directions without anyone typing: the clipboard test writes through the
// device service and reads back through SDL, and the mapper test builds SDL events by hand and
// maps them one at a time. Only the clipboard test starts SDL's video subsystem, and it is skipped
// where that cannot start.
TEST(SdlClipboard, WhatTheGameCopiesIsOnTheClipboard) {
    // SDL picks its driver during initialisation, so this comes first. The final 0 keeps a driver
    // already chosen in the environment.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("clipboard", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    platform::SdlDeviceServices device(nullptr, {});
    // Tabs, line breaks and multi-byte characters must all come back byte for byte.
    const std::string ranking = "1\tFRA\tFrance\n2\tCI\tCôte d’Ivoire\n3\tJP\t日本\n";
    device.set_clipboard_text(ranking);
    // Read past the service, so one that merely remembered its own text would fail. SDL hands out
    // an allocated copy, which the caller frees with SDL_free.
    char* held = SDL_GetClipboardText();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(std::string(held), ranking);
    SDL_free(held);
    EXPECT_EQ(device.clipboard_text(), ranking);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(InputMapper, TypedTextAndEditingKeysBecomeTextEvents) {
    InputMapper mapper;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The two characters take 2 + 3 bytes in UTF-8 and arrive as one event, not one per character.
    SDL_strlcpy(typed.text.text, "é日", sizeof typed.text.text);
    InputMapper::Result r = mapper.map(typed);
    EXPECT_EQ(r.command, InputMapper::Command::Text);
    EXPECT_EQ(r.text.type, Type::Text);
    EXPECT_EQ(r.text.text, "é日");

    struct Key {
        SDL_Keycode key;
        bool repeat;
        InputMapper::Command command;
        Type type;
    };
    const Key keys[] = {
        {SDLK_BACKSPACE, false, InputMapper::Command::Text, Type::Backspace},
        {SDLK_BACKSPACE, true, InputMapper::Command::Text, Type::Backspace},  // held down
        {SDLK_RETURN, false, InputMapper::Command::Text, Type::Enter},
        {SDLK_KP_ENTER, false, InputMapper::Command::Text, Type::Enter},
        {SDLK_LEFT, true, InputMapper::Command::Text, Type::Left},
        {SDLK_HOME, false, InputMapper::Command::Text, Type::Home},
        {SDLK_ESCAPE, false, InputMapper::Command::Escape, Type::Text},  // never text
        {SDLK_a, false, InputMapper::Command::None, Type::Text},         // letters come as text
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(SDL_GetKeyName(k.key));
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.repeat = k.repeat;
        ev.key.keysym.sym = k.key;
        r = mapper.map(ev);
        EXPECT_EQ(r.command, k.command);
        // The type is compared for text commands only; in the Escape and None rows it is just a
        // filler.
        if (k.command == InputMapper::Command::Text) {
            EXPECT_EQ(r.text.type, k.type);
        }
    }
}

}  // namespace
