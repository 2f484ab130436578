// A look inside a race on the course, run by hand:
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='CourseProbe.*'
// Prints, every few simulated seconds, where the marbles are (start area,
// tunnel, channel, track) and how the lap stands, so that places where marbles
// wait can be found. Not part of the normal run: it steps whole laps.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/StaticBody.h"
#include "engine/ui/BaseButton.h"
#include "game/LapEnded.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/ParticipantPresets.h"
#include "game/RaceRunner.h"
#include "game/presets_fixture.h"
#include "race_fixture.h"

namespace {

// A variable that is set but does not start with a number gives 0 through atoi, not the fallback;
// the fallback applies only when it is unset.
int env_int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

// Sorts the marbles into places by position alone and prints one line of totals. The tests run in
// order and the first match wins, so each later bound relies on the earlier ones having failed.
void census(const game::App& app, double t) {
    int mixer = 0, tunnel = 0, channel = 0, track = 0, other = 0, asleep = 0;
    std::vector<engine::Vec2> on_track;
    auto count = [&](const engine::Node* n) {
        const auto* b = dynamic_cast<const engine::PhysicsBody*>(n);
        if (!b) return;
        const engine::Vec2 w = b->global_position();
        // Map coordinates, with the map's top edge at world y -2160: world (1600, -1200) becomes
        // map (1600, 960), which counts as tunnel.
        const engine::Vec2 m{w.x, w.y + 2160};
        if (b->sleeping()) ++asleep;
        // World y above 0 is below the map's bottom edge, so this has to be ruled out before the
        // map bounds are tried.
        if (w.y > 0)
            ++mixer;
        else if (m.y > 940 && m.x > 160) {
            ++tunnel;
            if (std::getenv("PROBE_RIGHT") && m.x > 1500)
                std::printf("    tunnel right (%.0f, %.0f) v=(%.0f, %.0f)%s\n", m.x, m.y,
                            b->linear_velocity().x, b->linear_velocity().y,
                            b->sleeping() ? " asleep" : "");
        } else if (m.x < 400)
            ++channel;
        else if (m.x < 1440 && m.y < 930) {
            // The bounds leave a gap: map (700, 935) is too high for the tunnel and too low for
            // the track, so it ends up in other.
            ++track;
            on_track.push_back(m);
        } else {
            ++other;
            if (std::getenv("PROBE_OTHER"))
                std::printf("    other (%.0f, %.0f) v=(%.0f, %.0f)%s\n", m.x, m.y,
                            b->linear_velocity().x, b->linear_velocity().y,
                            b->sleeping() ? " asleep" : "");
        }
    };
    // Only direct children are counted, here and under P_MarblesTP; a marble parented elsewhere is
    // missing from the totals.
    if (app.marbles())
        for (const auto& c : app.marbles()->children()) count(c.get());
    if (auto* p = app.find("MapTemplate/P_MarblesTP"))
        for (const auto& c : p->children()) count(c.get());
    const auto* map = app.map_template();
    // The last three values print -1 when the map or its barrier is absent, which keeps that apart
    // from a real 0.
    std::printf(
        "t=%6.1f lap=%d finished=%3d spots=%3d left=%3d | mixer=%3d tunnel=%3d channel=%3d "
        "track=%3d other=%3d asleep=%3d | in=%d out=%d barrier=%d\n",
        t, app.race().current_lap, app.race().finished, app.race().spots_left,
        app.race().countries_left, mixer, tunnel, channel, track, other, asleep,
        map ? map->marble_in_tunnel : -1, map ? map->marble_out_tunnel : -1,
        map && map->sb_startbarrier ? map->sb_startbarrier->visible() : -1);
    if (std::getenv("PROBE_MIXER") && app.marbles()) {
        int shown = 0;
        // The count goes up inside the condition, so it is already 8 when the eighth marble prints
        // and the line breaks there. At most 40 are listed.
        for (const auto& c : app.marbles()->children())
            if (auto* b = dynamic_cast<const engine::PhysicsBody*>(c.get()); b && shown++ < 40)
                std::printf("    (%.0f, %.0f)%s", b->global_position().x, b->global_position().y,
                            shown % 8 == 0 ? "\n" : "");
        std::printf("\n");
    }
    if (std::getenv("PROBE_HIST")) {
        int hist[20] = {};
        auto add = [&](const engine::Node* n) {
            if (const auto* b = dynamic_cast<const engine::PhysicsBody*>(n)) {
                const engine::Vec2 w = b->global_position();
                // Out-of-range x is clamped into the end bins: 1838 goes to bin 18, 2050 to bin
                // 19. There is no x > 160 test here, so low marbles at the far left appear
                // although the census counts them as channel.
                if (w.y < 0 && w.y + 2160 > 940) hist[std::min(19, std::max(0, int(w.x / 100)))]++;
            }
        };
        if (app.marbles())
            for (const auto& c : app.marbles()->children()) add(c.get());
        std::printf("    tunnel by 100 px:");
        for (int h : hist) std::printf(" %d", h);
        std::printf("\n");
    }
    // Positions are listed only when few marbles remain on the track, which is when a waiting one
    // matters.
    if (on_track.size() <= 4)
        for (auto p : on_track) std::printf("    on track at (%.0f, %.0f)\n", p.x, p.y);
}

}  // namespace

// Steps the tree itself instead of calling the runner's run(), so that it can look between steps.
// Apart from the launch it asserts nothing; the result is the printout.
TEST(CourseProbe, DISABLED_Race) {
    race_test::Content content;
    game::GameOptions options;
    options.seed = static_cast<std::uint64_t>(env_int("PROBE_SEED", 1));
    options.elim_per_lap = env_int("PROBE_ELIM", 20);
    options.stall_seconds = 120;
    {
        // The catalogue's first codes.
        race_test::GameScene scene(options.seed);
        // This scene serves only to read the catalogue and is gone before the runner is built.
        options.participants =
            race_test::first_codes(*scene.app, static_cast<std::size_t>(env_int("PROBE_N", 197)));
        // PROBE_ALL: every country, in the order of the full list (as the race
        // command's "all").
        if (std::getenv("PROBE_ALL")) {
            options.participants.clear();
            for (const std::string& iso : testing_support::packaged_presets().all_isos())
                options.participants.push_back(iso);
        }
        // PROBE_SUBS more from the subdivision folders, taken in turn.
        const auto& folders = scene.app->catalogue().state_scene_files();
        std::size_t want = static_cast<std::size_t>(env_int("PROBE_SUBS", 0));
        // With 3 folders, i = 7 takes the third file of the second folder. Folders that run out
        // are skipped, and the limit of 1000 tries ends the loop when too few files exist, so
        // fewer than PROBE_SUBS may be added.
        for (std::size_t i = 0; want > 0 && !folders.empty() && i < 1000; ++i) {
            const auto& files = folders[i % folders.size()].second;
            const std::size_t k = i / folders.size();
            if (k >= files.size()) continue;
            // Drops the six characters of ".scene".
            options.participants.push_back(files[k].substr(0, files[k].size() - 6));
            --want;
        }
    }
    game::RaceRunner runner(options);
    ASSERT_TRUE(runner.launch()) << runner.error();
    // Seconds become steps at 60 a second: 5 gives 300.
    const int every = env_int("PROBE_EVERY", 5) * 60;
    const int total = env_int("PROBE_SECONDS", 120) * 60;
    // Starting as shown makes a barrier already hidden after the first step count as an opening.
    bool shown = true;
    for (int s = 0; s < total; ++s) {
        runner.tree().step();
        const game::App& app = *runner.app();
        const bool now_shown = app.map_template()->sb_startbarrier->visible();
        if (shown && !now_shown) {
            // Where the field waited when the barrier opened.
            int pocket = 0;
            float rightmost = 0;
            for (const auto& c : app.marbles()->children())
                if (const auto* b = dynamic_cast<const engine::PhysicsBody*>(c.get())) {
                    const engine::Vec2 w = b->global_position();
                    // Leaves out the start area and everything above the tunnel. The limit is 10
                    // px looser than the census's 940, so the two counts can differ slightly.
                    if (w.y > 0 || w.y + 2160 < 930) continue;
                    // Pocket marbles stay out of rightmost, which would otherwise hide how far the
                    // main pool reaches; it stays 0 if there is no pool.
                    if (w.x > 1838) {
                        ++pocket;
                        std::printf("    in the pocket at (%.0f, %.0f) v=(%.0f, %.0f)\n", w.x,
                                    w.y + 2160, b->linear_velocity().x, b->linear_velocity().y);
                    } else
                        rightmost = std::max(rightmost, w.x);
                }
            std::printf("open t=%.1f lap=%d in=%d pool to x %.0f, pocket %d, field %d\n", s / 60.0,
                        app.race().current_lap, app.map_template()->marble_in_tunnel, rightmost,
                        pocket, app.race().countries_left);
            census(app, s / 60.0);
        }
        if (!shown && now_shown)
            std::printf("closed t=%.1f lap=%d finished=%d of %d\n", s / 60.0,
                        app.race().current_lap, app.race().finished, app.race().countries_left);
        // Must follow both comparisons, since each detects a change against the previous step.
        shown = now_shown;
        // Go on to the next lap as a player would (PROBE_LAPS=1).
        if (std::getenv("PROBE_LAPS"))
            if (game::LapEnded* screen = runner.app()->find_lap_ended();
                screen && screen->is_visible_in_tree())
                if (auto* next = screen->find_as<engine::BaseButton>("LapOptions/B_NextLap");
                    next && next->is_visible_in_tree()) {
                    std::printf("next lap at t=%.1f, finished %d\n", s / 60.0, app.race().finished);
                    next->press();
                }
        // Step 0 is included, so a census comes at t = 0, 5, 10 by default, besides the one at
        // each opening.
        if (s % every == 0) census(app, s / 60.0);
    }
}
