#include "engine/settings/ConfigFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/settings/AtomicFile.h"

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t";

std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(kSpace);
    return s.substr(b, e - b + 1);
}

bool has_control_char(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

bool ConfigFile::valid_section_name(std::string_view name) {
    return !name.empty() && trim(name) == name && !has_control_char(name) &&
           name.find(']') == std::string_view::npos;
}

bool ConfigFile::valid_key(std::string_view key) {
    if (key.empty() || trim(key) != key || has_control_char(key)) return false;
    if (key.find('=') != std::string_view::npos) return false;
    const char first = key.front();
    return first != '[' && first != ';' && first != '#';
}

bool ConfigFile::load(const std::string& path) {
    clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    parse(text.str());
    return true;
}

void ConfigFile::parse(std::string_view text) {
    clear();
    // Keys under a header that cannot be read are dropped rather than filed
    // under the section before it.
    Variant* section = nullptr;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        line = trim(line);
        if (!line.empty() && line.back() == '\r') line = trim(line.substr(0, line.size() - 1));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;

        if (line.front() == '[') {
            section = nullptr;
            if (line.back() != ']') continue;
            const std::string_view name = trim(line.substr(1, line.size() - 2));
            if (!valid_section_name(name)) continue;
            section = &data_[std::string(name)];
            if (!section->is_object()) *section = Variant::object();
            continue;
        }

        if (!section) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, eq));
        if (!valid_key(key)) continue;
        Variant value = Variant::parse(line.substr(eq + 1), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) continue;
        (*section)[std::string(key)] = std::move(value);
    }
}

std::string ConfigFile::to_text() const {
    std::string out;
    bool first = true;
    for (const auto& [name, keys] : data_.items()) {
        if (!first) out += '\n';
        first = false;
        out += '[';
        out += name;
        out += "]\n";
        for (const auto& [key, value] : keys.items()) {
            out += key;
            out += '=';
            // Invalid UTF-8 in a string is replaced rather than thrown on.
            out += value.dump(-1, ' ', false, Variant::error_handler_t::replace);
            out += '\n';
        }
    }
    return out;
}

bool ConfigFile::save(const std::string& path) const {
    return AtomicFile::write(path, to_text());
}

std::optional<Variant> ConfigFile::get_value(std::string_view section, std::string_view key) const {
    const auto s = data_.find(section);
    if (s == data_.end()) return std::nullopt;
    const auto k = s->find(key);
    if (k == s->end()) return std::nullopt;
    return *k;
}

Variant ConfigFile::get_value(std::string_view section, std::string_view key,
                              Variant fallback) const {
    auto v = get_value(section, key);
    return v ? std::move(*v) : std::move(fallback);
}

bool ConfigFile::set_value(std::string_view section, std::string_view key, Variant value) {
    if (!valid_section_name(section) || !valid_key(key) || value.is_discarded()) return false;
    Variant& s = data_[std::string(section)];
    if (!s.is_object()) s = Variant::object();
    s[std::string(key)] = std::move(value);
    return true;
}

bool ConfigFile::has_section(std::string_view section) const {
    return data_.find(section) != data_.end();
}

bool ConfigFile::has_section_key(std::string_view section, std::string_view key) const {
    const auto s = data_.find(section);
    return s != data_.end() && s->find(key) != s->end();
}

std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> out;
    for (const auto& [name, keys] : data_.items()) out.push_back(name);
    return out;
}

std::vector<std::string> ConfigFile::section_keys(std::string_view section) const {
    std::vector<std::string> out;
    const auto s = data_.find(section);
    if (s == data_.end()) return out;
    for (const auto& [key, value] : s->items()) out.push_back(key);
    return out;
}

void ConfigFile::erase_section_key(std::string_view section, std::string_view key) {
    const auto s = data_.find(section);
    if (s != data_.end()) s->erase(std::string(key));
}

void ConfigFile::erase_section(std::string_view section) {
    data_.erase(std::string(section));
}

bool ConfigFile::write_keys(const std::string& path,
                            const std::vector<std::pair<std::string, Variant>>& values,
                            std::string_view section) {
    ConfigFile store;
    store.load(path);
    for (const auto& [key, value] : values) store.set_value(section, key, value);
    return store.save(path);
}

}  // namespace engine
