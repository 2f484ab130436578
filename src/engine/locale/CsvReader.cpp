/*
 * Turns CSV text into rows of strings in a single pass over the bytes, with one flag telling
 * whether the current byte is inside quotes. Finished fields collect in the current row, and
 * finished rows in the result.
 */
#include "engine/locale/CsvReader.h"

namespace engine {

std::vector<std::vector<std::string>> CsvReader::parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;      // inside a quoted field
    bool field_used = false;  // the current row has content (for blank lines)

    const auto end_field = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    const auto end_row = [&] {
        // A blank line has neither content nor earlier fields and adds no row, while a line
        // holding just "" gives a row with one empty field.
        if (field_used || !row.empty()) {
            end_field();
            rows.push_back(std::move(row));
        }
        row.clear();
        field.clear();
        field_used = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                // Two quotes inside a quoted field stand for one, so "a""b" gives a"b; the second
                // is skipped so that it does not close the field.
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                field_used = true;
                break;
            case ',':
                end_field();
                field_used = true;
                break;
            case '\r':
                // CRLF counts as one break; a lone CR ends the row too.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                end_row();
                break;
            case '\n':
                end_row();
                break;
            default:
                field += c;
                field_used = true;
        }
    }
    // Closes a last row that has no line break after it; after a final line break this adds
    // nothing.
    end_row();
    return rows;
}

}  // namespace engine
