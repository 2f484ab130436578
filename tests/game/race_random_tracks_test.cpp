// The random-track option through whole races: the track changes between
// laps, drawn from the unlocked tracks without repeating one lap after
// another, and a seed fixes the draw.
#include <filesystem>

#include "race_fixture.h"

namespace {

namespace fs = std::filesystem;

// The track of each lap of a seeded race with the random-track option on,
// Track 1 unlocked with two copies of it as tracks 11 and 12 (ids the game
// does not ship, so that the race stays on Track 1's course).
std::vector<std::string> lap_tracks(std::uint64_t seed, bool* completed) {
    race_test::Content content;
    const fs::path one = fs::path(QUANDREL_ASSETS_DIR) / "scenes/tracks/1";
    for (const char* id : {"11", "12"}) {
        const fs::path dir = content.extra.path() / "scenes/tracks" / id;
        fs::create_directories(dir);
        for (const char* file : {"track.scene", "icon.png"}) fs::copy_file(one / file, dir / file);
    }
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(10);
    options.follow = options.participants.front();
    options.elim_per_lap = 2;
    options.seed = seed;
    options.random_tracks = true;
    options.unlocked_tracks = {"1", "11", "12"};
    game::RaceRunner runner(options, content.services);
    EXPECT_TRUE(runner.launch()) << runner.error();
    std::vector<std::string> tracks;
    const auto outcome = runner.run([&](const game::RaceRunner::Lap& lap) {
        tracks.push_back(lap.track);
        return true;
    });
    *completed = outcome.completed;
    return tracks;
}

TEST(RaceRandomTracks, TheTrackChangesEveryLapAndTheSeedFixesTheDraw) {
    bool completed = false;
    const auto tracks = lap_tracks(4, &completed);
    EXPECT_TRUE(completed);
    ASSERT_EQ(tracks.size(), 5u);    // 10, 8, 6, 4 marbles, then the final of 2
    EXPECT_EQ(tracks.front(), "1");  // the selected track opens the race
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tracks[i] == "1" || tracks[i] == "11" || tracks[i] == "12");
        if (i > 0) {
            EXPECT_NE(tracks[i], tracks[i - 1]);
        }
    }
    EXPECT_EQ(lap_tracks(4, &completed), tracks);
}

TEST(RaceRandomTracks, AnUnlockedTrackWithoutASceneIsRefused) {
    race_test::Content content;
    game::GameOptions options;
    options.participants = race_test::catalogue_codes(4);
    options.random_tracks = true;
    options.unlocked_tracks = {"1", "99"};
    game::RaceRunner runner(options, content.services);
    EXPECT_FALSE(runner.launch());
    EXPECT_EQ(runner.error(), "no track '99' to unlock");
}

}  // namespace
