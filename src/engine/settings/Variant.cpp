/*
 * Converts loosely typed JSON values into the C++ types that settings need, checking the stored
 * type before each get so that a mismatch gives nullopt instead of an exception. The clamped reads
 * also bring numbers into a range, and the nested list read builds on the flat one.
 */
#include "engine/settings/Variant.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<std::int64_t> as_int(const Variant& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // The JSON library keeps unsigned integers apart from signed ones; one above the int64
        // maximum, such as 9223372036854775808, would turn negative in the cast.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

std::optional<int> as_int_clamped(const Variant& v, int lo, int hi) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // Compared before narrowing to int: with [0, 100], 5000000000 gives 100. A negative hi
        // lies below every unsigned value, and casting it to unsigned would make it huge.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return hi;
        return std::max(lo, static_cast<int>(u));
    }
    if (!v.is_number_integer()) return std::nullopt;
    return static_cast<int>(std::clamp<std::int64_t>(v.get<std::int64_t>(), lo, hi));
}

std::optional<double> as_real_clamped(const Variant& v, double lo, double hi) {
    if (auto r = as_real(v)) return std::clamp(*r, lo, hi);
    return std::nullopt;
}

std::optional<double> as_real(const Variant& v) {
    if (v.is_number()) return v.get<double>();
    return std::nullopt;
}

std::optional<bool> as_bool(const Variant& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

std::optional<bool> as_truth(const Variant& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    return std::nullopt;
}

std::optional<std::string> as_string(const Variant& v) {
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

std::optional<std::vector<std::string>> as_string_list(const Variant& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const auto& e : v) {
        // One element of another type rejects the whole list, whereas an empty list is a valid,
        // empty result.
        if (!e.is_string()) return std::nullopt;
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::optional<std::vector<std::vector<std::string>>> as_string_list_list(const Variant& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<std::vector<std::string>> out;
    out.reserve(v.size());
    for (const auto& e : v) {
        auto inner = as_string_list(e);
        if (!inner) return std::nullopt;
        out.push_back(std::move(*inner));
    }
    return out;
}

}  // namespace engine
