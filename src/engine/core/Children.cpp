/*
 * Builds numbered paths with both ends included: "T/" from 1 to 3 gives T/1, T/2 and T/3, and a
 * first above last gives none.
 */
#include "engine/core/Children.h"

namespace engine {

std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix) {
    std::vector<std::string> paths;
    for (int n = first; n <= last; ++n) paths.push_back(prefix + std::to_string(n) + suffix);
    return paths;
}

}  // namespace engine
