#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vec2.h"
#include "game/names/NamedField.h"

namespace engine {
class PhysicsBody;
class Resources;
}  // namespace engine

namespace game {

class Catalogue;
class CountryMarble;

// The bodies of a field of names: one scene for every name's marble,
// dressed in the name's look and racing as its code.
class NamedMarbles {
public:
    static constexpr char kScene[] = "scenes/marbles/named.scene";
    // The disc's radius, as the marble's shape (px).
    static constexpr float kRadius = 9;

    // A new marble for `code` of `field`, or nullptr when the field has no
    // such name or the scene cannot be built.
    static std::unique_ptr<engine::PhysicsBody> create(engine::Resources& resources,
                                                       const NamedField& field,
                                                       std::string_view code);
    // Paints `marble`'s disc, mark and image as `look` says.
    static void dress(CountryMarble& marble, const NamedField::Look& look,
                      engine::Resources& resources);
    // Where the name at `index` waits in the drum: the spot of the packaged
    // marble of the same place in the catalogue (there are as many), so that
    // a field of names fills the drum as a field of flags does.
    static engine::Vec2 drum_spot(engine::Resources& resources, const Catalogue& catalogue,
                                  std::size_t index);
};

}  // namespace game
