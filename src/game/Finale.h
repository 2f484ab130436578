#pragma once

#include <array>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/time/Task.h"
#include "game/RaceModel.h"
#include "game/TakesGameContext.h"

namespace engine {
class ParticleBurst;
class Sprite;
}  // namespace engine

namespace game {

// The celebration when the player opens the final ranking: the three medal
// winners' flags grow on the results board, in its title panel under the
// game's title (gold in the middle, raised), and a burst of confetti goes up
// from the board. The confetti lasts at most kLength, and never longer than
// the board takes to pour the final rows in; the podium stays until the game
// scene goes. Nothing of it touches the race: no bodies, and the confetti's
// generator is its own. Placed in the world at the board's top left corner
// (world px).
class Finale : public engine::Node2D, public TakesGameContext {
public:
    // Longest celebration, s.
    static constexpr double kLength = 4.0;
    // The flags grow to full size over this time, s.
    static constexpr double kGrowSeconds = 0.5;
    // Flag diameters, px: the winner's, then second and third. They fit
    // the title panel's strip under the title, which the finale's board
    // leaves empty (its printer row is hidden).
    static constexpr float kWinnerDiameter = 72;
    static constexpr float kPodiumDiameter = 58;
    // The board this stands over (360 x 900 px) and the confetti's pieces.
    static constexpr engine::Vec2 kBoardSize{360, 900};
    static constexpr int kConfettiPieces = 160;
    static constexpr std::uint64_t kConfettiSeed = 0xC0FFEE;
    // Confetti over the board appears this far from its top, px.
    static constexpr float kConfettiFrom = 620;

    explicit Finale(std::string name = "Finale");
    ~Finale() override;
    std::string_view type_name() const override { return "Finale"; }

    // How long the celebration of a ranking of `rows` marbles lasts, s.
    static double length_for(std::size_t rows);

    // Starts the celebration over the current final ranking.
    void start();
    // Ends the celebration at once: the confetti goes, the podium's flags
    // stand at full size and stay.
    void stop();
    // The celebration (the flags growing, the confetti) is under way.
    bool running() const { return running_; }
    // The finale has reached the state it keeps until the player leaves:
    // the celebration over and the board resting on the complete ranking
    // (true when no finale was started).
    bool settled() const;
    // Seconds since it started, simulated time.
    double elapsed() const { return elapsed_; }
    double length() const { return length_; }

    engine::Sprite* flag(std::size_t place) const { return flags_.at(place); }
    engine::ParticleBurst* confetti() const { return confetti_; }

    void ready() override;
    void physics_process(double dt) override;

private:
    // Where a podium flag's centre sits, from the node, px.
    static engine::Vec2 flag_spot(std::size_t place);
    static float flag_diameter(std::size_t place);
    void place_flags(double grown);

    std::array<engine::Sprite*, 3> flags_{};
    engine::ParticleBurst* confetti_ = nullptr;
    bool running_ = false;
    bool started_ = false;
    double elapsed_ = 0;
    double length_ = 0;
    RaceModel::Connections model_links_;
};

}  // namespace game
