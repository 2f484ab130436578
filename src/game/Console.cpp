/*
 * Prints through the services of the node's tree, or straight to standard output when the node is
 * in no tree.
 */
#include "game/Console.h"

#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/services/Services.h"

namespace game {

void Console::print(const engine::Node& from, const std::string& line) {
    if (from.tree()) {
        from.tree()->services().print(line);
        return;
    }
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace game
