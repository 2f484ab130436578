/*
 * Plays a list of steps against a running game by pushing SDL events and looking at nodes of the
 * current scene. Steps come from the builder methods or from parse(), which calls the same
 * builders. Once a frame before_frame() hands the step at next_ to play(), which keeps its
 * progress in phase_ and says whether a frame must pass before going on. A failed check or an
 * expired wait goes through fail(), which stores the reason and moves next_ to the end. run()
 * drives the frames itself and sums up the result.
 */
#include "frontend/sdl/PointerScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <SDL.h>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Control.h"
#include "frontend/sdl/WindowedGame.h"
#include "platform/sdl/SdlWindow.h"

namespace frontend {

namespace {

// The path is looked up anew on each call, so a step sees the scene as it is at that moment, even
// after the scene was replaced. Null without a current scene.
engine::Node* node_at(WindowedGame& game, const std::string& path) {
    engine::Node* scene = game.tree().current_scene();
    return scene ? scene->find(path) : nullptr;
}

Uint32 window_id(WindowedGame& game) {
    return game.window().window() ? SDL_GetWindowID(game.window().window()) : 0;
}

void push_motion(WindowedGame& game, engine::Vec2 p, bool held) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.timestamp = SDL_GetTicks();
    ev.motion.windowID = window_id(game);
    ev.motion.which = 0;
    ev.motion.state = held ? SDL_BUTTON_LMASK : 0;
    // SDL mouse events carry whole pixels, so the point is rounded to the nearest one: 250.4
    // becomes 250 and 250.5 becomes 251.
    ev.motion.x = static_cast<Sint32>(std::lround(p.x));
    ev.motion.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&ev);
}

void push_button(WindowedGame& game, engine::Vec2 p, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    ev.button.timestamp = SDL_GetTicks();
    ev.button.windowID = window_id(game);
    ev.button.which = 0;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = static_cast<Sint32>(std::lround(p.x));
    ev.button.y = static_cast<Sint32>(std::lround(p.y));
    SDL_PushEvent(&ev);
}

void push_key(WindowedGame& game, SDL_Keycode key) {
    // Down and up are queued in the same call, so the key is not left held when the step is over.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.timestamp = SDL_GetTicks();
        ev.key.windowID = window_id(game);
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = key;
        ev.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&ev);
    }
}

// Text as SDL's text input delivers it: pieces that fit its event, cut
// between whole UTF-8 characters.
void push_text(WindowedGame& game, const std::string& text) {
    // One byte is kept back for the terminating zero, which the zeroed event below already holds
    // behind the copied bytes.
    constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.size(), at + kRoom);
        // A byte of the form 10xxxxxx continues a character, so the cut moves back until it stands
        // before a first byte. With room for 31 bytes and a two-byte character at 30 and 31, end
        // goes from 31 to 30 and the character opens the next piece.
        while (end < text.size() && end > at &&
               (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        ev.text.timestamp = SDL_GetTicks();
        ev.text.windowID = window_id(game);
        std::memcpy(ev.text.text, text.data() + at, end - at);
        SDL_PushEvent(&ev);
        at = end;
    }
}

}  // namespace

// Common end of all builder methods. The step's line stays 0 here, which makes fail() name the
// step by its position in the list instead.
PointerScript& PointerScript::add(Op op, std::string path, int count) {
    Step step;
    step.op = op;
    step.path = std::move(path);
    step.count = count;
    steps_.push_back(std::move(step));
    return *this;
}

PointerScript& PointerScript::wait(int frames) {
    return add(Op::Wait, {}, frames);
}
PointerScript& PointerScript::wait_shown(std::string path, int max_frames) {
    return add(Op::WaitShown, std::move(path), max_frames);
}
PointerScript& PointerScript::wait_hidden(std::string path, int max_frames) {
    return add(Op::WaitHidden, std::move(path), max_frames);
}
PointerScript& PointerScript::click(std::string path) {
    return add(Op::Click, std::move(path));
}
PointerScript& PointerScript::click_at(engine::Vec2 view_point) {
    add(Op::Click);
    // at_point makes play() aim at `from` and ignore the path, so no control has to exist there.
    steps_.back().at_point = true;
    steps_.back().from = steps_.back().to = view_point;
    return *this;
}
PointerScript& PointerScript::drag(engine::Vec2 from, engine::Vec2 to, int motions) {
    // At least one motion is kept, so that the pointer reaches the end point with the button held
    // before it is released there.
    add(Op::Drag, {}, std::max(1, motions));
    steps_.back().at_point = true;
    steps_.back().from = from;
    steps_.back().to = to;
    return *this;
}
PointerScript& PointerScript::back() {
    return add(Op::Back);
}
PointerScript& PointerScript::escape() {
    return add(Op::Escape);
}

PointerScript& PointerScript::type(std::string text) {
    return add(Op::Type, std::move(text));
}
PointerScript& PointerScript::key(char c) {
    add(Op::Key);
    // The character travels as a one-letter path, which play() reads back with at(0).
    steps_.back().path = std::string(1, c);
    return *this;
}
PointerScript& PointerScript::shot(std::string file) {
    return add(Op::Shot, std::move(file));
}
PointerScript& PointerScript::expect_shown(std::string path) {
    return add(Op::ExpectShown, std::move(path));
}
PointerScript& PointerScript::expect_hidden(std::string path) {
    return add(Op::ExpectHidden, std::move(path));
}
PointerScript& PointerScript::quit() {
    return add(Op::Quit);
}

// Reads the text line by line and turns each into one builder call. The first bad line ends the
// parse, and the steps gathered so far are dropped with it.
std::optional<PointerScript> PointerScript::parse(std::string_view text, std::string* error) {
    PointerScript script;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    // number is captured by reference, so the message carries the line being read at the time of
    // the call.
    const auto bad = [&](const std::string& why) -> std::optional<PointerScript> {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so that reported numbers match the text as
        // written.
        ++number;
        // The cut applies to the whole line before its words are read, so a '#' also ends the text
        // of a `type` step: "type a#b" types "a".
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string op;
        if (!(words >> op)) continue;
        std::string path;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int n = 0;
        const std::size_t before = script.steps_.size();
        if (op == "wait") {
            if (!(words >> n) || n < 0) return bad("wait wants a number of frames");
            script.wait(n);
        } else if (op == "wait-shown" || op == "wait-hidden") {
            if (!(words >> path)) return bad(op + " wants a node path");
            n = 600;
            // Skipping blanks runs into the end of the line when no limit is given, and n keeps
            // its 600. "wait-shown UI/A 30" gives 30, while "wait-shown UI/A x" and a negative
            // limit are errors.
            if (!(words >> std::ws).eof() && (!(words >> n) || n < 0))
                return bad(op + ": the frame limit is a number");
            op == "wait-shown" ? script.wait_shown(path, n) : script.wait_hidden(path, n);
        } else if (op == "click" || op == "expect-shown" || op == "expect-hidden") {
            if (!(words >> path)) return bad(op + " wants a node path");
            if (op == "click")
                script.click(path);
            else if (op == "expect-shown")
                script.expect_shown(path);
            else
                script.expect_hidden(path);
        } else if (op == "click-at") {
            if (!(words >> x1 >> y1)) return bad("click-at wants a view point X Y");
            script.click_at({x1, y1});
        } else if (op == "drag") {
            if (!(words >> x1 >> y1 >> x2 >> y2)) return bad("drag wants X1 Y1 X2 Y2");
            n = 8;
            // Optional as the frame limit above, but 0 is refused here.
            if (!(words >> std::ws).eof() && (!(words >> n) || n < 1))
                return bad("drag: the number of motions is a whole number from 1");
            script.drag({x1, y1}, {x2, y2}, n);
        } else if (op == "back") {
            script.back();
        } else if (op == "escape") {
            script.escape();
        } else if (op == "type") {
            std::string text;
            // Takes the rest of the line with its inner spaces, where >> would stop at the first
            // one. Blanks before the text and spaces after it are dropped.
            std::getline(words >> std::ws, text);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (text.empty()) return bad("type wants some text");
            script.type(text);
        } else if (op == "key") {
            std::string k;
            if (!(words >> k) || k.size() != 1 || !std::isalnum(static_cast<unsigned char>(k[0])))
                return bad("key wants one letter or digit");
            // SDL's key codes for letters are those of the lower-case characters, so "key A" and
            // "key a" press the same key.
            script.key(static_cast<char>(std::tolower(static_cast<unsigned char>(k[0]))));
        } else if (op == "shot") {
            if (!(words >> path)) return bad("shot wants a file name");
            script.shot(path);
        } else if (op == "quit") {
            script.quit();
        } else {
            return bad("unknown step '" + op + "'");
        }
        std::string extra;
        // Each step must use up its line. "wait 2.5" reads 2 as the number of frames and is then
        // refused for the ".5" left over.
        if (words.clear(), words >> extra) return bad("unexpected '" + extra + "'");
        // The builders know nothing of the text, so the line number is added afterwards to the
        // step this line has just appended; fail() reports it.
        if (script.steps_.size() > before) script.steps_.back().line = number;
    }
    return script;
}

// Only a Control has a rectangle to aim at, so a plain node at the path gives nullopt even when it
// is visible. The centre is found in view space first and then taken through the letterbox:
// position (100, 200) and size (300, 80) give (250, 240) in the view.
std::optional<engine::Vec2> PointerScript::window_point(WindowedGame& game,
                                                        const std::string& path) {
    auto* control = dynamic_cast<engine::Control*>(node_at(game, path));
    if (!control || !control->is_visible_in_tree()) return std::nullopt;
    const engine::Rect2 r = control->global_rect();
    return game.window().event_letterbox().view_to_window(r.position + r.size * 0.5f);
}

// Works for nodes of any type. A missing node counts as not shown, which is why the hidden checks
// also pass once a node is gone.
bool PointerScript::shown(WindowedGame& game, const std::string& path) {
    const engine::Node* n = node_at(game, path);
    return n && n->is_visible_in_tree();
}

void PointerScript::fail(const Step& step, const std::string& why) {
    // Must be built before next_ is moved below, since a step without a line is named by next_ +
    // 1.
    const std::string where =
        step.line ? "line " + std::to_string(step.line) : "step " + std::to_string(next_ + 1);
    failure_ = where + ": " + why;
    // Nothing more is played after this, but finished() becomes true as well. Success therefore
    // needs both finished() and !failed(), as run() tests.
    next_ = steps_.size();
}

// Called once a frame for the same step while it returns true, with phase_ telling how far it got.
// False means the step is over or has failed, and before_frame() tells the two apart with
// failed().
bool PointerScript::play(WindowedGame& game, const Step& s) {
    const platform::Letterbox& box = game.window().event_letterbox();
    switch (s.op) {
        case Op::Wait:
            // "wait 3" returns true in phases 0, 1 and 2; the fourth call returns false, so the
            // next step starts in that same frame. "wait 0" costs no frame.
            if (phase_ >= s.count) return false;
            ++phase_;
            return true;
        case Op::WaitShown:
        case Op::WaitHidden:
            // The state is tested before the limit, so a limit of 2 allows three looks, in phases
            // 0, 1 and 2, and a node that shows up at the last one still passes. A limit of 0 is a
            // single check.
            if (shown(game, s.path) == (s.op == Op::WaitShown)) return false;
            if (phase_ >= s.count) {
                fail(s, s.path + (s.op == Op::WaitShown ? " was not shown" : " was not hidden") +
                            " within " + std::to_string(s.count) + " frames");
                return false;
            }
            ++phase_;
            return true;
        case Op::Click: {
            // Phase 0, further down, presses; phase 1 releases one frame later; phase 2 ends the
            // step after the release had its own frame.
            if (phase_ == 1) {
                // Uses the stored press point instead of looking the control up again, since the
                // press may have moved, hidden or removed it.
                push_button(game, held_at_, false);  // the release, a frame after the press
                phase_ = 2;
                return true;
            }
            if (phase_ == 2) return false;
            // The target is worked out when the click starts, not when the script is built, so the
            // control only has to be visible by then.
            const std::optional<engine::Vec2> p =
                s.at_point ? std::optional<engine::Vec2>(box.view_to_window(s.from))
                           : window_point(game, s.path);
            if (!p) {
                fail(s, "no visible control " + s.path + " to click");
                return false;
            }
            push_motion(game, *p, false);
            push_button(game, *p, true);
            held_at_ = *p;
            phase_ = 1;
            return true;
        }
        case Op::Drag: {
            // Both ends are converted again each frame, so the drag follows a letterbox that
            // changes on the way.
            const engine::Vec2 from = box.view_to_window(s.from);
            const engine::Vec2 to = box.view_to_window(s.to);
            if (phase_ == 0) {
                push_motion(game, from, false);
                push_button(game, from, true);
            } else if (phase_ <= s.count) {
                // With count 4, phases 1 to 4 give t = 0.25, 0.5, 0.75 and 1, so the last motion
                // lands on the end point. Phase 5 releases there and phase 6 ends the step: six
                // frames in all, or ten for the default 8 motions.
                const float t = static_cast<float>(phase_) / static_cast<float>(s.count);
                push_motion(game, from + (to - from) * t, true);
            } else if (phase_ == s.count + 1) {
                push_button(game, to, false);
            } else {
                return false;
            }
            ++phase_;
            return true;
        }
        case Op::Back:
        case Op::Escape:
            // Phase 0 queues the key and gives up the frame; the second call only ends the step.
            // The game thus gets a frame to react before the next step looks at it. Type, Key,
            // Shot and Quit follow the same pattern.
            if (phase_ > 0) return false;
            push_key(game, s.op == Op::Back ? SDLK_AC_BACK : SDLK_ESCAPE);
            phase_ = 1;
            return true;
        case Op::Type:
            if (phase_ > 0) return false;
            push_text(game, s.path);
            phase_ = 1;
            return true;
        case Op::Key:
            if (phase_ > 0) return false;
            // For letters and digits SDL's key code equals the character's own code, so a cast is
            // enough.
            push_key(game, static_cast<SDL_Keycode>(s.path.at(0)));
            phase_ = 1;
            return true;
        case Op::Shot:
            if (phase_ > 0) return false;
            game.request_screenshot(s.path);
            phase_ = 1;
            return true;
        case Op::ExpectShown:
        case Op::ExpectHidden:
            // Checks return false either way and cost no frame, so several in a row judge the same
            // moment.
            if (shown(game, s.path) != (s.op == Op::ExpectShown))
                fail(s, s.path + (s.op == Op::ExpectShown ? " is not shown" : " is shown"));
            return false;
        case Op::Quit: {
            if (phase_ > 0) return false;
            SDL_Event ev{};
            ev.type = SDL_QUIT;
            SDL_PushEvent(&ev);
            // Stays at 1 while the game shuts down; game_ended() reads it to see that the request
            // was really sent.
            phase_ = 1;
            return true;
        }
    }
    return false;
}

// Runs as many steps as fit before one asks for a frame, so checks and the step after them share a
// frame. frames_ also counts calls made after the script is over.
void PointerScript::before_frame(WindowedGame& game) {
    ++frames_;
    while (next_ < steps_.size()) {
        if (play(game, steps_[next_])) return;
        if (failed()) return;
        ++next_;
        // play() relies on each step starting from phase 0.
        phase_ = 0;
    }
}

// phase_ > 0 proves that the quit event was pushed. A game that ends during an earlier step, or
// before the quit step was played, leaves the script unfinished.
void PointerScript::game_ended() {
    // A quit step, and whatever follows it, cannot run in a game that is over;
    // the step asked for exactly this ending.
    if (!finished() && steps_[next_].op == Op::Quit && phase_ > 0) next_ = steps_.size();
}

bool PointerScript::run(WindowedGame& game, int max_frames, double frame_seconds) {
    // The callback holds this script and the game by reference, so it is taken out again after the
    // loop, before run() returns.
    game.set_before_frame([this, &game] { before_frame(game); });
    bool ended = false;
    for (int i = 0; i < max_frames && !finished() && !ended; ++i)
        ended = !game.frame(frame_seconds);
    game.set_before_frame({});
    // Has to come before the test below, or a script ending in quit would be reported as cut short
    // by the very ending it asked for.
    if (ended) game_ended();
    if (!finished() && !failed())
        failure_ = ended
                       ? "the game ended before the script"
                       : "the script did not end within " + std::to_string(max_frames) + " frames";
    return finished() && !failed();
}

}  // namespace frontend
