#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits CSV text (RFC 4180) into rows of fields: fields separated by
// commas, rows by CRLF or LF; a field in double quotes may hold commas, line
// breaks and doubled quotes (""). A leading UTF-8 byte-order mark is dropped,
// blank lines are skipped, and an unclosed quote runs to the end of the text.
class CsvReader {
public:
    static std::vector<std::vector<std::string>> parse(std::string_view text);
};

}  // namespace engine
