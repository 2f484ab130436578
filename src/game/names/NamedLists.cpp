/*
 * Turns a field of named marbles into JSON text and back, and keeps such texts as files in the
 * data folder or at a path the caller gives. Saving and exporting both write what to_text gives;
 * loading and importing both read through read_small_file and hand JSON to from_text, which
 * accepts a text whole or not at all. Failures travel as a sentence in Loaded::problem or in the
 * WriteResult, and nothing is kept between calls.
 */
#include "game/names/NamedLists.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/locale/Utf8.h"
#include "engine/resources/Resources.h"
#include "engine/settings/AtomicFile.h"
#include "game/names/NameList.h"

namespace game {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kExtension = ".json";

// The bytes of a file no larger than a list can be, or nullopt.
std::optional<std::string> read_small_file(const fs::path& path, std::string& problem) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = "'" + path.string() + "' is not a file";
        return std::nullopt;
    }
    // The size is tested before a byte is read, so a huge file is not pulled into memory; exactly
    // kMaxFileBytes still passes.
    const auto size = fs::file_size(path, ec);
    if (ec || size > NamedLists::kMaxFileBytes) {
        problem = "'" + path.string() + "' is too large for a list of names";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // An empty file sets the fail bit of `all`, not of `in`, so it comes back as empty text and
    // the callers decide what that means.
    all << in.rdbuf();
    if (!in || in.bad()) {
        problem = "'" + path.string() + "' cannot be read";
        return std::nullopt;
    }
    return all.str();
}

fs::path list_path(const engine::Resources& resources, std::string_view list_name) {
    const std::string folder = resources.user_path(NamedLists::kFolder);
    if (folder.empty()) return {};
    return fs::path(folder) / (std::string(list_name) + std::string(kExtension));
}

}  // namespace

bool NamedLists::valid_list_name(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.front() == ' ' || name.back() == ' ')
        return false;
    // The length limit counts code points and not bytes: forty two-byte letters make 80 bytes and
    // still pass.
    const std::u32string cps = engine::Utf8::decode(name);
    if (cps.size() > kMaxListNameChars) return false;
    std::string again;
    for (char32_t c : cps) {
        if (c == engine::Utf8::kReplacement || c < 0x20 || (c >= 0x7F && c < 0xA0) || c == U'/' ||
            c == U'\\' || c == U':')
            return false;
        engine::Utf8::append(again, c);
    }
    // Encoding the decoded characters again must give the same bytes, which refuses a spelling
    // that decodes to acceptable characters but is not their regular UTF-8 form.
    return again == name;
}

std::string NamedLists::to_text(std::string_view list_name, const NamedField& field) {
    nlohmann::json marbles = nlohmann::json::array();
    for (const auto& e : field.entries()) {
        nlohmann::json m = {{"name", e.name}};
        // Empty marks and images get no key at all, and from_text reads a missing key as empty.
        if (!e.emoji.empty()) m["emoji"] = e.emoji;
        if (!e.image.empty()) m["image"] = e.image;
        marbles.push_back(std::move(m));
    }
    const nlohmann::json doc = {
        {"version", kVersion}, {"name", std::string(list_name)}, {"marbles", marbles}};
    // The library's default object type sorts its keys, so the file has marbles, name and version
    // in that order, whatever the order above.
    return doc.dump(2) + "\n";
}

NamedLists::Loaded NamedLists::from_text(std::string_view text) {
    Loaded out;
    if (text.size() > kMaxFileBytes) {
        out.problem = "too large for a list of names";
        return out;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.problem = "not a list of names (the file is damaged or of another kind)";
        return out;
    }
    const auto version = doc.find("version");
    // The integer test comes first, so a version written as 1.0 or "1" is refused just like a
    // wrong number.
    if (version == doc.end() || !version->is_number_integer() || *version != kVersion) {
        out.problem = "not a list of names of version " + std::to_string(kVersion);
        return out;
    }
    const auto marbles = doc.find("marbles");
    if (marbles == doc.end() || !marbles->is_array()) {
        out.problem = "it holds no marbles";
        return out;
    }
    std::vector<NamedField::Entry> entries;
    std::string names_text;
    if (marbles->size() > NameList::kMaxNames) {
        out.problem = "past " + std::to_string(NameList::kMaxNames) + " names";
        return out;
    }
    for (std::size_t i = 0; i < marbles->size(); ++i) {
        const auto& m = (*marbles)[i];
        const auto name = m.is_object() ? m.find("name") : m.end();
        if (!m.is_object() || name == m.end() || !name->is_string()) {
            out.problem = "marble " + std::to_string(i + 1) + " has no name";
            return out;
        }
        NamedField::Entry e{name->get<std::string>(), {}, {}};
        // A line break inside a name would make two lines of names_text, and the later line
        // numbers and indices would stop matching their marbles.
        if (e.name.find('\n') != std::string::npos) {
            out.problem = "marble " + std::to_string(i + 1) + " has a name of more than one line";
            return out;
        }
        // A mark or image the game cannot draw is left out: the initials stand.
        if (auto emoji = m.find("emoji"); emoji != m.end() && emoji->is_string() &&
                                          NamedField::known_emoji(emoji->get<std::string>()))
            e.emoji = emoji->get<std::string>();
        // Just the type is checked here. Whether the picture loads shows in NamedMarbles::dress,
        // which falls back to the mark.
        if (auto image = m.find("image"); image != m.end() && image->is_string())
            e.image = image->get<std::string>();
        names_text += e.name + "\n";
        entries.push_back(std::move(e));
    }
    // The names obey the rules of a typed list, whole: a file that breaks
    // them was not written by the game.
    const NameList check = NameList::parse(names_text);
    if (!check.notes().empty()) {
        const auto& note = check.notes().front();
        out.problem = "marble " + std::to_string(note.line) + ": " +
                      std::string(NameList::refusal_text(note.refusal));
        return out;
    }
    // The parsed names are compared one by one with the stored ones, so a name that the parser
    // changed is refused and not silently altered.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (check.names()[i] != entries[i].name) {
            out.problem = "marble " + std::to_string(i + 1) + " has spaces around its name";
            return out;
        }
    }
    // The field is set at this point and nowhere earlier, so the refusals above return a problem
    // with no field.
    out.field = NamedField(std::move(entries));
    return out;
}

std::vector<std::string> NamedLists::saved(const engine::Resources& resources) {
    std::vector<std::string> out;
    const std::string folder = resources.user_path(kFolder);
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return out;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(kExtension)) continue;
        // `Friends.json` has 12 characters and loses 5, leaving `Friends`. A file called just
        // `.json` leaves an empty name, which valid_list_name refuses, so a listed name passes the
        // same check in load.
        const std::string name = file.substr(0, file.size() - kExtension.size());
        if (valid_list_name(name)) out.push_back(name);
    }
    // A directory is walked in no fixed order. The sort compares bytes, so capitals come before
    // small letters.
    std::sort(out.begin(), out.end());
    return out;
}

engine::WriteResult NamedLists::save(const engine::Resources& resources, std::string_view list_name,
                                     const NamedField& field) {
    // The check must precede list_path, which joins the name into a path as it stands.
    if (!valid_list_name(list_name))
        return engine::WriteResult::failed("'" + std::string(list_name) + "' cannot name a list");
    const fs::path path = list_path(resources, list_name);
    if (path.empty()) return engine::WriteResult::failed("there is no data folder");
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return engine::WriteResult::failed("cannot create '" + path.parent_path().string() +
                                           "': " + ec.message());
    return engine::AtomicFile::write(path.string(), to_text(list_name, field));
}

NamedLists::Loaded NamedLists::load(const engine::Resources& resources,
                                    std::string_view list_name) {
    Loaded out;
    if (!valid_list_name(list_name)) {
        out.problem = "'" + std::string(list_name) + "' cannot name a list";
        return out;
    }
    const fs::path path = list_path(resources, list_name);
    if (path.empty()) {
        out.problem = "there is no data folder";
        return out;
    }
    const auto text = read_small_file(path, out.problem);
    if (!text) return out;
    out = from_text(*text);
    if (!out.problem.empty()) out.problem = "'" + path.string() + "': " + out.problem;
    return out;
}

engine::WriteResult NamedLists::export_to(const std::string& path, std::string_view list_name,
                                          const NamedField& field) {
    return engine::AtomicFile::write(path, to_text(list_name, field));
}

NamedLists::Loaded NamedLists::import_from(const std::string& path) {
    Loaded out;
    const auto text = read_small_file(path, out.problem);
    if (!text) return out;
    // The first character that is not blank decides the format. A damaged JSON file therefore gets
    // from_text's reason and is not read as a list of odd names.
    const auto first = text->find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (*text)[first] == '{') {
        out = from_text(*text);
        if (!out.problem.empty()) out.problem = "'" + path + "': " + out.problem;
        return out;
    }
    // Plain text: one name a line, the lines left out noted as a typed list's.
    const NameList list = NameList::parse(*text);
    if (list.names().empty()) {
        out.problem = "'" + path + "' holds no name";
        return out;
    }
    // Unlike in from_text, a refused line does not fail the import: the good names are kept and
    // the rest described in the notes.
    out.field = NamedField::of_names(list.names());
    out.notes = list.describe_notes();
    return out;
}

}  // namespace game
