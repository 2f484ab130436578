#include "game/ui/MarbleNames.h"

#include "engine/locale/Utf8.h"
#include "game/Catalogue.h"
#include "game/ui/ParticipantSelection.h"

namespace game {
namespace {

// The lower-case form of one code point of the cased scripts the names use.
char32_t lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    // Latin Extended-A pairs capital and small letters, capital first, except
    // for a run where the small letter comes second at an odd position.
    if (c >= 0x100 && c <= 0x137) return c | 1;
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

}  // namespace

std::string MarbleNames::folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = engine::Utf8::next(text, i);
        if (c == engine::Utf8::kReplacement && i - at == 1)
            out += text[at];  // a malformed byte is kept as it is
        else
            engine::Utf8::append(out, lower(c));
    }
    return out;
}

MarbleNames::MarbleNames(const Catalogue& catalogue, engine::Resources& resources) {
    for (std::size_t i = 0;
         i < catalogue.country_scene_files().size() && i < catalogue.country_names().size(); ++i) {
        const std::string& file = catalogue.country_scene_files()[i];
        names_[file.substr(0, file.find('.'))] = catalogue.country_names()[i];
    }
    ParticipantSelection::FolderLists names, codes;
    ParticipantSelection::add_subdivision_lists(catalogue, resources, names, codes);
    for (std::size_t f = 0; f < names.size() && f < codes.size(); ++f)
        for (std::size_t i = 0; i < names[f].second.size() && i < codes[f].second.size(); ++i)
            names_[codes[f].second[i]] = names[f].second[i];
}

const std::string& MarbleNames::of(const std::string& code) const {
    const auto it = names_.find(code);
    return it == names_.end() ? code : it->second;
}

}  // namespace game
