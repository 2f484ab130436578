/*
 * Builds the marble of one name from the shared scene, gives it that name's look, and finds where
 * it waits in the drum. create looks the code up, instantiates the scene and leaves the painting
 * to dress, while drum_spot borrows positions from the packaged marbles' own scene files.
 */
#include "game/names/NamedMarbles.h"

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsBody.h"
#include "engine/render/Label2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "game/Catalogue.h"
#include "game/CountryMarble.h"

namespace game {
namespace {

constexpr int kDiscSides = 28;

std::vector<engine::Vec2> disc_points(float radius) {
    std::vector<engine::Vec2> pts;
    pts.reserve(kDiscSides);
    for (int i = 0; i < kDiscSides; ++i) {
        // The points step evenly round the circle from (radius, 0): with 28 sides, i = 7 is a
        // quarter turn, at (0, radius). The last point does not repeat the first.
        const double a = 2 * std::numbers::pi * i / kDiscSides;
        pts.push_back(
            {static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a))});
    }
    return pts;
}

// The position a marble scene's root is placed at, read from the parsed file.
std::optional<engine::Vec2> scene_position(engine::Resources& resources, const std::string& path) {
    const auto scene = resources.load_scene(path);
    if (!scene) return std::nullopt;
    const auto& props = scene->root().props;
    const auto it = props.find("position");
    if (it == props.end() || !it->is_array() || it->size() != 2) return std::nullopt;
    return engine::Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

std::unique_ptr<engine::PhysicsBody> NamedMarbles::create(engine::Resources& resources,
                                                          const NamedField& field,
                                                          std::string_view code) {
    const auto look = field.look_of(code);
    if (!look) return nullptr;
    const auto scene = resources.load_scene(kScene);
    if (!scene) return nullptr;
    // `body` owns the marble and `marble` merely points to the same object; if the root is no
    // CountryMarble, the return below destroys what was built.
    auto body = scene->instantiate_as<engine::PhysicsBody>();
    auto* marble = dynamic_cast<CountryMarble*>(body.get());
    if (!marble) return nullptr;
    marble->race_as(std::string(code));
    marble->set_name(std::string(NamedField::name_of(code)));
    dress(*marble, *look, resources);
    return body;
}

void NamedMarbles::dress(CountryMarble& marble, const NamedField::Look& look,
                         engine::Resources& resources) {
    if (auto* disc = marble.find_as<engine::Polygon2D>(CountryMarble::kDisc)) {
        disc->set_points(disc_points(kRadius));
        disc->set_color(look.disc);
    }
    bool pictured = false;
    if (auto* image = marble.find_as<engine::Sprite>(CountryMarble::kImage)) {
        if (!look.image.empty() && image->load_texture(look.image, resources) &&
            image->texture()->width() > 0) {
            // Fits the picture's width to the disc: a texture 36 px wide gets 18 / 36 = 0.5. The
            // height takes the same factor, and the width test above keeps zero out of the
            // division.
            const float k = 2 * kRadius / static_cast<float>(image->texture()->width());
            image->set_scale({k, k});
            image->set_visible(true);
            pictured = true;
        } else {
            // Hidden explicitly, so a marble dressed a second time does not keep its earlier
            // picture.
            image->set_visible(false);
        }
    }
    if (auto* mark = marble.find_as<engine::Label2D>(CountryMarble::kMark)) {
        // An image is the whole look; the initials would hide it.
        mark->set_text(pictured ? std::string() : look.mark);
        mark->set_color(look.ink);
    }
}

engine::Vec2 NamedMarbles::drum_spot(engine::Resources& resources, const Catalogue& catalogue,
                                     std::size_t index) {
    // Counts through the countries and then the folders of states. With 3 countries and folders of
    // 2 and 4 files, index 6 becomes 3, then 1, and picks the second file of the second folder.
    std::size_t i = index;
    const auto& countries = catalogue.country_scene_files();
    if (i < countries.size()) {
        if (auto p = scene_position(resources, Catalogue::country_scene_path(countries[i])))
            return *p;
    } else {
        i -= countries.size();
        for (const auto& [folder, files] : catalogue.state_scene_files()) {
            if (i < files.size()) {
                if (auto p = scene_position(resources, "scenes/states/" + folder + "/" + files[i]))
                    return *p;
                // The right file was found but gave no position, so the search ends and the
                // default spot below is used.
                break;
            }
            i -= files.size();
        }
    }
    // Past the packaged field (a field never is): the drum's middle.
    return {960, 400};
}

}  // namespace game
