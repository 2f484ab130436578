// The leaders' small tags: over the marbles nearest a finish, the followed
// marble left to its own tag, and only while the view is zoomed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/physics/Area.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Line2D.h"
#include "game/App.h"
#include "game/LeaderTags.h"
#include "game/MapTemplate.h"
#include "game/MarbleTag.h"
#include "game/RaceRules.h"
#include "game/RaceRunner.h"
#include "game/SlowMotionCue.h"
#include "game/tracks/Track.h"
#include "race_fixture.h"

namespace {

// Measures to the closest of the track's finishing areas by keeping the minimum over them; a track
// without such areas gives the largest float, which counts as infinitely far. The map template
// must be loaded and hold a "Track", since the pointer is used at once.
float to_finish(game::App& app, const engine::PhysicsBody& marble) {
    auto* track = app.map_template()->find_as<game::Track>("Track");
    float d = std::numeric_limits<float>::max();
    for (const engine::Area* a : track->finishing_areas())
        d = std::min(d, game::SlowMotionCue::distance_to(*a, marble.global_position()));
    return d;
}

// Runs a seeded race into its first laps, then calls refresh() by hand at two zooms. No step runs
// in between, so the marbles stand still and the distances measured afterwards belong to the same
// moment as the tags.
TEST(LeaderTags, TagTheMarblesNearestAFinishWhileZoomedIn) {
    race_test::Content content;
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(12);
    options.follow = options.participants[0];
    options.elim_per_lap = 4;
    options.seed = 7;
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    runner.begin();
    game::App& app = *runner.app();
    // Into the lap, the field spread over the course.
    for (int i = 0; i < 60 * 14 && runner.phase() == game::RaceRunner::Phase::Racing; ++i)
        runner.step();
    auto* tags = app.find_as<game::LeaderTags>("LeaderTags");
    ASSERT_NE(tags, nullptr);

    app.cam()->set_zoom(1);
    tags->refresh();
    for (std::size_t i = 0; i < game::LeaderTags::kLeaders; ++i)
        EXPECT_EQ(tags->tag(i)->target(), nullptr) << "none at the course's zoom";

    app.cam()->set_zoom(2);
    tags->refresh();
    // Ends as the distance of the farthest tagged marble, the bar that no untagged one may beat.
    float worst_tagged = -1;
    for (std::size_t i = 0; i < game::LeaderTags::kLeaders; ++i) {
        game::MarbleTag* tag = tags->tag(i);
        ASSERT_NE(tag->target(), nullptr) << i;
        EXPECT_EQ(tag->look(), game::MarbleTag::Look::Leader);
        EXPECT_FALSE(tag->ring()->visible()) << "a leader's tag is its code alone";
        const std::string code = game::race_rules::marble_code(tag->target()->scene_path());
        EXPECT_EQ(tag->label()->text(), code);
        EXPECT_NE(code, *options.follow) << "the followed marble has its own tag";
        worst_tagged = std::max(worst_tagged, to_finish(app, *tag->target()));
    }
    // No untagged marble racing on the course is nearer a finish.
    std::vector<engine::PhysicsBody*> others;
    // The cast leaves out children that are not physics bodies.
    for (const auto& c : app.marbles()->children())
        if (auto* m = dynamic_cast<engine::PhysicsBody*>(c.get())) others.push_back(m);
    // The y axis points down, so a marble with a larger y than this is below the line, in the
    // tunnel, and not on the course.
    const float tunnel_top = app.map_template()->global_position().y +
                             game::MapTemplate::kBarrierClosed.y -
                             game::SlowMotionCue::kTunnelDepth;
    for (engine::PhysicsBody* m : others) {
        const std::string code = game::race_rules::marble_code(m->scene_path());
        bool tagged = false;
        for (std::size_t i = 0; i < game::LeaderTags::kLeaders; ++i)
            tagged = tagged || tags->tag(i)->target() == m;
        // The followed marble may well be nearer a finish than the tagged ones, so it is left out.
        // A tie in distance passes, because the check below is "not less than".
        if (tagged || code == *options.follow || m->global_position().y > tunnel_top) continue;
        EXPECT_GE(to_finish(app, *m), worst_tagged) << code;
    }
}

}  // namespace
