/*
 * Loads a polyline's points, width, colour and closing flag from scene properties; absent keys
 * keep their values, and a malformed list or colour throws.
 */
#include "engine/render/Line2D.h"

#include "engine/render/PropReaders.h"

namespace engine {

void Line2D::apply_properties(const nlohmann::json& props) {
    Node2D::apply_properties(props);
    if (auto it = props.find("points"); it != props.end()) points_ = props::points(*it);
    if (auto it = props.find("width"); it != props.end()) width_ = it->get<float>();
    if (auto it = props.find("color"); it != props.end()) color_ = props::color(*it);
    if (auto it = props.find("closed"); it != props.end()) closed_ = it->get<bool>();
}

}  // namespace engine
