/*
 * Keeps sections of key=value pairs, each value a JSON literal on one line, and moves them between
 * memory and disk. Sections and entries stand in vectors, which keep their order for to_text(),
 * while maps beside them give each name's position; both sides must change together. parse() skips
 * and counts the lines it cannot use, and the setters refuse what parse() could not read back.
 * update() is the path for a change on disk: lock, load, change, save, with an unreadable file
 * first renamed to a set-aside name.
 */
#include "engine/settings/ConfigFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/settings/AtomicFile.h"
#include "engine/settings/FolderLock.h"

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Strips spaces and tabs only; a string of nothing else becomes empty.
std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(kSpace);
    return s.substr(b, e - b + 1);
}

// The cast matters where char is signed: without it, UTF-8 bytes from 0x80 up would be negative
// and count as control characters.
bool has_control_char(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

// Whether the brackets of a JSON literal nest deeper than `limit`, counted
// on the text before anything is built (strings are stepped over).
bool nests_deeper_than(std::string_view literal, int limit) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        const char c = literal[i];
        if (in_string) {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[1]]" passes and "[[[1]]]" stops at its third bracket. Whether
            // brackets pair up is left to the JSON parser.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// A discarded value is the result of a failed parse, and infinities and NaN have no JSON form, so
// neither can be stored.
bool storable_at(const Variant& v, int depth) {
    if (v.is_discarded()) return false;
    if (v.is_number_float()) return std::isfinite(v.get<double>());
    if (!v.is_structured()) return true;
    // The outermost container is checked at depth 0, so exactly kMaxNesting levels are allowed,
    // the same bound nests_deeper_than() sets on text.
    if (depth >= ConfigFile::kMaxNesting) return false;
    for (const auto& element : v)
        if (!storable_at(element, depth + 1)) return false;
    return true;
}

// The next line of `text` (without its end), which is advanced past it. A
// line ends at LF, CRLF or a lone CR.
std::string_view next_line(std::string_view& text) {
    const auto end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        const std::string_view line = text;
        text = {};
        return line;
    }
    const std::string_view line = text.substr(0, end);
    // In "a\r\nb" the end is at 1 and three characters go, leaving "b". The size test keeps a CR
    // at the very end from reading past the text.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
    return line;
}

}  // namespace

// ---- Sections.

const Variant* ConfigFile::Section::find(std::string_view key) const {
    // The pointer leads into the vector and holds only until the section's entries change.
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
}

void ConfigFile::Section::set(std::string_view key, Variant value) {
    if (const auto it = index.find(key); it != index.end()) {
        // Replacing in place keeps the key's position, and so its line in the saved file.
        entries[it->second].second = std::move(value);
        return;
    }
    // The size before the append is the position the new entry will get.
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::move(value));
}

void ConfigFile::Section::erase(std::string_view key) {
    const auto it = index.find(key);
    if (it == index.end()) return;
    const std::size_t at = it->second;
    index.erase(it);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the erased one moved down by one: after erasing position 1 of 3, the entry at
    // 2 is found at 1.
    for (auto& [name, i] : index)
        if (i > at) --i;
}

const ConfigFile::Section* ConfigFile::find_section(std::string_view name) const {
    const auto it = section_index_.find(name);
    return it == section_index_.end() ? nullptr : &sections_[it->second];
}

// Creates the section when it is absent. The reference holds only until a section is added or
// erased, since the vector may move its elements.
ConfigFile::Section& ConfigFile::section(std::string_view name) {
    if (const auto it = section_index_.find(name); it != section_index_.end())
        return sections_[it->second];
    section_index_.emplace(std::string(name), sections_.size());
    sections_.push_back(Section{std::string(name), {}, {}});
    return sections_.back();
}

// ---- Names and values.

bool ConfigFile::valid_section_name(std::string_view name) {
    // The parser trims names, so one with outer blanks would come back different.
    return !name.empty() && trim(name) == name && !has_control_char(name) &&
           name.find(']') == std::string_view::npos;
}

bool ConfigFile::valid_key(std::string_view key) {
    if (key.empty() || trim(key) != key || has_control_char(key)) return false;
    // The parser splits a line at its first '=', so a key holding one would be cut short.
    if (key.find('=') != std::string_view::npos) return false;
    const char first = key.front();
    // A key that starts with one of these would be read back as a header or a comment.
    return first != '[' && first != ';' && first != '#';
}

bool ConfigFile::storable(const Variant& value) {
    return storable_at(value, 0);
}

// ---- Reading and writing.

bool ConfigFile::load(const std::string& path) {
    // Cleared before the checks, so a failed load leaves an empty store rather than the earlier
    // content.
    clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not the bad bit here, and so loads as an empty
    // store.
    if (in.bad()) return false;
    parse(text.str());
    return true;
}

void ConfigFile::parse(std::string_view text) {
    clear();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Keys under a header that cannot be read are dropped rather than filed
    // under the section before it. Sections are held by index: adding one
    // may move the others.
    constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
    std::size_t current = kNoSection;
    while (!text.empty()) {
        const std::string_view line = trim(next_line(text));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;

        if (line.front() == '[') {
            current = kNoSection;
            // A line with both brackets has at least two characters, so the length cannot wrap
            // below zero. "[ audio ]" names "audio"; without the closing bracket the name is empty
            // and is refused.
            const std::string_view name =
                line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view{};
            if (!valid_section_name(name)) {
                ++skipped_lines_;
                continue;
            }
            // A header that appears again leads to the existing section, so the keys of both
            // blocks end up together.
            section(name);
            current = section_index_.find(name)->second;
            continue;
        }

        const auto eq = line.find('=');
        // A line without '=' gets an empty key and is skipped below, before `eq` is used to cut
        // out the value.
        const std::string_view key = eq == std::string_view::npos ? "" : trim(line.substr(0, eq));
        if (current == kNoSection || !valid_key(key)) {
            ++skipped_lines_;
            continue;
        }
        // Only the first '=' separates, so in url="a=b" the value is the whole string "a=b".
        const std::string_view literal = line.substr(eq + 1);
        if (nests_deeper_than(literal, kMaxNesting)) {
            ++skipped_lines_;
            continue;
        }
        // With exceptions off, malformed JSON comes back as a discarded value, which storable()
        // refuses.
        Variant value = Variant::parse(literal, nullptr, /*allow_exceptions=*/false);
        if (!storable(value)) {
            ++skipped_lines_;
            continue;
        }
        // When a key is repeated, the last readable value wins and stays in the first one's place.
        sections_[current].set(key, std::move(value));
    }
}

// Builds the text from the store alone, so comments and skipped lines of a loaded file are gone
// after a save. The compact JSON form escapes line breaks inside strings, which keeps each value
// on its own line.
std::string ConfigFile::to_text() const {
    std::string out;
    bool first = true;
    for (const Section& s : sections_) {
        if (!first) out += '\n';
        first = false;
        out += '[';
        out += s.name;
        out += "]\n";
        for (const auto& [key, value] : s.entries) {
            out += key;
            out += '=';
            // Invalid UTF-8 in a string is replaced rather than thrown on.
            out += value.dump(-1, ' ', false, Variant::error_handler_t::replace);
            out += '\n';
        }
    }
    return out;
}

// Takes no lock itself; update() holds one around the whole load and save.
WriteResult ConfigFile::save(const std::string& path) const {
    return AtomicFile::write(path, to_text());
}

// ---- Keys.

std::optional<Variant> ConfigFile::get_value(std::string_view section, std::string_view key) const {
    const Section* s = find_section(section);
    const Variant* v = s ? s->find(key) : nullptr;
    if (!v) return std::nullopt;
    // A copy, which later changes to the store do not touch.
    return *v;
}

Variant ConfigFile::get_value(std::string_view section, std::string_view key,
                              Variant fallback) const {
    auto v = get_value(section, key);
    // A stored JSON null counts as found, so the fallback is not used for it.
    return v ? std::move(*v) : std::move(fallback);
}

bool ConfigFile::set_value(std::string_view section_name, std::string_view key, Variant value) {
    // All checks come before section(), so that a refused value does not leave a new empty section
    // behind.
    if (!valid_section_name(section_name) || !valid_key(key) || !storable(value)) return false;
    section(section_name).set(key, std::move(value));
    return true;
}

bool ConfigFile::has_section(std::string_view section) const {
    return find_section(section) != nullptr;
}

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
    const Section* s = find_section(section);
    return s && s->find(key);
}

std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> out;
    out.reserve(sections_.size());
    for (const Section& s : sections_) out.push_back(s.name);
    return out;
}

std::vector<std::string> ConfigFile::section_keys(std::string_view section) const {
    std::vector<std::string> out;
    const Section* s = find_section(section);
    // A missing section gives the same empty list as a section without keys.
    if (!s) return out;
    out.reserve(s->entries.size());
    for (const auto& [key, value] : s->entries) out.push_back(key);
    return out;
}

// The section stays even when its last key goes, and is still written as a bare header.
void ConfigFile::erase_section_key(std::string_view section, std::string_view key) {
    if (const auto it = section_index_.find(section); it != section_index_.end())
        sections_[it->second].erase(key);
}

void ConfigFile::erase_section(std::string_view section) {
    const auto it = section_index_.find(section);
    if (it == section_index_.end()) return;
    // Copied out first, because erasing the map entry invalidates `it`.
    const std::size_t at = it->second;
    section_index_.erase(it);
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(at));
    // Sections behind the erased one moved down by one, so their positions follow.
    for (auto& [name, i] : section_index_)
        if (i > at) --i;
}

void ConfigFile::clear() {
    sections_.clear();
    section_index_.clear();
    skipped_lines_ = 0;
}

WriteResult ConfigFile::update(const std::string& path,
                               const std::function<bool(ConfigFile&)>& change) {
    if (path.empty()) return WriteResult::failed("no file named to write");
    // Held until the function returns, so that load, change and save form one step for other
    // writers that take this lock.
    const FolderLock lock(path);
    if (!lock.locked()) return WriteResult::failed(lock.problem());
    ConfigFile store;
    std::error_code ec;
    // symlink_status() looks at the link itself, while the exists() below follows it. A dangling
    // link is thus present but has nothing to set aside, and the save creates the file it names.
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (!store.load(path) && present && std::filesystem::exists(path, ec) && !set_aside(path))
        return WriteResult::failed("cannot move the unreadable '" + path + "' aside");
    // When `change` returns false nothing is saved and the result is still a success; an
    // unreadable file has already been moved by then.
    if (!change(store)) return WriteResult::done();
    return store.save(path);
}

WriteResult ConfigFile::write_keys(const std::string& path,
                                   const std::vector<std::pair<std::string, Variant>>& values,
                                   std::string_view section) {
    return update(path, [&](ConfigFile& store) {
        // A pair that set_value() refuses is left out, and the others are still written.
        for (const auto& [key, value] : values) store.set_value(section, key, value);
        return true;
    });
}

namespace {

// Number 0 has the bare suffix and later ones add their number, so n = 2 ends in ".2".
std::string set_aside_name(const std::string& target, int n) {
    std::string name = target;
    name.append(ConfigFile::kSetAsideSuffix);
    if (n > 0) {
        name.push_back('.');
        name.append(std::to_string(n));
    }
    return name;
}

// When the file was set aside (a rename changes its status time).
std::optional<std::int64_t> set_aside_time(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return std::nullopt;
    // Seconds and nanoseconds become one number for comparing: 2 s and 5 ns give 2000000005.
    return std::int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

// rename() that fails with EEXIST rather than replace a file.
bool rename_no_replace(const std::string& from, const std::string& to) {
#if defined(RENAME_NOREPLACE) && !defined(__EMSCRIPTEN__)
    // Check and rename are one step in the kernel here.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL) return false;  // EINVAL: the file system cannot; the check below can
#endif
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        // Set by hand so that rename_aside() sees the same error from both branches and tries the
        // next number.
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Renames `from` to the first free set-aside name of `target`, never over
// an existing one; when all are taken, the oldest is removed for it.
bool rename_aside(const std::string& from, const std::string& target) {
    // The second round exists to take the name that the first one freed by removing the oldest
    // file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int n = 0; n < ConfigFile::kMaxSetAside; ++n) {
            const std::string name = set_aside_name(target, n);
            if (rename_no_replace(from, name)) return true;
            // Any error but a taken name would not be cured by another number.
            if (errno != EEXIST) return false;
        }
        int oldest = 0;
        std::optional<std::int64_t> oldest_time;
        for (int n = 0; n < ConfigFile::kMaxSetAside; ++n) {
            const auto t = set_aside_time(set_aside_name(target, n));
            // A name whose time cannot be read is passed over, and on equal times the lower number
            // is kept as the oldest.
            if (t && (!oldest_time || *t < *oldest_time)) {
                oldest = n;
                oldest_time = t;
            }
        }
        std::error_code ec;
        std::filesystem::remove_all(set_aside_name(target, oldest), ec);
        if (ec) return false;
    }
    return false;
}

}  // namespace

bool ConfigFile::set_aside(const std::string& path) {
    // With the link resolved, the real file is renamed and the link stays, so a later save through
    // it creates the file anew.
    const std::string target = AtomicFile::resolved(path);
    return rename_aside(target, target);
}

// Leaves the original where it is, unlike set_aside(). The copy lies beside the target, so the
// final rename stays within one folder.
bool ConfigFile::set_aside_copy(const std::string& path) {
    const std::string target = AtomicFile::resolved(path);
    std::ifstream in(target, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return false;
    // Written whole under a temporary name first, then moved to its name.
    const std::string copy = AtomicFile::write_temporary(target, bytes.str());
    if (copy.empty()) return false;
    if (rename_aside(copy, target)) return true;
    ::unlink(copy.c_str());
    return false;
}

}  // namespace engine
