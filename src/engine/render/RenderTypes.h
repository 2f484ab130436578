#pragma once

namespace engine {

class NodeRegistry;

// Registers the drawable node types (Sprite, Label2D, Camera2D, Polygon2D,
// Line2D) under their scene-file names.
void register_render_types(NodeRegistry& registry);

}  // namespace engine
