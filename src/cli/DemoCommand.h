#pragma once

#include <string>
#include <vector>

namespace cli {

// `quandrel demo [--marbles N] [--seconds S] [--seed N]`: the spinning drum
// run headless, printing what it measured. Returns the process exit code.
int run_demo(std::vector<std::string> args);

}  // namespace cli
