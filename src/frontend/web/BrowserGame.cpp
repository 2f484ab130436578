#include "frontend/web/BrowserGame.h"

#include "frontend/web/BrowserClipMaker.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

#include "frontend/sdl/PointerScript.h"
#include "frontend/sdl/WindowedGame.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/PersistentFolder.h"

// The browser side, in library.js.
extern "C" {
int quandrel_page_width();
int quandrel_page_height();
void quandrel_announce(void* game);
void quandrel_ended();
// Links the runtime pieces SDL's audio uses.
void quandrel_runtime_deps();
}

namespace frontend {

BrowserGame::BrowserGame(BrowserGameOptions options) : options_(std::move(options)) {}

BrowserGame::~BrowserGame() = default;

void BrowserGame::start() {
    quandrel_runtime_deps();
    data_ = std::make_unique<platform::PersistentFolder>(options_.data_dir);
    // 0 fps: the browser's animation frames; the loop never returns here.
    emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserGame*>(self)->frame(); }, this,
                                 0, 1);
    __builtin_unreachable();
}

bool BrowserGame::open() {
    WindowedGameOptions wo;
    wo.roots.assign(options_.roots.begin(), options_.roots.end());
    wo.data_dir = data_->path();
    wo.race = options_.race;
    wo.seed = options_.seed;
    wo.network = true;
    wo.back_quits = false;
    wo.clip_maker = std::make_shared<BrowserClipMaker>();
    wo.width = quandrel_page_width();
    wo.height = quandrel_page_height();
    game_ = std::make_unique<WindowedGame>(std::move(wo));
    if (!game_->open()) {
        std::fprintf(stderr, "quandrel: the game could not start (%d)\n", game_->result().rc);
        game_.reset();
        return false;
    }
    quandrel_announce(this);
    return true;
}

void BrowserGame::frame() {
    if (over_) return;
    if (!game_) {
        if (!data_->ready()) return;
        if (!open()) {
            over_ = true;
            emscripten_cancel_main_loop();
            return;
        }
        last_ms_ = emscripten_get_now();
    }
    const double start = emscripten_get_now();
    if (held_) {
        last_ms_ = start;
        return;
    }
    // What the last frame saved is stored before the game goes on (the lap
    // just started survives the tab closed now); the world waits meanwhile,
    // never longer than kMaxStoreWaitMs.
    if (data_->storing()) {
        if (store_wait_since_ms_ < 0) store_wait_since_ms_ = start;
        if (start - store_wait_since_ms_ < kMaxStoreWaitMs) {
            last_ms_ = start;
            return;
        }
    } else {
        store_wait_since_ms_ = -1;
    }
    const double elapsed = (start - last_ms_) / 1000.0;
    last_ms_ = start;
    if (!game_->frame(elapsed)) {
        // The seeded race is over (back never ends the page's game); the
        // page stays on its last frame and says so.
        over_ = true;
        quandrel_ended();
        emscripten_cancel_main_loop();
    }
    const double busy = emscripten_get_now() - start;
    ++frames_;
    busy_ms_ += busy;
    slowest_ms_ = std::max(slowest_ms_, busy);
}

void BrowserGame::set_held(bool held) {
    if (held && !held_ && game_) game_->pause_race();
    held_ = held;
}

}  // namespace frontend

namespace {

const engine::Node* node_at(frontend::WindowedGame& game, const char* path) {
    const engine::Node* scene = game.tree().current_scene();
    return scene ? scene->find(path) : nullptr;
}

}  // namespace

// What the page (and its tests) may ask of the game, given Module.quandrelGame.
extern "C" {

// Frames run, their total and slowest work time (ms) into out[0..2].
EMSCRIPTEN_KEEPALIVE void quandrel_frame_stats(const frontend::BrowserGame* page, double* out) {
    out[0] = static_cast<double>(page->frames());
    out[1] = page->busy_ms();
    out[2] = page->slowest_ms();
}

// Holds the game (on != 0) or lets it run again; see BrowserGame::set_held.
EMSCRIPTEN_KEEPALIVE void quandrel_hold(frontend::BrowserGame* page, int on) {
    page->set_held(on != 0);
}

// 1 when the node at `path` under the game scene is shown.
EMSCRIPTEN_KEEPALIVE int quandrel_shown(const frontend::BrowserGame* page, const char* path) {
    return page->game() && frontend::PointerScript::shown(*page->game(), path) ? 1 : 0;
}

// The rect of the shown control at `path` in page pixels from the canvas's
// corner (left, top, width, height) into box[0..3]; 0 when it is not shown.
EMSCRIPTEN_KEEPALIVE int quandrel_rect(const frontend::BrowserGame* page, const char* path,
                                       float* box) {
    frontend::WindowedGame* game = page->game();
    if (!game || !frontend::PointerScript::shown(*game, path)) return 0;
    const auto* control = dynamic_cast<const engine::Control*>(node_at(*game, path));
    if (!control) return 0;
    const engine::Rect2 r = control->global_rect();
    const platform::Letterbox& box_of_view = game->window().event_letterbox();
    const engine::Vec2 a = box_of_view.view_to_window(r.position);
    const engine::Vec2 b = box_of_view.view_to_window(r.position + r.size);
    box[0] = a.x;
    box[1] = a.y;
    box[2] = b.x - a.x;
    box[3] = b.y - a.y;
    return 1;
}

// The text of the label or button at `path`, or the name of the `index`-th
// child of the node at `path` when index >= 0; empty when there is none. The
// page frees it.
EMSCRIPTEN_KEEPALIVE char* quandrel_text(const frontend::BrowserGame* page, const char* path,
                                         int index) {
    std::string text;
    if (page->game()) {
        if (const engine::Node* node = node_at(*page->game(), path)) {
            if (index >= 0) {
                if (static_cast<std::size_t>(index) < node->child_count())
                    text = node->children()[static_cast<std::size_t>(index)]->name();
            } else if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
                text = label->text();
            } else if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
                text = button->text();
            }
        }
    }
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // extern "C"
