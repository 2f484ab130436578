#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Children.h"
#include "engine/core/Node.h"
#include "engine/physics/Area.h"
#include "engine/physics/KinematicBody.h"
#include "engine/time/Tween.h"
#include "game/CourseNodes.h"
#include "game/tracks/Track.h"

namespace engine {
class PhysicsBody;
}  // namespace engine

namespace game {

// Track 9: five concentric rings with gaps, turning in alternate directions,
// each slower than the one inside it. Marbles are put into the hub and work
// their way out through the gaps; every teleport below the rings is a finish.
// Once the spots are gone rings "1" and "3" fade and let marbles through.
class Track_9 : public Track {
public:
    // One ring's turn: from and to in degrees, one run in seconds.
    struct Turn {
        std::string_view ring;
        float from, to;
        double seconds;
    };
    static constexpr std::array<Turn, 5> kTurns{{{"1", 360, 0, 6.5},
                                                 {"2", 0, 360, 9.0},
                                                 {"3", 360, 0, 11.5},
                                                 {"4", 0, 360, 14.0},
                                                 {"5", 360, 0, 16.5}}};
    // A ring of any other name.
    static constexpr Turn kOtherTurn{"", 0, 360, 3.0};
    static const Turn& turn_of(std::string_view ring);

    // The rings that open once the spots are gone, and how they look then.
    static constexpr std::array<std::string_view, 2> kOpeningRings{"1", "3"};
    static constexpr float kOpenedOpacity = 0.25f;
    static constexpr std::uint32_t kSolidMask = 2;
    // Horizontal speed the entry gives a marble, px/s.
    static constexpr float kEntrySpeed = 500;
    // Arriving marbles are spread this far apart across the hub, px.
    static constexpr float kEntrySpread = 12;
    static constexpr int kEntrySpots = 5;

    void arrange(Arrangement arrangement) override;
    void ready() override;

    const std::vector<engine::Area*>& teleports() const { return teleports_; }
    engine::KinematicBody* ring(std::string_view name) const;

private:
    void on_arrival(engine::PhysicsBody* body);
    void on_entry(engine::PhysicsBody* body);
    void back_to_hub(engine::PhysicsBody* body);
    void set_opened(bool opened);

    engine::Child<engine::Area> a_gravity_changer_{this, course::track_9::A_GravityChanger};
    engine::Child<engine::Tween> t_rot_anim_{this, course::track_9::T_RotAnim};
    std::vector<engine::Area*> teleports_;
    int next_spot_ = 0;
    engine::Child<engine::Node> teleport_group_{this, course::track_9::Teleports};
    const engine::Node* teleport_group() const override { return teleport_group_; }
    engine::Child<engine::Area> a_track_tp_{this, course::track_9::A_TrackTP};
    engine::Child<engine::Area> fix_stuck_{this, course::track_9::FixStuck};
    engine::Child<engine::Node> rot_anim_{this, course::track_9::RotAnim};
    engine::Children<engine::KinematicBody> rings_{this, course::track_9::RotAnim_n};
};

}  // namespace game
