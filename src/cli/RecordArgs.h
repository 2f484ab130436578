#pragma once

#include <optional>
#include <string>

#include "frontend/sdl/RaceRecorder.h"

namespace cli {

class Args;

// The race command's clip options: --record FILE [--size WxH] [--fps 30|60]
// [--laps L1-L2 | --finale], and the progress line a recording prints.
class RecordArgs {
public:
    // Takes the options from `args`: nullopt without --record (an error
    // then when another of them stands alone), else the clip; `error` is set
    // on a bad size, rate, span or file.
    static std::optional<frontend::ClipOptions> take(Args& args, std::string* error);
    // Why a clip cannot be written at `path`: no container of ours, no
    // folder to write it in; empty when it can.
    static std::string check_path(const std::string& path);
    // A progress report on stderr: a bar redrawn in place on a terminal
    // (each percent, and each second of clip), else a plain line at every
    // tenth. `last` is the caller's, -1 at first.
    static void print_progress(const frontend::RecordProgress& p, int fps, bool terminal,
                               long long* last);
};

}  // namespace cli
