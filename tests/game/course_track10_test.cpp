// Track 10: the travelling gap in the row of obstacles, gravity zones and
// their sideways force, velocity and stuck-marble areas, the arrangements
// that widen teleport "1" and open teleport "2"; and short races, in which
// no marble reaches a teleport still pushed sideways.
#include <gtest/gtest.h>

#include "course_fixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/RaceFlow.h"
#include "game/RaceRunner.h"
#include "game/tracks/Track_10.h"

namespace {

using engine::Vec2;
using game::Track_10;

struct Track10 : course_test::OnTrack<Track_10> {
    Track10() : OnTrack("10") {}
    engine::Area* area(const std::string& name) const { return track->find_as<engine::Area>(name); }
    engine::CollisionShape* second_shape() const {
        return track->find_as<engine::CollisionShape>("Teleports/1/Shape2");
    }
    void expect_teleports(engine::Color tint) const {
        for (engine::Area* tp : track->teleports()) EXPECT_EQ(tp->modulate(), tint) << tp->name();
    }
    // Obstacles that are missing: hidden and out of every interaction.
    std::vector<int> missing() const {
        std::vector<int> out;
        for (int n = 1; n <= Track_10::kObstacles; ++n) {
            engine::StaticBody* o = track->obstacle(n);
            const bool present = o->visible();
            EXPECT_EQ(o->collision_layer(), present ? 1u : 0u) << n;
            EXPECT_EQ(o->collision_mask(), present ? 1u : 0u) << n;
            if (!present) out.push_back(n);
        }
        return out;
    }
};

TEST(CourseTrack10, TheGapTravelsAlongTheRowOnePlaceEvery26Steps) {
    Track10 t;
    ASSERT_NE(t.track, nullptr);
    EXPECT_TRUE(t.track->missing_children().empty());
    struct Case {
        int step;  // steps since the track was attached
        std::vector<int> missing;
    };
    const Case cases[] = {{25, {}},    {26, {1}},  {51, {1}}, {52, {2}},
                          {390, {15}}, {416, {1}}, {442, {2}}};
    int done = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        t.tree.run_steps(k.step - done);
        done = k.step;
        EXPECT_EQ(t.missing(), k.missing);
    }
    EXPECT_EQ(t.track->obj_to_hide, 3);
}

TEST(CourseTrack10, GravityZonesTurnGravityIntoASidewaysForceAndBack) {
    Track10 t;
    game::CountryMarble* m = t.marble(0);
    const float g = t.tree.physics().gravity().length();
    const float mass = game::Track::kMarbleMass;
    struct Case {
        const char* zone;
        float gravity_scale;
        Vec2 force;
    };
    // In turn, as a marble meets them on the course.
    const Case cases[] = {{"A_Gravity_Right", 0, {g * mass, 0}},
                          {"A_Gravity_Up", -1, {0, 0}},
                          {"A_Gravity_Left", 0, {-g * mass, 0}},
                          {"A_Gravity_Down", 1, {0, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zone);
        t.area(k.zone)->body_entered.emit(m);
        EXPECT_EQ(m->gravity_scale(), k.gravity_scale);
        EXPECT_EQ(m->applied_force(), k.force);
    }
    // The shaft takes a marble that the bottom band's pull has made fast at a
    // walking pace: at 1,400 px/s one went through the right wall.
    m->set_linear_velocity({1425, -40});
    t.area("A_Gravity_Up")->body_entered.emit(m);
    EXPECT_FLOAT_EQ(m->linear_velocity().x, Track_10::kShaftEntrySpeed);
    EXPECT_FLOAT_EQ(m->linear_velocity().y, -40);

    // The strength is read when the marble enters.
    t.tree.physics().set_gravity({0, 500});
    t.area("A_Gravity_Right")->body_entered.emit(m);
    EXPECT_EQ(m->applied_force(), (Vec2{500 * mass, 0}));

    // Sideways as strongly as gravity would pull it down: after half a second
    // the marble has gained 250 px/s to the right and nothing downward.
    m->request_move(t.track->global_position() + Vec2{700, 300});
    m->set_linear_velocity({0, 0});
    t.map_area("A_FixMarblesPos")->set_collision_mask(0);
    t.run_seconds(0.5);
    EXPECT_NEAR(m->linear_velocity().x, 250, 10);
    EXPECT_NEAR(m->linear_velocity().y, 0, 1);
}

TEST(CourseTrack10, VelocityAreasLaunchWithinTheirRanges) {
    Track10 t;
    struct Case {
        const char* area;
        Vec2 before;
        bool horizontal;
        float lo, hi;  // the changed component afterwards
    };
    const Case cases[] = {{"A_Vel_Right", {-50, 30}, true, 700, 800},
                          {"A_Vel_Left", {50, 30}, true, -800, -700},
                          {"A_Vel_Up", {40, 200}, false, -800, -700},
                          {"A_Vel_Up2", {40, 200}, false, 200 - 650, 200 - 600}};
    game::CountryMarble* m = t.marble(0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.area);
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 200; ++i) {
            m->set_linear_velocity(k.before);
            t.area(k.area)->body_entered.emit(m);
            const Vec2 v = m->linear_velocity();
            const float changed = k.horizontal ? v.x : v.y;
            EXPECT_FLOAT_EQ(k.horizontal ? v.y : v.x, k.horizontal ? k.before.y : k.before.x);
            lo = std::min(lo, changed);
            hi = std::max(hi, changed);
        }
        EXPECT_GE(lo, k.lo);
        EXPECT_LE(hi, k.hi);
        EXPECT_GT(hi - lo, 0.8f * (k.hi - k.lo));  // spread over the range
    }
}

TEST(CourseTrack10, StuckMarblesGoToTheStartOrDropTenPixels) {
    Track10 t;
    game::CountryMarble* m = t.marble(0);
    const Vec2 start = t.area("A_Gravity_Right")->global_position();
    m->set_linear_velocity({120, -40});
    t.area("FixStuck")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, start);
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));

    m->teleport = false;
    m->set_linear_velocity({120, -40});
    const Vec2 here = m->global_position();
    t.area("FixStuck2")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, (here + Vec2{0, 10}));
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));

    // Arrivals from the tunnel start there too, spread down the zone.
    for (int i = 0; i < 5; ++i) {
        game::CountryMarble* a = t.marble(static_cast<std::size_t>(i + 1));
        t.area("A_TrackTP")->body_entered.emit(a);
        EXPECT_EQ(a->teleport_pos.x, start.x);
        EXPECT_NEAR(a->teleport_pos.y, start.y, 61);
    }
}

TEST(CourseTrack10, ArrangementsWidenTeleportOneAndOpenTeleportTwo) {
    Track10 t;
    engine::Area* two = t.area("Teleports/2");
    // Built enabled.
    t.expect_teleports(engine::colors::kLime);
    EXPECT_EQ(t.second_shape()->position(), (Vec2{1812, 395}));
    EXPECT_EQ(t.second_shape()->scale(), (Vec2{2, 2}));
    EXPECT_FALSE(two->visible());
    EXPECT_EQ(two->collision_mask(), 0u);

    // The last spot of a normal lap.
    t.app->race().num_countries = t.app->race().countries_left = 10;
    t.app->race().spots_left = 1;
    t.area("Teleports/1")->body_entered.emit(t.marble(0));
    EXPECT_EQ(t.app->race().spots_left, 0);
    EXPECT_NE(t.track->arrangement(), game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kRed);
    EXPECT_EQ(t.second_shape()->position(), (Vec2{2380, 395}));
    EXPECT_EQ(t.second_shape()->scale(), (Vec2{60, 2}));
    EXPECT_TRUE(two->visible());
    EXPECT_EQ(two->collision_mask(), 2u);

    // Both now report marbles that reach them: one over the strip, far from
    // the small shape's place, and one in teleport "2".
    t.map_area("A_FixMarblesPos")->set_collision_mask(0);
    const Vec2 strip = t.area("Teleports/1")->global_position() + Vec2{2380, 395};
    game::CountryMarble* a = t.marble(1);
    game::CountryMarble* b = t.marble(2);
    a->request_move(strip + Vec2{250, 0});
    b->request_move(t.track->global_position() + Vec2{470, 265});  // inside "2"
    for (auto* m : {a, b}) {
        m->set_gravity_scale(0);
        m->set_linear_velocity({0, 0});
    }
    t.tree.run_steps(3);
    EXPECT_EQ(t.app->race().spots_left, -2);

    // The next lap starts from the track as built; the final lap keeps lime.
    t.track->arrange(game::Track::Arrangement::Enabled);
    t.expect_teleports(engine::colors::kLime);
    EXPECT_EQ(t.second_shape()->scale(), (Vec2{2, 2}));
    EXPECT_FALSE(two->visible());
    EXPECT_EQ(two->collision_mask(), 0u);
    t.app->race().final_lap = true;
    t.app->race().spots_left = 2;
    t.area("Teleports/1")->body_entered.emit(t.marble(3));
    t.expect_teleports(engine::colors::kLime);
    EXPECT_EQ(t.second_shape()->scale(), (Vec2{60, 2}));
    EXPECT_TRUE(two->visible());
}

// Short seeded races finish (two marbles, final from the start; 21 with 20
// eliminated), and every marble reaching a teleport falls the normal way
// with no sideways force left: the course clears it first, as the finish
// does not.
TEST(CourseTrack10, ShortRacesFinishAndNoMarbleReachesATeleportPushedSideways) {
    struct Case {
        std::size_t marbles;
        int elim;
        std::uint64_t seed;
    };
    for (const Case& k : {Case{2, 1, 3}, Case{21, 20, 5}}) {
        SCOPED_TRACE(::testing::Message() << k.marbles << " marbles");
        race_test::Content content;
        game::GameOptions options;
        options.track = "10";
        options.participants = race_test::catalogue_codes(k.marbles);
        options.elim_per_lap = k.elim;
        options.seed = k.seed;
        game::RaceRunner runner(options, content.services);
        ASSERT_TRUE(runner.launch()) << runner.error();
        auto* track = runner.app()->find_as<Track_10>("MapTemplate/Track");
        ASSERT_NE(track, nullptr);
        int arrivals = 0;
        for (engine::Area* tp : track->teleports())
            tp->body_entered.connect([&, tp](engine::PhysicsBody* body) {
                auto* rb = dynamic_cast<engine::RigidBody*>(body);
                ASSERT_NE(rb, nullptr);
                ++arrivals;
                EXPECT_EQ(rb->applied_force(), (Vec2{0, 0})) << tp->name();
                EXPECT_EQ(rb->gravity_scale(), 1) << tp->name();
            });
        const auto outcome = runner.run();
        EXPECT_FALSE(outcome.stalled) << outcome.note;
        EXPECT_TRUE(outcome.completed) << outcome.note;
        for (const auto& lap : outcome.laps) EXPECT_EQ(lap.track, "10");
        EXPECT_EQ(outcome.ranking.size(), k.marbles);
        EXPECT_GE(arrivals, static_cast<int>(k.marbles));
    }
}

}  // namespace
