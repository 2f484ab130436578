#pragma once

#include "engine/core/NodeRegistry.h"

namespace engine {

// Registers the time node types (Tween, Timer, Path, PathFollower) under
// their scene-file names.
void register_time_types(NodeRegistry& registry);

}  // namespace engine
