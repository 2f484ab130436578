/*
 * Passes clip requests to the page's script, which holds the recording state; status() translates
 * its number afresh on each call, and only the file name is kept here.
 */
#include "frontend/web/BrowserClipMaker.h"

extern "C" {
// src/platform/web/library.js
int quandrel_clip_begin();
int quandrel_clip_save(const char* name);
int quandrel_clip_state();
void quandrel_clip_cancel();
}

namespace frontend {

bool BrowserClipMaker::start(const game::ClipRequest& request) {
    // Refusing before file_ changes keeps status() naming the clip still under way.
    if (quandrel_clip_state() == 1) return false;  // a download on its way
    // Seed 42, lap 3 gives quandrel-42-lap3.webm; a finale ignores the lap number.
    file_ = "quandrel-" + std::to_string(request.seed) + "-" +
            (request.finale ? "finale" : "lap" + std::to_string(request.lap)) + ".webm";
    quandrel_clip_save(file_.c_str());
    return true;
}

game::ClipMaker::Status BrowserClipMaker::status() const {
    Status s;
    s.file = file_;
    switch (quandrel_clip_state()) {
        case 1:
            s.state = State::Working;
            // The state number carries no progress, so this stays at half until the state changes.
            s.fraction = 0.5;
            break;
        case 2:
            s.state = State::Saved;
            s.fraction = 1;
            break;
        case 3:
            s.state = State::Failed;
            s.error = "this browser cannot record the page";
            break;
        case 4:
            s.state = State::Cancelled;
            break;
        default:
            break;
    }
    return s;
}

void BrowserClipMaker::cancel() {
    quandrel_clip_cancel();
}

void BrowserClipMaker::part_began() {
    quandrel_clip_begin();
}

}  // namespace frontend
