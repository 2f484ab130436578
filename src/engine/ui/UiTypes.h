#pragma once

#include "engine/core/NodeRegistry.h"

namespace engine {

// Registers every UI control type under its scene-file type name.
void register_ui_types(NodeRegistry& registry);

}  // namespace engine
