#include "engine/core/ChildSlot.h"

#include <utility>

namespace engine {

ChildSlot::ChildSlot(Node* owner, ChildDeclarations declared) : declared_(std::move(declared)) {
    owner->child_slots_.push_back(this);
}

}  // namespace engine
