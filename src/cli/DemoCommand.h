#pragma once

#include <string>
#include <vector>

namespace cli {

// `quandrel demo [--marbles N] [--seconds S] [--seed N] [--window]`: the
// spinning drum run headless, printing what it measured, or with --window
// shown live until the window closes. Returns the process exit code.
int run_demo(std::vector<std::string> args);

}  // namespace cli
