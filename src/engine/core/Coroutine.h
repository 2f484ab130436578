#pragma once

// The C++20 coroutine library, under its standard names on every toolchain the
// game builds with: where the standard library still ships it only as
// <experimental/coroutine> (libc++ 13, emscripten's), its pieces are brought
// into std so the game's code reads the same everywhere.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
