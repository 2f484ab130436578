/*
 * Splits text into lines and sorts each into either the accepted names or the notes, in input
 * order. A line passes through the checks one after another and the first that fails decides its
 * note, so no line gets two. holds_name_code reuses the same parser on a single name, which keeps
 * both in agreement on what a valid name is.
 */
#include "game/names/NameList.h"

#include <unordered_set>

#include "engine/locale/Utf8.h"
#include "game/names/NamedField.h"

namespace game {
namespace {

constexpr std::string_view kSpaces = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Returns a view into `s`, empty when it is all spaces. Only the ASCII characters of kSpaces are
// cut; a no-break space stays part of the name.
std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(kSpaces);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(kSpaces);
    return s.substr(b, e - b + 1);
}

// Well-formed UTF-8 without control characters (C0, DEL, C1).
bool readable(std::string_view s) {
    const std::u32string cps = engine::Utf8::decode(s);
    std::string again;
    for (char32_t cp : cps) {
        if (cp == engine::Utf8::kReplacement || cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            return false;
        engine::Utf8::append(again, cp);
    }
    // U+FFFD typed as such round-trips; a bad byte does not.
    return again == s;
}

std::string first_chars(std::string_view s, std::size_t n) {
    std::string out;
    std::size_t i = 0;
    // Counts code points, not bytes, so the cut never splits a multi-byte character.
    for (std::size_t k = 0; k < n && i < s.size(); ++k)
        engine::Utf8::append(out, engine::Utf8::next(s, i));
    return out;
}

}  // namespace

NameList NameList::parse(std::string_view text) {
    // Left in place, the mark would become part of the first name, which would then not match the
    // same name further down.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    NameList list;
    std::unordered_set<std::string> taken;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The loop ends once nothing is left, so "Ada\n" is one line, while "Ada\n\n" has an empty
        // second line that gets a note.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::string_view name = trimmed(raw);
        auto refuse = [&](Refusal why, std::string shown) {
            list.notes_.push_back({why, line, std::move(shown)});
        };
        if (name.empty()) {
            refuse(Refusal::Empty, {});
            continue;
        }
        // A tab inside a name is refused here, since trimming removes it only at the ends. The
        // note carries no name, so unreadable bytes are not passed on to the console.
        if (!readable(name)) {
            refuse(Refusal::BadText, {});
            continue;
        }
        if (engine::Utf8::decode(name).size() > kMaxNameChars) {
            refuse(Refusal::TooLong, first_chars(name, kMaxNameChars));
            continue;
        }
        // Only accepted names are in `taken`. This test precedes the limit, so in a full list a
        // repeat is still noted as Duplicate, while a new name is noted as TooMany each time it
        // appears.
        if (taken.contains(std::string(name))) {
            refuse(Refusal::Duplicate, std::string(name));
            continue;
        }
        if (list.names_.size() == kMaxNames) {
            refuse(Refusal::TooMany, std::string(name));
            continue;
        }
        taken.emplace(name);
        list.names_.emplace_back(name);
    }
    return list;
}

bool NameList::holds_name_code(std::string_view code) {
    if (!NamedField::is_name_code(code)) return false;
    const std::string_view name = code.substr(1);
    if (name.find('\n') != std::string_view::npos) return false;
    const NameList list = parse(name);
    // The name must come back unchanged: "~ Ada" fails because parsing would shorten " Ada" to
    // "Ada".
    return list.notes().empty() && list.names().size() == 1 && list.names().front() == name;
}

std::string NameList::to_text() const {
    std::string out;
    for (const auto& n : names_) out += n + "\n";
    return out;
}

// The 100 and 368 are spelled out in these texts and must change along with kMaxNameChars and
// kMaxNames.
std::string_view NameList::refusal_text(Refusal refusal) {
    switch (refusal) {
        case Refusal::Empty:
            return "empty, left out";
        case Refusal::Duplicate:
            return "already in the list, left out";
        case Refusal::TooLong:
            return "longer than 100 characters, left out";
        case Refusal::BadText:
            return "not readable text, left out";
        case Refusal::TooMany:
            return "past 368 names, left out";
    }
    return {};
}

std::vector<std::string> NameList::describe_notes() const {
    std::vector<std::string> out;
    for (const Note& n : notes_) {
        std::string line = "line " + std::to_string(n.line);
        if (!n.name.empty()) line += " (" + n.name + ")";
        out.push_back(line + ": " + std::string(refusal_text(n.refusal)));
    }
    return out;
}

}  // namespace game
