#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace game {

// The marbles a list of names races as: one entry a name, in list order,
// each with the look it is drawn with. A name's marble code is the name
// behind kCodePrefix, a character no flag's code holds (those are capitals,
// digits and '-'), so the race, the saved race, the history and the
// statistics key on it as on a flag's and the two never meet.
class NamedField {
public:
    static constexpr char kCodePrefix = '~';
    // Marks the player may give a marble instead of its initials: symbols
    // the game's fonts draw.
    static constexpr std::string_view kEmoji[] = {
        "\u2605", "\u2665", "\u263A", "\u2600", "\u2602", "\u2603", "\u266A", "\u2708",
        "\u26BD", "\u2618", "\u2744", "\u2764", "\u2714", "\u265E", "\u2654", "\u2663",
        "\u2660", "\u2666", "\u260E", "\u2615", "\u26A1", "\u2693", "\u270E", "\U0001F600"};

    struct Entry {
        std::string name;
        // One of kEmoji, or empty: the emoji the name ends with, else the initials.
        std::string emoji;
        std::string image;  // a disc image in the data folder, or empty
    };

    // How an entry's marble is drawn.
    struct Look {
        engine::Color disc;
        engine::Color ink;  // the mark's colour, readable on the disc
        std::string mark;   // initials, first character or emoji
        std::string image;  // drawn over the disc when not empty
    };

    NamedField() = default;
    explicit NamedField(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    // A field of plain names (initials, no image).
    static NamedField of_names(const std::vector<std::string>& names);

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // The marble codes in list order.
    std::vector<std::string> codes() const;
    // The entry of a code, or nullptr.
    const Entry* find(std::string_view code) const;
    // The look of entry `index`: the disc's colour comes from its place in
    // the list, so that neighbours differ, and the same list gives the same
    // marbles everywhere.
    Look look(std::size_t index) const;
    // The look of a code of this field; nullopt for another code.
    std::optional<Look> look_of(std::string_view code) const;

    static std::string code_of(std::string_view name);
    static bool is_name_code(std::string_view code);
    // The name a code stands for (the code itself when it is a flag's).
    static std::string_view name_of(std::string_view code);
    // Up to two initials in capitals for cased scripts ("Ada Lovelace" ->
    // "AL"), or the first character with its marks for scripts without
    // case ("李小龙" -> "李"); empty for an empty name.
    static std::string initials(std::string_view name);
    static bool known_emoji(std::string_view mark);
    // The emoji a name was typed with as its last word ("Ada \u2605"), so
    // that a player picks a marble's mark as they type the name; empty without.
    static std::string typed_emoji(std::string_view name);
    // The palette, in the order colours are handed out.
    static const std::vector<engine::Color>& palette();

private:
    std::vector<Entry> entries_;
};

}  // namespace game
