/*
 * Reads the clip options of a recording from the command line, checks them and reports progress
 * while the clip is made. Options are taken first and judged afterwards, in a fixed order that
 * ends with the file itself, and the first problem found is the one reported. A result of nullopt
 * has two meanings, so the caller has to look at the error text to tell "no recording wanted" from
 * "bad options".
 */
#include "cli/RecordArgs.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli/Args.h"
#include "platform/video/VideoEncoder.h"

namespace cli {
namespace {

struct ClipSize {
    const char* name;
    int width;
    int height;
};
constexpr ClipSize kSizes[] = {
    {"1280x720", 1280, 720}, {"1920x1080", 1920, 1080}, {"1080x1920", 1080, 1920}};

// "L1-L2" or "L", laps from 1; false when it is neither.
bool parse_laps(const std::string& text, int* first, int* last) {
    // The trailing %c catches leftovers: "3-5" fills exactly two fields, while "3-5x" fills three
    // and then fails the single-lap form as well. "4" fails the first form, passes the second and
    // gives laps 4 to 4.
    int a = 0, b = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%d%c", &a, &b, &tail) == 2) {
    } else if (std::sscanf(text.c_str(), "%d%c", &a, &tail) == 1) {
        b = a;
    } else {
        return false;
    }
    // %d also accepts leading blanks and a plus sign, so the character check turns away " 3" and
    // "+3". The outputs are written only once all checks have passed.
    if (a < 1 || b < a || text.find_first_not_of("0123456789-") != std::string::npos) return false;
    *first = a;
    *last = b;
    return true;
}

// The cores this process may run on (taskset narrows them): one drawing
// process each.
int cores_to_run_on() {
#ifdef __linux__
    // When the affinity call fails, or on another platform, the answer is one core. The clamp to
    // 64 matches the upper limit of --record-jobs.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::clamp(CPU_COUNT(&cores), 1, 64);
#endif
    return 1;
}

}  // namespace

std::string RecordArgs::check_path(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string ext = file.extension().string();
    if (ext != ".webm" && ext != ".mp4")
        return "--record wants a .webm or .mp4 file, not '" + path + "'";
    if (!platform::can_encode(file))
        return "--record: this build cannot encode " + ext + " clips" +
               (ext != ".webm" && platform::can_encode("clip.webm") ? " (use .webm)" : "");
    std::error_code ec;
    if (fs::is_directory(file, ec)) return "--record '" + path + "' is a folder";
    // A bare name such as "clip.webm" has an empty parent path, which stands for the current
    // folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec))
        return "--record: the folder '" + folder.string() + "' does not exist";
    if (::access(folder.c_str(), W_OK) != 0)
        return "--record: the folder '" + folder.string() + "' cannot be written";
    return {};
}

std::optional<frontend::ClipOptions> RecordArgs::take(Args& args, std::string* error) {
    // Every option is taken before --record is looked at, so that one given without it can be
    // reported instead of being passed over.
    const auto record = args.take("--record");
    const auto size = args.take("--size");
    const auto fps = args.take_int("--fps", 1, 1000);
    const auto laps = args.take("--laps");
    const bool finale = args.take_flag("--finale");
    const auto jobs = args.take_int("--record-jobs", 1, 64);
    if (!record) {
        if (size || fps || laps || finale || jobs)
            *error = "--size, --fps, --laps, --finale and --record-jobs need --record";
        return std::nullopt;
    }
    frontend::ClipOptions clip;
    clip.path = *record;
    clip.workers = jobs ? static_cast<int>(*jobs) : cores_to_run_on();
    if (size) {
        const ClipSize* found = nullptr;
        for (const ClipSize& s : kSizes)
            if (*size == s.name) found = &s;
        if (!found) {
            *error = "--size wants 1280x720, 1920x1080 or 1080x1920, not '" + *size + "'";
            return std::nullopt;
        }
        clip.width = found->width;
        clip.height = found->height;
    }
    if (fps) {
        if (*fps != 30 && *fps != 60) {
            *error = "--fps wants 30 or 60, not " + std::to_string(*fps);
            return std::nullopt;
        }
        clip.fps = static_cast<int>(*fps);
    }
    if (laps && finale) {
        *error = "give either --laps or --finale, not both";
        return std::nullopt;
    }
    if (laps) {
        if (!parse_laps(*laps, &clip.first_lap, &clip.last_lap)) {
            *error = "--laps wants L1-L2 or L (laps from 1), not '" + *laps + "'";
            return std::nullopt;
        }
        clip.span = frontend::ClipOptions::Span::Laps;
    }
    if (finale) clip.span = frontend::ClipOptions::Span::Finale;
    // The file system is consulted last, after the options themselves have been found sound.
    if (std::string problem = check_path(*record); !problem.empty()) {
        *error = problem;
        return std::nullopt;
    }
    return clip;
}

void RecordArgs::print_progress(const frontend::RecordProgress& p, int fps, bool terminal,
                                long long* last) {
    // The mark changes exactly when a new report is due. On a terminal at 30 fps, 42% and 95
    // frames give 42000003, so either a new percent or a new second changes it; elsewhere 42%
    // gives 4. The max keeps a zero fps from dividing by zero.
    const int percent = static_cast<int>(p.fraction * 100.0);
    const long long mark =
        terminal ? percent * 1000000LL + p.frames / std::max(fps, 1) : percent / 10;
    if (mark == *last) return;
    *last = mark;
    char where[64];
    if (p.finale)
        std::snprintf(where, sizeof where, "finale");
    else
        std::snprintf(where, sizeof where, "lap %d of %d", p.lap, p.planned_laps);
    if (terminal) {
        constexpr int kWidth = 30;
        // At 42% this is 42 * 30 / 100 = 12, so twelve hashes and eighteen dots are cut from the
        // two full-length strings.
        const int filled = percent * kWidth / 100;
        // The carriage return goes back to the start of the line without ending it, and the
        // trailing blanks cover the remains of a slightly longer earlier text. With no newline
        // written, the flush follows at once.
        std::fprintf(stderr, "\rrecording [%.*s%.*s] %3d%% %s, %lld frames   ", filled,
                     "##############################", kWidth - filled,
                     "..............................", percent, where,
                     static_cast<long long>(p.frames));
        std::fflush(stderr);
        return;
    }
    std::fprintf(stderr, "recording: %d%% (%s, %lld frames)\n", percent, where,
                 static_cast<long long>(p.frames));
}

}  // namespace cli
