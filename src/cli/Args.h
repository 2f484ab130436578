#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The arguments of a command-line mode: `--name value` options and flags.
// Every option is declared by the mode that reads it; anything else is an error.
class Args {
public:
    Args(std::vector<std::string> words) : words_(std::move(words)) {}

    // Reads `--name VALUE`; nullopt when absent. A missing value, or the
    // option given twice, is an error.
    std::optional<std::string> take(std::string_view name);
    std::optional<std::int64_t> take_int(std::string_view name, std::int64_t lo, std::int64_t hi);
    std::optional<std::uint64_t> take_u64(std::string_view name);
    // Reads a flag `--name`; given twice is an error.
    bool take_flag(std::string_view name);

    // After every take(): the first problem found (unknown word, bad value), or empty.
    std::string error() const;

private:
    // Notes an error when `name` stands again at or after `after`.
    void check_not_repeated(std::string_view name, std::size_t after);

    std::vector<std::string> words_;
    std::vector<bool> used_ = std::vector<bool>(words_.size(), false);
    std::string error_;
};

}  // namespace cli
