/*
 * Builds collision shape values, either through factories that set the kind and the fields it
 * uses, leaving the rest at their defaults, or by laying JSON keys over an existing shape. Nothing
 * here checks that the geometry fits the kind.
 */
#include "engine/physics/Shape2D.h"

#include <nlohmann/json.hpp>

namespace engine {

Shape2D Shape2D::circle(float r) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.radius = r;
    return s;
}

Shape2D Shape2D::rectangle(Vec2 sz) {
    Shape2D s;
    s.kind = Kind::Rectangle;
    s.size = sz;
    return s;
}

Shape2D Shape2D::polygon(std::vector<Vec2> pts) {
    Shape2D s;
    s.kind = Kind::Polygon;
    s.points = std::move(pts);
    return s;
}

Shape2D Shape2D::polyline(std::vector<Vec2> pts, bool closed_, bool one_sided_) {
    Shape2D s;
    s.kind = Kind::Polyline;
    s.points = std::move(pts);
    s.closed = closed_;
    s.one_sided = one_sided_;
    return s;
}

Shape2D Shape2D::capsule(float r, float h) {
    Shape2D s;
    s.kind = Kind::Capsule;
    s.radius = r;
    s.height = h;
    return s;
}

// Works as an overlay: absent keys keep their values, and changing the kind does not reset the
// other fields. Anything but an object is ignored.
void Shape2D::apply_json(const nlohmann::json& j) {
    if (!j.is_object()) return;
    if (auto it = j.find("kind"); it != j.end() && it->is_string()) {
        const auto k = it->get<std::string>();
        if (k == "circle")
            kind = Kind::Circle;
        else if (k == "rectangle")
            kind = Kind::Rectangle;
        else if (k == "polygon")
            kind = Kind::Polygon;
        else if (k == "polyline" || k == "segments")
            kind = Kind::Polyline;
        else if (k == "segment") {
            // A "segment" is an open polyline. A "closed" key in the same object still wins,
            // because it is read further down.
            kind = Kind::Polyline;
            closed = false;
        } else if (k == "capsule")
            kind = Kind::Capsule;
    }
    if (auto it = j.find("radius"); it != j.end()) radius = it->get<float>();
    if (auto it = j.find("height"); it != j.end()) height = it->get<float>();
    if (auto it = j.find("size"); it != j.end())
        size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    // Extents are half sizes: [10, 5] gives a size of 20 by 10. Read after "size", so they win
    // when both are present.
    if (auto it = j.find("extents"); it != j.end())
        size = {2 * (*it)[0].get<float>(), 2 * (*it)[1].get<float>()};
    if (auto it = j.find("points"); it != j.end()) {
        // A new list replaces the old points rather than extending them.
        points.clear();
        for (const auto& p : *it) points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (auto it = j.find("closed"); it != j.end()) closed = it->get<bool>();
    if (auto it = j.find("one_sided"); it != j.end()) one_sided = it->get<bool>();
}

}  // namespace engine
