/*
 * Splits a comma-separated text and expands its words in place: the word for the full list is
 * tried first, then a folder of scenes, then a plain code. The order of the words is kept, and a
 * code named twice appears twice.
 */
#include "cli/MarbleList.h"

#include <algorithm>
#include <sstream>

#include "engine/resources/Resources.h"
#include "game/ParticipantPresets.h"

namespace cli {

std::vector<std::string> marble_list(const engine::Resources& res, const std::string& text,
                                     const game::ParticipantPresets& presets) {
    std::vector<std::string> codes;
    std::stringstream in(text);
    std::string code;
    while (std::getline(in, code, ',')) {
        if (code.empty()) continue;
        if (code == "all") {
            codes.insert(codes.end(), presets.all_isos().begin(), presets.all_isos().end());
            continue;
        }
        const std::string folder = "scenes/states/" + code;
        if (res.is_dir(folder)) {
            std::vector<std::string> files = res.list_dir(folder);
            std::sort(files.begin(), files.end());
            // The suffix .scene has six characters, so US-CA.scene gives US-CA; files with another
            // ending are skipped.
            for (const auto& f : files)
                if (f.ends_with(".scene")) codes.push_back(f.substr(0, f.size() - 6));
            continue;
        }
        // The word is passed on unchecked, so a code that matches nothing must be dealt with by
        // the caller.
        codes.push_back(code);
    }
    return codes;
}

}  // namespace cli
