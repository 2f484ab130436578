/*
 * Binds the drawable node classes to the names by which PackedScene's build asks a registry for
 * them; changing a string here breaks scene files whose type or behaviour uses it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/NodeRegistry.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Line2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/Sprite.h"

namespace engine {

void register_render_types(NodeRegistry& registry) {
    registry.add<Sprite>("Sprite");
    registry.add<Label2D>("Label2D");
    registry.add<Camera2D>("Camera2D");
    registry.add<Polygon2D>("Polygon2D");
    registry.add<Line2D>("Line2D");
    registry.add<ParticleBurst>("ParticleBurst");
}

}  // namespace engine
