// Any bytes as a settings file: parsing never crashes or hangs, every typed
// read of every value is safe, every value read can be set again, and the
// text written back reads back as the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/settings/ConfigFile.h"
#include "engine/settings/Variant.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void read_every_way(const engine::Variant& v) {
    using namespace engine;
    (void)as_int(v);
    (void)as_real(v);
    (void)as_bool(v);
    (void)as_truth(v);
    (void)as_string(v);
    (void)as_string_list(v);
    (void)as_string_list_list(v);
    if (auto i = as_int_clamped(v, -5, 1'000'000)) require(*i >= -5 && *i <= 1'000'000);
    if (auto i = as_int_clamped(v, 0, std::numeric_limits<int>::max())) require(*i >= 0);
    if (auto r = as_real_clamped(v, 0, 100)) require(*r >= 0 && *r <= 100);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ConfigFile file;
    file.parse(text);

    engine::ConfigFile copy;
    for (const auto& section : file.sections()) {
        require(file.has_section(section));
        for (const auto& key : file.section_keys(section)) {
            const auto value = file.get_value(section, key);
            require(value.has_value());
            read_every_way(*value);
            require(copy.set_value(section, key, *value));
        }
    }

    const std::string written = file.to_text();
    engine::ConfigFile again;
    again.parse(written);
    require(again.skipped_lines() == 0);
    require(again.to_text() == written);
    for (const auto& section : file.sections())
        require(copy.section_keys(section) == file.section_keys(section));
    return 0;
}
