/*
 * Loads a filled polygon's points and colour from scene properties; absent keys leave the current
 * values, and malformed ones throw.
 */
#include "engine/render/Polygon2D.h"

#include "engine/render/PropReaders.h"

namespace engine {

void Polygon2D::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("points"); it != props.end()) points_ = props::points(*it);
    if (auto it = props.find("color"); it != props.end()) color_ = props::color(*it);
}

}  // namespace engine
