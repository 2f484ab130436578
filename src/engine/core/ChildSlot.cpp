/*
 * Registers each declared-child member with its owner as the member is constructed.
 */
#include "engine/core/ChildSlot.h"

#include <utility>

namespace engine {

ChildSlot::ChildSlot(Node* owner, ChildDeclarations declared, Binder bind)
    : declared_(std::move(declared)), bind_(bind) {
    owner->child_slots_.push_back(this);
}

}  // namespace engine
