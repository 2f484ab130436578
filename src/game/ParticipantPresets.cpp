/*
 * Turns the packaged JSON into the menu lists and the full list, all or nothing. load() fetches
 * the text and parse() checks and copies it; the accessors then only read what parse() stored. A
 * rejected document yields an empty object, on which the index checks of the accessors fail for
 * every index.
 */
#include "game/ParticipantPresets.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace game {
namespace {

// A non-empty array of strings, or nullopt.
std::optional<std::vector<std::string>> read_codes(const nlohmann::json& j) {
    // One bad element rejects the whole array, so a caller never gets a shortened list.
    if (!j.is_array() || j.empty()) return std::nullopt;
    std::vector<std::string> codes;
    codes.reserve(j.size());
    for (const auto& c : j) {
        if (!c.is_string()) return std::nullopt;
        codes.push_back(c.get<std::string>());
    }
    return codes;
}

}  // namespace

ParticipantPresets ParticipantPresets::load(const engine::Resources& resources,
                                            std::string* error) {
    // The error text is written on failure only; after a success the caller's string still holds
    // whatever it held before.
    if (const auto text = resources.read_text(kPath)) return parse(*text, error);
    if (error) *error = std::string(kPath) + " is missing";
    return {};
}

ParticipantPresets ParticipantPresets::parse(std::string_view json, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::string(kPath) + ": " + std::move(why);
        return ParticipantPresets{};
    };
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
    // so fails the next check.
    const auto doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return fail("not a JSON object");
    const auto menu = doc.find("menu");
    if (menu == doc.end() || !menu->is_array() || menu->size() != kPresetCount)
        return fail("\"menu\" must hold " + std::to_string(kPresetCount) + " lists");
    ParticipantPresets out;
    for (const auto& entry : *menu) {
        // On an entry that is not an object, find() gives end(), so a stray number or string in
        // the menu ends in the failure below.
        const auto name = entry.find("name");
        const auto codes = entry.find("codes");
        std::optional<std::vector<std::string>> read;
        if (name != entry.end() && name->is_string() && codes != entry.end())
            read = read_codes(*codes);
        if (!read) return fail("a menu entry lacks a name or a list of codes");
        out.menu_.push_back({name->get<std::string>(), std::move(*read)});
    }
    const auto all = doc.find("all");
    auto full = all == doc.end() ? std::nullopt : read_codes(*all);
    if (!full) return fail("\"all\" is not a list of codes");
    out.all_ = std::move(*full);
    return out;
}

std::optional<ParticipantPresets::List> ParticipantPresets::preset(int index) const& {
    // With eight lists loaded, 7 is the last valid index and 8, the custom selection, gives
    // nullopt.
    if (index < 0 || index >= static_cast<int>(menu_.size())) return std::nullopt;
    return List(menu_[static_cast<std::size_t>(index)].codes);
}

std::string_view ParticipantPresets::preset_name(int index) const {
    if (index < 0 || index >= static_cast<int>(menu_.size())) return {};
    return menu_[static_cast<std::size_t>(index)].name;
}

std::vector<std::string> ParticipantPresets::preset_codes(int index) const {
    const auto list = preset(index);
    return list ? std::vector<std::string>(list->begin(), list->end()) : std::vector<std::string>{};
}

}  // namespace game
