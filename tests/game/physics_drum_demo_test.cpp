/*
 * Checks that the drum demo repeats exactly from its seed, by comparing state hashes, and that its
 * marbles keep moving without leaving the drum.
 */
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/DrumDemo.h"

TEST(PhysicsDrumDemo, SameSeedSameRun) {
    auto run = [](std::uint64_t seed) {
        game::DrumDemo demo({.marbles = 120, .seed = seed});
        demo.step(120);
        return demo.hash();
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

TEST(PhysicsDrumDemo, MarblesStayInsideTheSpinningDrum) {
    game::DrumDemo demo({.marbles = 200, .seed = 3});
    const auto figures = demo.run(3.0);
    EXPECT_EQ(figures.steps, 180);
    EXPECT_DOUBLE_EQ(figures.sim_seconds, 3.0);
    EXPECT_EQ(figures.hash, demo.hash());
    int moving = 0;
    for (auto* m : demo.marbles()) {
        EXPECT_LE((m->global_position() - game::DrumDemo::kCentre).length(), 380.0f);
        // The comparison adds 1 for each marble faster than 50, so over half of the 200 must move.
        moving += m->linear_velocity().length() > 50;
    }
    EXPECT_GT(moving, 100);  // tumbling, not piled up at rest
}
