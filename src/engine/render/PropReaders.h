#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"

// Readers for the property values of scene files shared by the drawable
// nodes. They throw nlohmann's exceptions on wrong types; scene building
// catches them and rejects the scene.
namespace engine::props {

// [x, y]
inline Vec2 vec2(const nlohmann::json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// [x, y, w, h]
inline Rect2 rect2(const nlohmann::json& j) {
    return {{j.at(0).get<float>(), j.at(1).get<float>()},
            {j.at(2).get<float>(), j.at(3).get<float>()}};
}

// "ff8000", "#ff800080" or [r, g, b] / [r, g, b, a] with components from 0 to 1.
inline Color color(const nlohmann::json& j) {
    if (j.is_string()) {
        if (auto c = Color::from_hex(j.get<std::string>())) return *c;
        throw nlohmann::json::other_error::create(501, "not a colour: " + j.dump(), &j);
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw nlohmann::json::other_error::create(501, "not a colour: " + j.dump(), &j);
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() == 4 ? j[3].get<float>() : 1.0f};
}

// [[x, y], [x, y], ...]
inline std::vector<Vec2> points(const nlohmann::json& j) {
    if (!j.is_array()) throw nlohmann::json::type_error::create(302, "points must be a list", &j);
    std::vector<Vec2> out;
    out.reserve(j.size());
    for (const auto& p : j) out.push_back(vec2(p));
    return out;
}

}  // namespace engine::props
