#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace frontend {

class WindowedGame;

// A script of player gestures and checks for the game in a real window.
// Gestures become real SDL events (SDL_PushEvent of mouse motion, button
// down and up, the device back key, the Escape key, the quit request) at window pixels, so they
// go through the SDL event queue, the input mapper and the letterbox into
// the UI, as a player's do. Controls are aimed at by their node path under
// the current scene ("UI/MainMenu/P_Buttons/B_Credits"): the centre of
// the control's global rect, in window pixels. Frames pass between the
// steps of a gesture; a check that fails ends the script.
//
// The text form has one step per line ('#' starts a comment):
//   wait N                    N frames
//   wait-shown PATH [N]       until PATH is visible, at most N frames (600)
//   wait-hidden PATH [N]      until PATH is hidden or gone, at most N frames
//   click PATH                motion to the control's centre, down; next frame up
//   click-at X Y              the same at a view point (1920 x 1080 px)
//   drag X1 Y1 X2 Y2 [N]      down at the first view point, N motions (8),
//                             one a frame, up at the second
//   back                      the device back button (the Android back key)
//   escape                    the keyboard's Escape key
//   type TEXT                 the rest of the line as typed text (SDL_TEXTINPUT),
//                             for the field that has the keyboard
//   key C                     the key of letter or digit C, down and up
//   shot FILE                 saves the frame drawn next as a PNG
//   expect-shown PATH         PATH is visible now
//   expect-hidden PATH        PATH is hidden or absent now
//   quit                      the system's quit request
class PointerScript {
public:
    enum class Op {
        Wait,
        WaitShown,
        WaitHidden,
        Click,
        Drag,
        Back,
        Escape,
        Type,
        Key,
        Shot,
        ExpectShown,
        ExpectHidden,
        Quit
    };
    struct Step {
        Op op = Op::Wait;
        std::string path;  // a node path, the shot's file, or the typed text
        bool at_point = false;
        engine::Vec2 from, to;  // view px (click-at, drag)
        int count = 0;          // frames to wait, at most; drag motions
        int line = 0;           // in the text form, 0 when built in code
    };

    // Building a script in code; each returns the script.
    PointerScript& wait(int frames);
    PointerScript& wait_shown(std::string path, int max_frames = 600);
    PointerScript& wait_hidden(std::string path, int max_frames = 600);
    PointerScript& click(std::string path);
    PointerScript& click_at(engine::Vec2 view_point);
    PointerScript& drag(engine::Vec2 from, engine::Vec2 to, int motions = 8);
    PointerScript& back();
    PointerScript& escape();
    PointerScript& type(std::string text);
    // A letter ('a'..'z') or digit key.
    PointerScript& key(char c);
    PointerScript& shot(std::string file);
    PointerScript& expect_shown(std::string path);
    PointerScript& expect_hidden(std::string path);
    PointerScript& quit();

    // The text form; nullopt with `error` ("line N: ...") when it does not parse.
    static std::optional<PointerScript> parse(std::string_view text, std::string* error = nullptr);

    // Plays the part of the script due this frame; call it at the start of
    // every frame, before the window's events are read
    // (WindowedGame::set_before_frame).
    void before_frame(WindowedGame& game);
    // Steps `game` frame by frame with this script until the script ends,
    // the game ends or `max_frames` passed; each frame stands for
    // `frame_seconds` of real time (1/60 s: one step a frame; up to
    // FrameLoop::kMaxCatchUpSteps steps a frame for a fast run). True when
    // every step ran and every check held.
    bool run(WindowedGame& game, int max_frames = 100000, double frame_seconds = 1.0 / 60);

    // Tells the script that the game has ended: a quit step it was playing
    // has then done its part, so a script that ends with quit is finished.
    void game_ended();
    bool finished() const { return next_ >= steps_.size(); }
    bool failed() const { return !failure_.empty(); }
    // Why the script stopped early ("line 3: UI/Credits is not shown").
    const std::string& failure() const { return failure_; }
    int frames_played() const { return frames_; }
    const std::vector<Step>& steps() const { return steps_; }

    // Where a press on the control at `path` lands, in window pixels;
    // nullopt when there is no such visible control.
    static std::optional<engine::Vec2> window_point(WindowedGame& game, const std::string& path);
    // Whether the node at `path` under the current scene is visible in the tree.
    static bool shown(WindowedGame& game, const std::string& path);

private:
    PointerScript& add(Op op, std::string path = {}, int count = 0);
    // Plays the current step; true when a frame must pass before the next.
    bool play(WindowedGame& game, const Step& step);
    void fail(const Step& step, const std::string& why);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int phase_ = 0;         // progress inside the current step
    engine::Vec2 held_at_;  // a click's press, window px
    int frames_ = 0;
    std::string failure_;
};

}  // namespace frontend
