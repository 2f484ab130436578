#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A typed settings value: integer, real, boolean, string or a list of any of
// these (lists of lists included). Objects keep their key order.
using Variant = nlohmann::ordered_json;

// Typed reads that never throw: nullopt when the value has another type (a
// hand-edited file may hold anything).

// An integer value (a real does not count).
std::optional<std::int64_t> as_int(const Variant& v);
// Any number, integers included, as a real.
std::optional<double> as_real(const Variant& v);
// A boolean value.
std::optional<bool> as_bool(const Variant& v);
// A boolean, or a number used as a truth value (non-zero is true).
std::optional<bool> as_truth(const Variant& v);
std::optional<std::string> as_string(const Variant& v);
// A list whose every element is a string.
std::optional<std::vector<std::string>> as_string_list(const Variant& v);
// A list of lists of strings.
std::optional<std::vector<std::vector<std::string>>> as_string_list_list(const Variant& v);

// An integer brought into [lo, hi] (a huge stored number becomes hi, never
// a wrapped-around int).
std::optional<int> as_int_clamped(const Variant& v, int lo, int hi);
// Any number brought into [lo, hi].
std::optional<double> as_real_clamped(const Variant& v, double lo, double hi);

}  // namespace engine
