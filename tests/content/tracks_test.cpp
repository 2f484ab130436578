// Every packaged track: its scene builds with its behaviour, the nodes the
// behaviour needs are there, its animations find their targets, its pins
// hold, a marble can finish somewhere, and it has an icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/physics/PinJoint.h"
#include "engine/time/Tween.h"
#include "game/RaceFlow.h"
#include "game/course_fixture.h"
#include "game/tracks/Track.h"

namespace {

namespace fs = std::filesystem;

void each_node(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    visit(node);
    for (const auto& child : node->children()) each_node(child.get(), visit);
}

TEST(ContentTracks, EveryPackagedTrackHasTheNodesItsBehaviourNeeds) {
    course_test::Course course;
    const auto ids = course.app->catalogue().track_folders_ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), "1");
    for (const std::string& id : ids) {
        SCOPED_TRACE("track " + id);
        EXPECT_TRUE(
            fs::is_regular_file(fs::path(QUANDREL_ASSETS_DIR) / "scenes/tracks" / id / "icon.png"));
        engine::Node* node = course.app->race_flow().attach_track(id);
        auto* track = dynamic_cast<game::Track*>(node);
        ASSERT_NE(track, nullptr) << "the scene does not build, or its root is no track";
        EXPECT_EQ(game::Track::id_of_scene(track->scene_path()), id);
        for (const engine::MissingChild& m : track->missing_children())
            ADD_FAILURE() << "missing " << m.describe();
        // Slow motion watches these for the next finish.
        EXPECT_FALSE(track->finishing_areas().empty()) << "no area where a marble finishes now";
        each_node(track, [](engine::Node* n) {
            if (auto* tween = dynamic_cast<engine::Tween*>(n))
                for (const auto& target : tween->unresolved_targets())
                    ADD_FAILURE() << n->path() << " animates nothing at " << target;
            if (auto* pin = dynamic_cast<engine::PinJoint*>(n)) {
                EXPECT_TRUE(pin->connected()) << n->path() << " holds nothing";
            }
        });
        course.tree.step();
        track->set_name("-");
        track->queue_free();
        course.tree.step();
    }
}

}  // namespace
