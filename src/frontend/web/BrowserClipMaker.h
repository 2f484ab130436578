#pragma once

#include <string>

#include "game/ClipMaker.h"

namespace frontend {

// Clips in the browser: the page's canvas (and the game's sound, where the
// page plays it) recorded by the browser's MediaRecorder from the start of
// each lap and of the finale; "Save clip" ends the recording of the part
// and downloads it as a WebM file.
class BrowserClipMaker : public game::ClipMaker {
public:
    bool start(const game::ClipRequest& request) override;
    Status status() const override;
    void cancel() override;
    void part_began() override;

private:
    std::string file_;
};

}  // namespace frontend
