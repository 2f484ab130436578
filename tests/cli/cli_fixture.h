#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace cli_test {

using Words = std::vector<std::string>;

// What a command gave back: its exit code and what it printed.
struct Outcome {
    int rc = 0;
    std::string out, err;
};

// Runs a command's entry point with `words` as its arguments, capturing both
// streams.
template <class Command>
Outcome run(Command command, Words words) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome r;
    r.rc = command(std::move(words));
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

}  // namespace cli_test
