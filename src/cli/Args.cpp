/*
 * Reads command-line words by claiming them: each read marks the words it uses in used_, and the
 * first problem met stays in error_. Options may be read in a different order from the one typed,
 * but error() reports unclaimed words as unknown, so it has to come after the last read.
 */
#include "cli/Args.h"

#include <charconv>

namespace cli {

// The repeated name is claimed too while its value stays unclaimed; error() still names the
// repeat, because error_ goes before unknown words.
void Args::check_not_repeated(std::string_view name, std::size_t after) {
    for (std::size_t j = after; j < words_.size(); ++j) {
        if (used_[j] || words_[j] != name) continue;
        used_[j] = true;
        if (error_.empty()) error_ = std::string(name) + " is repeated";
    }
}

std::optional<std::string> Args::take(std::string_view name) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (used_[i] || words_[i] != name) continue;
        used_[i] = true;
        // A next word that an earlier read has claimed counts as no value.
        if (i + 1 >= words_.size() || used_[i + 1]) {
            if (error_.empty()) error_ = std::string(name) + " needs a value";
            return std::nullopt;
        }
        used_[i + 1] = true;
        check_not_repeated(name, i + 2);
        return words_[i + 1];
    }
    return std::nullopt;
}

std::optional<std::int64_t> Args::take_int(std::string_view name, std::int64_t lo,
                                           std::int64_t hi) {
    auto text = take(name);
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Text such as 12x stops short of the end and is refused, as is an overflow, which sets ec.
    // Absent and refused both give nullopt; only error() tells them apart.
    if (ec != std::errc{} || end != text->data() + text->size() || value < lo || value > hi) {
        if (error_.empty())
            error_ = std::string(name) + " takes a whole number from " + std::to_string(lo) +
                     " to " + std::to_string(hi) + ", not '" + *text + "'";
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> Args::take_u64(std::string_view name) {
    auto text = take(name);
    if (!text) return std::nullopt;
    std::uint64_t value = 0;
    // from_chars takes no minus sign for an unsigned type, so -1 fails here.
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc{} || end != text->data() + text->size()) {
        if (error_.empty()) error_ = std::string(name) + " takes a non-negative whole number";
        return std::nullopt;
    }
    return value;
}

bool Args::take_flag(std::string_view name) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (!used_[i] && words_[i] == name) {
            used_[i] = true;
            check_not_repeated(name, i + 1);
            return true;
        }
    }
    return false;
}

std::string Args::error() const {
    if (!error_.empty()) return error_;
    for (std::size_t i = 0; i < words_.size(); ++i)
        if (!used_[i]) return "unknown argument '" + words_[i] + "'";
    return {};
}

}  // namespace cli
