/*
 * Shows the flags of the three best marbles growing on a podium while confetti flies, once the
 * race model signals the finale. The sprites and the burst are built hidden when the node is
 * ready; the signal then leads to start(), which reads the final ranking, loads the flag textures
 * and launches the confetti. From there each physics step adds to the elapsed time and rescales
 * the flags, until the length is reached and stop() leaves them at full size.
 */
#include "game/Finale.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Sprite.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "game/App.h"
#include "game/Catalogue.h"
#include "game/Leaderboard.h"

namespace game {
namespace {

// The flag a marble scene shows: its round one, else its rectangular one;
// empty without either.
std::string podium_flag(engine::Resources& resources, const std::string& code) {
    // No path, a scene that does not load and a scene without a flag sprite all end in an empty
    // name, which start() takes as no flag to show.
    const auto path = Catalogue::marble_scene_path(resources, code);
    const auto scene = path ? resources.load_scene(*path) : nullptr;
    if (!scene) return {};
    if (std::string round = Catalogue::round_flag_texture(*scene); !round.empty()) return round;
    for (const auto& shape : scene->root().children) {
        if (shape->name != "ColShape") continue;
        for (const auto& sprite : shape->children) {
            const auto it = sprite->props.find("texture");
            if (sprite->name == "S_Rectangle" && it != sprite->props.end() && it->is_string())
                return it->get<std::string>();
        }
    }
    return {};
}

}  // namespace

Finale::Finale(std::string name) : engine::Node2D(std::move(name)) {}
Finale::~Finale() = default;

// An empty ranking gives 0, which start() takes as nothing to celebrate.
double Finale::length_for(std::size_t rows) {
    return std::min(kLength, static_cast<double>(rows) * App::finale_row_interval);
}

engine::Vec2 Finale::flag_spot(std::size_t place) {
    // A podium in the strip under the title panel's title (board y 198 to
    // 276): first in the middle and higher, the flags' feet on one line.
    const float mid = kBoardSize.x / 2;
    constexpr float feet = 274;
    switch (place) {
        case 0:
            // The centre is the foot line less the radius: 274 - 36 = 238 for the winner, 274 - 29
            // = 245 for the other two.
            return {mid, feet - kWinnerDiameter / 2};
        case 1:
            return {mid - 92, feet - kPodiumDiameter / 2};
        default:
            return {mid + 92, feet - kPodiumDiameter / 2};
    }
}

float Finale::flag_diameter(std::size_t place) {
    return place == 0 ? kWinnerDiameter : kPodiumDiameter;
}

void Finale::ready() {
    engine::Node2D::ready();
    // In front of the board's rows and of every marble.
    set_z_index(100);
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        auto sprite = std::make_unique<engine::Sprite>("Flag" + std::to_string(i + 1));
        sprite->set_visible(false);
        flags_[i] = add(std::move(sprite));
    }
    auto burst = std::make_unique<engine::ParticleBurst>("Confetti");
    burst->set_seed(kConfettiSeed);
    burst->set_position({kBoardSize.x / 2, kConfettiFrom});
    confetti_ = add(std::move(burst));
    set_visible(false);
    // Without a game context the nodes are still built, but no signal starts them.
    if (game()) {
        RaceModel& model = game()->race_model;
        model_links_.add(model, model.finale_started, [this] { start(); });
    }
    set_physics_processing(true);
}

void Finale::start() {
    if (!game() || !tree()) return;
    engine::Resources& resources = tree()->resources();
    const auto& ranking = game()->race.final_results;
    length_ = length_for(ranking.size());
    if (length_ <= 0) return;
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        engine::Sprite* flag = flags_[i];
        // Hidden first, so that a place with no marble or no loadable flag stays empty even when
        // an earlier start had filled it.
        flag->set_visible(false);
        if (i >= ranking.size()) continue;
        const std::string texture = podium_flag(resources, ranking[i]);
        if (!texture.empty() && flag->load_texture(texture, resources)) flag->set_visible(true);
    }
    elapsed_ = 0;
    running_ = true;
    started_ = true;
    // Brings the flags to scale 0 before the node is shown, so that they don't appear at their
    // former size.
    place_flags(0);
    // Lives as long as the celebration, so that none is left in the air.
    confetti_->set_lifetime(static_cast<float>(length_));
    confetti_->burst(kConfettiPieces);
    set_visible(true);
}

void Finale::stop() {
    running_ = false;
    confetti_->clear();
    // A short ranking can end the celebration before the flags are grown; passing the whole growth
    // time still brings them to full size.
    place_flags(kGrowSeconds);
}

bool Finale::settled() const {
    if (running_) return false;
    if (!started_) return true;
    const Leaderboard* board = game() ? game()->root.leaderboard() : nullptr;
    return !board || board->resting();
}

void Finale::place_flags(double grown) {
    // Eased out: quick at first, settling at full size.
    const double t = std::clamp(grown / kGrowSeconds, 0.0, 1.0);
    // At 0.25 s, t is 0.5 and k is 0.75: half the time gives three quarters of the size.
    const auto k = static_cast<float>(1 - (1 - t) * (1 - t));
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        engine::Sprite* flag = flags_[i];
        if (!flag->texture()) continue;
        // The diameter is fitted to the texture's width: a winner's flag 144 px wide ends at scale
        // 0.5. The minimum of 1 avoids dividing by zero.
        const float side = static_cast<float>(std::max(1, flag->texture()->width()));
        const float scale = flag_diameter(i) / side * k;
        flag->set_scale({scale, scale});
        flag->set_position(flag_spot(i));
    }
}

void Finale::physics_process(double dt) {
    if (!running_) return;
    elapsed_ += dt;
    if (elapsed_ >= length_) {
        stop();
        return;
    }
    place_flags(elapsed_);
}

}  // namespace game
