#pragma once

#include <bit>
#include <type_traits>

namespace engine {

// std::bit_cast where the standard library has it; the compiler's builtin
// (which std::bit_cast wraps) where it does not yet (libc++ 13).
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace engine
