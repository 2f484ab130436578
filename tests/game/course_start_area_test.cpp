// The start area: the mixer's per-step work, release and chute areas; the
// map's lap start, counters, push areas and stuck-marble area.
#include <gtest/gtest.h>

#include <cmath>

#include "course_fixture.h"
#include "engine/physics/PhysicsTuning.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/LapEnded.h"

namespace {

using course_test::Course;
using engine::Vec2;

// Velocities pass through the physics layer's metres: compare within 0.01 px/s.
void expect_velocity(const engine::PhysicsBody* b, Vec2 v) {
    EXPECT_NEAR(b->linear_velocity().x, v.x, 0.01);
    EXPECT_NEAR(b->linear_velocity().y, v.y, 0.01);
}

int pending_teleports(const Course& c) {
    int n = 0;
    for (const auto& child : c.app->marbles()->children())
        if (auto* m = dynamic_cast<game::CountryMarble*>(child.get()); m && m->teleport) ++n;
    return n;
}

TEST(CourseMixer, ReseedsOneMarbleAStepUntilReleased) {
    Course c;
    ASSERT_NE(c.mixer(), nullptr);
    ASSERT_GT(c.app->marbles()->child_count(), 1u);
    ASSERT_EQ(pending_teleports(c), 0);
    c.mixer()->physics_process(engine::SceneTree::kStepSeconds);
    ASSERT_EQ(pending_teleports(c), 1);
    for (const auto& child : c.app->marbles()->children()) {
        auto* m = dynamic_cast<game::CountryMarble*>(child.get());
        if (!m->teleport) continue;
        EXPECT_EQ(m->teleport_pos, c.mixer()->global_position());
        EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
    }
    c.tree.step();  // the request is applied

    namespace tuning = engine::physics_tuning;
    engine::PhysicsWorld& physics = c.tree.physics();
    EXPECT_EQ(physics.substeps(), tuning::kDrumSubsteps);
    engine::Area* throw_down = c.mixer_area("A_IncreaseVelY");
    c.mixer()->release_marbles();
    EXPECT_EQ(c.mixer()->rb_mixercircle(), nullptr);
    // The field pours down the chute in the drum's short substeps, bullets
    // for pairs closing fast per substep.
    EXPECT_EQ(physics.substeps(), tuning::kDrumSubsteps);
    EXPECT_FLOAT_EQ(physics.bullet_speed(), tuning::kBulletSpeed * tuning::kDrumSubsteps);
    EXPECT_EQ(throw_down->collision_layer(), 2u);
    EXPECT_EQ(throw_down->collision_mask(), 2u);
    // No more reseeding, but A_IncreaseVelY keeps its pulse every 6th step.
    int toggles = 0;
    for (int i = 0; i < 12; ++i) {
        const bool before = throw_down->monitoring();
        c.mixer()->physics_process(engine::SceneTree::kStepSeconds);
        toggles += throw_down->monitoring() != before;
    }
    EXPECT_EQ(pending_teleports(c), 0);
    EXPECT_EQ(toggles, 2);
    c.tree.step();
    EXPECT_EQ(c.mixer()->find("RB_MixerCircle"), nullptr);  // gone at the end of the frame
    // Once the camera glide has begun the mixer does nothing at all.
    c.mixer()->move_cam = true;
    const int delta = c.mixer()->delta_time;
    c.mixer()->physics_process(engine::SceneTree::kStepSeconds);
    EXPECT_EQ(c.mixer()->delta_time, delta);
    // ... and the race's physics settings hold from then on.
    EXPECT_EQ(physics.substeps(), tuning::kSubsteps);
    EXPECT_FLOAT_EQ(physics.bullet_speed(), tuning::kBulletSpeed);
}

TEST(CourseMixer, AreasThrowCountAndSendMarbles) {
    Course c;
    game::CountryMarble* m = c.marble(0);
    m->set_linear_velocity({30, 40});
    c.mixer_area("A_IncreaseVelY")->body_entered.emit(m);
    expect_velocity(m, {30, 740});

    c.mixer()->marbles_left = 6;
    c.mixer_area("A_IncreaseVelX")->body_entered.emit(m);
    expect_velocity(m, {500, 740});
    EXPECT_EQ(c.mixer()->marbles_left, 5);
    EXPECT_FALSE(c.mixer()->move_cam);
    c.mixer_area("A_IncreaseVelX")->body_entered.emit(m);
    EXPECT_EQ(c.mixer()->marbles_left, 4);
    EXPECT_TRUE(c.mixer()->move_cam);  // below 5: the camera glides up

    m->set_linear_velocity({-20, 10});
    c.mixer_area("A_IncreaseVelX2")->body_entered.emit(m);
    expect_velocity(m, {500, 10});

    c.mixer_area("A_MarblesTP")->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, c.p_marbles_tp());
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));

    m->set_linear_velocity({5, 5});
    c.mixer_area("A_FixMarblesPos")->body_entered.emit(m);
    EXPECT_EQ(m->teleport_pos, c.mixer()->global_position());
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
}

TEST(CourseMixer, MarblesFlungOutWhenTheDrumGoesComeBack) {
    // Where marbles tumbling fast at the release were seen to fly: above the
    // start area and down past its right side; and, untouched, one in the chute.
    struct Case {
        Vec2 at;
        bool sent_back;
    };
    for (const Case k : {Case{{960, -300}, true}, Case{{1902, -83}, true}, Case{{2100, 1000}, true},
                         Case{{-100, 500}, true}, Case{{1500, 960}, false}}) {
        SCOPED_TRACE(::testing::Message() << "at " << k.at.x << ", " << k.at.y);
        Course c;
        c.mixer()->release_marbles();
        game::CountryMarble* m = c.marble(0);
        m->teleport = true;
        m->teleport_pos = k.at;
        c.tree.step();  // placed
        m->set_linear_velocity({0, 0});
        c.run_seconds(0.1);
        const Vec2 centre = c.mixer()->global_position();
        const Vec2 p = m->global_position();
        EXPECT_EQ(std::hypot(p.x - centre.x, p.y - centre.y) < 120, k.sent_back)
            << "now at " << p.x << ", " << p.y;
    }
}

TEST(CourseMap, StartLapOpensTheBarrierAfterItsDelay) {
    Course c;
    game::MapTemplate* map = c.map();
    ASSERT_NE(map->sb_startbarrier, nullptr);
    game::LapEnded* lap_ended = c.app->find_lap_ended();
    c.app->race().countries_left = 50;
    c.app->race().spots_left = 30;
    map->marble_in_tunnel = 12;
    const std::size_t go = c.sounds("go");

    map->start_lap(1.0);
    if (lap_ended) {
        EXPECT_EQ(c.app->race().lap_start_countries, 50);
        EXPECT_EQ(c.app->race().lap_start_spots, 30);
    }
    c.tree.run_steps(55);
    EXPECT_TRUE(map->sb_startbarrier->visible());
    EXPECT_TRUE(map->constant_vel);
    EXPECT_EQ(map->push_shape()->extents().x, 11);

    c.tree.run_steps(10);
    EXPECT_FALSE(map->sb_startbarrier->visible());
    EXPECT_EQ(map->sb_startbarrier->position(), (Vec2{391, 1082}));
    EXPECT_TRUE(map->sb_startbarrier->shapes().empty() ||
                map->sb_startbarrier->shapes().front()->disabled());
    EXPECT_TRUE(map->check_stuck_marbles);
    EXPECT_FALSE(map->constant_vel);
    EXPECT_EQ(map->a_monitor_rate, 10);
    EXPECT_EQ(map->marble_in_tunnel, 0);
    EXPECT_EQ(map->push_shape()->extents().x, 70);
    EXPECT_EQ(c.sounds("go"), go + 1);
}

TEST(CourseMap, ExitCounterClosesTheOpenBarrierOnly) {
    Course c;
    game::MapTemplate* map = c.map();
    engine::Area* out = c.map_area("A_MarbleOutCounter");
    c.app->race().countries_left = 2;
    // Closed barrier: reaching the count changes nothing and it keeps counting.
    for (int i = 0; i < 3; ++i) out->body_entered.emit(c.marble(i));
    EXPECT_EQ(map->marble_out_tunnel, 3);
    EXPECT_TRUE(map->sb_startbarrier->visible());

    // Opening the barrier starts the lap's own count: the marbles counted
    // while it was closed (sent up the exit channel by a track) do not close it.
    map->start_lap(0.0);
    c.tree.step();
    ASSERT_FALSE(map->sb_startbarrier->visible());
    EXPECT_EQ(map->marble_out_tunnel, 0);
    out->body_entered.emit(c.marble(0));
    EXPECT_FALSE(map->sb_startbarrier->visible());
    out->body_entered.emit(c.marble(1));
    EXPECT_TRUE(map->sb_startbarrier->visible());
    EXPECT_EQ(map->sb_startbarrier->position(), (Vec2{391, 1042}));
    EXPECT_EQ(map->marble_out_tunnel, 0);
    EXPECT_TRUE(map->constant_vel);
    EXPECT_EQ(map->a_monitor_rate, 100);
    EXPECT_EQ(map->push_shape()->extents().x, 11);
    c.tree.step();
    EXPECT_FALSE(map->sb_startbarrier->shapes().front()->disabled());  // solid again
}

TEST(CourseMap, PushAreasInBothModes) {
    Course c;
    game::MapTemplate* map = c.map();
    game::CountryMarble* m = c.marble(0);
    // A qualifier of the running lap: the one the pocket holds while racing.
    m->booked_step = c.tree.steps();
    struct Case {
        const char* area;
        float dir;  // the way it pushes
    };
    for (const Case k : {Case{"A_IncreaseVelX", -1}, Case{"A_IncreaseVelX2", 1}}) {
        SCOPED_TRACE(k.area);
        engine::Area* area = c.map_area(k.area);
        // Racing mode: always adds 100 the way it pushes.
        map->constant_vel = false;
        m->set_linear_velocity({k.dir * 40, 7});
        area->body_entered.emit(m);
        EXPECT_FLOAT_EQ(m->linear_velocity().x, k.dir * 140);
        EXPECT_FLOAT_EQ(m->linear_velocity().y, 7);

        // Waiting mode: never touches a marble already going its way; turns
        // back the others (and resting ones) about one time in two.
        map->constant_vel = true;
        int turned = 0;
        for (int i = 0; i < 200; ++i) {
            m->set_linear_velocity({k.dir * 30, 0});
            area->body_entered.emit(m);
            EXPECT_FLOAT_EQ(m->linear_velocity().x, k.dir * 30);
            m->set_linear_velocity({-k.dir * 30, 5});
            m->set_angular_velocity(0);
            area->body_entered.emit(m);
            if (m->linear_velocity().x == k.dir * 100) {
                ++turned;
                EXPECT_FLOAT_EQ(m->linear_velocity().y, 5);
                EXPECT_FLOAT_EQ(m->angular_velocity(), k.dir);
            } else {
                EXPECT_FLOAT_EQ(m->linear_velocity().x, -k.dir * 30);
            }
        }
        EXPECT_GT(turned, 60);
        EXPECT_LT(turned, 140);
    }
}

// While a lap runs the pocket holds only the qualifiers coming back. A big
// field backs up the ramp into the pocket, so one of the lap's own runners can
// rest there when the barrier opens: held, it never leaves, the exit counter
// stays one short and the open barrier lets the qualifiers run the lap again.
TEST(CourseMap, PocketHoldsOnlyThisLapsQualifiersWhileRacing) {
    struct Case {
        const char* what;
        int booked;  // -1 never, 0 before the barrier opened, 1 after
        bool held;
    };
    for (const Case k : {Case{"a runner that never finished", -1, false},
                         Case{"a qualifier of the previous lap", 0, false},
                         Case{"a qualifier of this lap", 1, true}}) {
        SCOPED_TRACE(k.what);
        Course c;
        game::MapTemplate* map = c.map();
        c.mixer()->move_cam = true;  // the drum stands still and reseeds nothing
        c.app->race().countries_left = 1;
        game::CountryMarble* m = c.marble(0);
        m->request_move({1900, -2160 + 895});  // in the pocket, by its right wall
        m->set_linear_velocity({0, 0});
        c.tree.step();
        if (k.booked == 0) m->booked_step = c.tree.steps();
        c.tree.step();
        map->start_lap(0.0);
        c.tree.step();
        ASSERT_FALSE(map->sb_startbarrier->visible());
        if (k.booked == 1) m->booked_step = c.tree.steps();

        c.run_seconds(12);
        if (k.held) {
            EXPECT_GT(m->global_position().x, 1838);  // still in the pocket
            EXPECT_FALSE(map->sb_startbarrier->visible());
        } else {
            EXPECT_LT(m->global_position().x, 400);        // out through the exit
            EXPECT_TRUE(map->sb_startbarrier->visible());  // closed behind it
        }
    }
}

TEST(CourseMap, StuckMarbleAreaKicksSleepersOrSendsStraysToTheTunnel) {
    Course c;
    game::MapTemplate* map = c.map();
    engine::Area* stuck = c.map_area("A_FixMarblesPos");
    game::CountryMarble* m = c.marble(0);

    // Before the first lap start: into the tunnel at rest, and a marble again:
    // one pressed through the closed barrier has the gravity changer's upward
    // pull, with which it rose from the tunnel's teleport point out of the world.
    m->set_linear_velocity({3, 4});
    m->set_gravity_scale(-1);
    stuck->body_entered.emit(m);
    EXPECT_TRUE(m->teleport);
    EXPECT_EQ(m->teleport_pos, c.p_marbles_tp());
    EXPECT_EQ(m->linear_velocity(), (Vec2{0, 0}));
    EXPECT_EQ(m->gravity_scale(), game::Track::kMarbleGravityScale);
    // The exit floor lies in the gravity changer: on its way in the same step
    // the marble keeps its pull down.
    c.map_area("A_GravityChanger")->body_entered.emit(m);
    EXPECT_EQ(m->gravity_scale(), game::Track::kMarbleGravityScale);

    map->check_stuck_marbles = true;
    m->teleport = false;
    m->set_linear_velocity({3, 4});  // awake: left alone
    stuck->body_entered.emit(m);
    expect_velocity(m, {3, 4});
    EXPECT_FALSE(m->teleport);

    // A body without the marble's fields is ignored.
    auto* wall = c.map()->find_as<engine::PhysicsBody>("SB_Tunnel");
    ASSERT_NE(wall, nullptr);
    stuck->body_entered.emit(wall);
}

// The real path: a marble asleep inside the area is found when the area's
// pulse switches monitoring back on, and is still asleep when reported
// (the area wakes what it finds only after its reports).
TEST(CourseMap, SleepingMarbleInTheStuckAreaIsKickedByThePulse) {
    Course c;
    game::MapTemplate* map = c.map();
    c.mixer()->move_cam = true;       // the drum stands still and reseeds nothing
    map->check_stuck_marbles = true;  // waiting mode: a pulse every 101 steps
    game::CountryMarble* m = c.marble(0);
    m->set_gravity_scale(0);
    m->request_move({920, -2160 + 460});  // the middle of the track's cover
    m->set_linear_velocity({0, 0});
    m->set_angular_velocity(0);
    c.tree.step();
    for (int i = 0; i < 600 && !m->sleeping(); ++i) c.tree.step();
    ASSERT_TRUE(m->sleeping());
    bool kicked = false;
    for (int i = 0; i < 250 && !kicked; ++i) {
        c.tree.step();
        const Vec2 v = m->linear_velocity();
        kicked = v != Vec2{0, 0};
        if (kicked) {
            EXPECT_LE(std::abs(v.x), 250.0f);
            EXPECT_LE(std::abs(v.y), 250.0f);
        }
    }
    EXPECT_TRUE(kicked);
}

TEST(CourseMap, EntryCounterStartsTheFirstLapOnly) {
    struct Case {
        int lap;
        int spots;
        bool lap_started_before;  // a lap of this scene has already started
        bool starts;
    };
    // The last case is lap 1 again after it has started (returning qualifiers,
    // or a replay of lap 1 re-creating its marbles): the lap is not started twice.
    for (const Case k : {Case{1, 5, false, true}, Case{1, 0, false, false},
                         Case{2, 5, false, false}, Case{1, 5, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "lap " << k.lap << " spots " << k.spots
                                          << " started before " << k.lap_started_before);
        Course c;
        game::MapTemplate* map = c.map();
        engine::Area* counter = c.map_area("A_MarbleCounter");
        c.app->race().num_countries = 3;
        c.app->race().current_lap = k.lap;
        c.app->race().spots_left = k.spots;
        map->check_stuck_marbles = k.lap_started_before;
        for (int i = 0; i < 2; ++i) counter->body_entered.emit(c.marble(i));
        EXPECT_EQ(map->marble_in_tunnel, 2);
        c.run_seconds(5.2);
        EXPECT_TRUE(map->sb_startbarrier->visible());  // not yet: 2 of 3
        counter->body_entered.emit(c.marble(2));
        c.run_seconds(4.8);
        EXPECT_TRUE(map->sb_startbarrier->visible());  // the wait is 5 s
        c.run_seconds(0.4);
        EXPECT_EQ(!map->sb_startbarrier->visible(), k.starts);
        EXPECT_EQ(map->marble_in_tunnel, k.starts ? 0 : 3);
    }
}

}  // namespace

TEST(CourseMap, TheFirstLapStartsOnceHoweverOftenTheCounterAsks) {
    Course c;
    game::MapTemplate* map = c.map();
    engine::Area* counter = c.map_area("A_MarbleCounter");
    engine::Area* out = c.map_area("A_MarbleOutCounter");
    game::RaceState& race = c.app->race();
    race.num_countries = race.countries_left = 3;
    race.current_lap = 1;
    race.spots_left = 2;
    int starts = 0;
    c.app->race_model().lap_started.connect([&starts](int) { ++starts; });
    const std::size_t go = c.sounds("go");

    for (int i = 0; i < 3; ++i) counter->body_entered.emit(c.marble(i));
    c.run_seconds(2);
    // A marble falling through the counter again while the start waits asks
    // for the same start: it must not start the lap a second time 2 s later,
    // counting the outflow from zero again half-way through it.
    counter->body_entered.emit(c.marble(0));
    c.run_seconds(3.2);
    ASSERT_FALSE(map->sb_startbarrier->visible());
    out->body_entered.emit(c.marble(0));
    c.run_seconds(2.5);
    out->body_entered.emit(c.marble(1));
    out->body_entered.emit(c.marble(2));
    EXPECT_TRUE(map->sb_startbarrier->visible()) << "the whole outflow closes the barrier";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(c.sounds("go"), go + 1);

    // A lap whose barrier a lost marble left open is started all the same.
    map->start_lap(0.0);
    c.tree.step();
    out->body_entered.emit(c.marble(0));
    race.current_lap = 2;
    map->start_lap(0.0);
    c.tree.step();
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(map->marble_out_tunnel, 0);
}
