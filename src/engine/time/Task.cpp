/*
 * Builds the awaitable for a timed wait; a null or treeless owner gives a null scheduler, hence no
 * suspension.
 */
#include "engine/time/Task.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

namespace engine {

Wait wait(Node* owner, double seconds) {
    SceneTree* tree = owner ? owner->tree() : nullptr;
    return Wait{tree ? &tree->scheduler() : nullptr, owner, seconds};
}

}  // namespace engine
