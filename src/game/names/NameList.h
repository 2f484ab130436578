#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A list of names typed, pasted or read from a file, one a line, as a field
// of marbles: what was taken, and a note for every line that was not.
class NameList {
public:
    // A field of names is at most as large as the packaged field of flags.
    static constexpr std::size_t kMaxNames = 368;
    // Longer is not a name (the board cuts what it cannot show; a link and
    // the saved list stay small).
    static constexpr std::size_t kMaxNameChars = 100;

    // Why a line was left out.
    enum class Refusal { Empty, Duplicate, TooLong, BadText, TooMany };
    struct Note {
        Refusal refusal;
        int line;          // 1-based line of the text
        std::string name;  // the line as read (cut to kMaxNameChars), empty for Empty
    };

    // Reads `text`: each line cut of surrounding spaces (and a CR) is a name.
    // Empty lines, a name already taken (compared after the cut), a line
    // longer than kMaxNameChars characters, a line that is not UTF-8 or holds
    // control characters, and every name past kMaxNames are left out with a
    // note each. A trailing newline ends the last line, it is no empty line.
    static NameList parse(std::string_view text);
    // Whether `code` is a name's marble code whose name a list can hold.
    static bool holds_name_code(std::string_view code);
    // The names as one text, one a line (what parse reads back the same).
    std::string to_text() const;

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<Note>& notes() const { return notes_; }
    // The notes as English lines for the console ("line 3: empty, left out").
    std::vector<std::string> describe_notes() const;
    // How a refusal reads on the console.
    static std::string_view refusal_text(Refusal refusal);

private:
    std::vector<std::string> names_;
    std::vector<Note> notes_;
};

}  // namespace game
