// Clips of a seeded race recorded off screen, read back with ffprobe and
// ffmpeg as a viewer's player would read them: the size, the frame count
// and the duration; the sound track, and a sound the race plays at a known
// step landing within one frame of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/sdl/RaceRecorder.h"
#include "game/App.h"
#include "game/RaceModel.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

// What a command printed on stdout.
std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
        pclose(pipe);
    }
    return out;
}

// ffprobe's key=value lines for one stream ("v:0", "a:0") of a clip.
std::map<std::string, std::string> probe(const fs::path& clip, const char* stream) {
    const std::string text = output_of(
        std::string("ffprobe -v error -count_frames -select_streams ") + stream +
        " -show_entries stream=codec_name,width,height,nb_read_frames,sample_rate,channels"
        ":format=duration -of default=noprint_wrappers=1 '" +
        clip.string() + "'");
    std::map<std::string, std::string> values;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (const auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return values;
}

// The clip's sound, mixed down to one channel at 48 kHz.
std::vector<float> sound_of(const fs::path& clip) {
    const std::string raw =
        output_of("ffmpeg -v error -i '" + clip.string() + "' -f f32le -ac 1 -ar 48000 -");
    std::vector<float> samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

struct Race {
    fs::path dir;
    frontend::WindowedGameOptions game;
};

// A short seeded race (four marbles, two laps) in a fresh data folder.
Race short_race(const std::string& name, std::uint64_t seed) {
    Race r;
    r.dir = fs::path(::testing::TempDir()) / ("quandrel_clip_" + name);
    r.game = window_test::quiet_window(r.dir / "user");
    game::GameOptions race;
    race.track = "1";
    race.participants = {"FRA", "DEU", "ITA", "ESP"};
    race.follow = "FRA";
    race.elim_per_lap = 2;
    race.seed = seed;
    r.game.race = race;
    r.game.lap_pause = 1.0;
    return r;
}

struct ClipCase {
    const char* name;
    const char* file;
    int width, height, fps;
    frontend::ClipOptions::Span span;
    const char* video_codec;
    const char* audio_codec;
};

// Names a case by its name in the test's output.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(RaceClip, ReadsBackWithItsSizeFramesAndDuration) {
    const ClipCase& c = GetParam();
    Race race = short_race(c.name, 3);
    frontend::ClipOptions clip;
    clip.path = race.dir / c.file;
    clip.width = c.width;
    clip.height = c.height;
    clip.fps = c.fps;
    clip.span = c.span;
    clip.first_lap = clip.last_lap = 1;
    frontend::RaceRecorder recorder(race.game, clip);
    int laps_seen = 0;
    bool finale_seen = false;
    ASSERT_TRUE(recorder.run([&](const frontend::RecordProgress& p) {
        laps_seen = std::max(laps_seen, p.lap);
        finale_seen = finale_seen || p.finale;
        EXPECT_GE(p.fraction, 0.0);
        EXPECT_LE(p.fraction, 1.0);
    })) << recorder.error();
    // Recording a part still plays the race to its end.
    EXPECT_TRUE(recorder.game_result().outcome.completed);
    EXPECT_EQ(laps_seen, 2);
    EXPECT_TRUE(finale_seen);

    auto video = probe(clip.path, "v:0");
    EXPECT_EQ(video["codec_name"], c.video_codec);
    EXPECT_EQ(video["width"], std::to_string(c.width));
    EXPECT_EQ(video["height"], std::to_string(c.height));
    ASSERT_GT(recorder.frames_written(), c.fps) << "more than a second of the race";
    EXPECT_EQ(video["nb_read_frames"], std::to_string(recorder.frames_written()));
    const double seconds = static_cast<double>(recorder.frames_written()) / c.fps;
    // The sound is padded to whole audio packets: at most a few hundredths more.
    EXPECT_NEAR(std::stod(video["duration"]), seconds, 0.05);

    auto audio = probe(clip.path, "a:0");
    EXPECT_EQ(audio["codec_name"], c.audio_codec);
    EXPECT_EQ(audio["sample_rate"], "48000");
    EXPECT_EQ(audio["channels"], "2");
}

INSTANTIATE_TEST_SUITE_P(
    Spans, RaceClip,
    ::testing::Values(ClipCase{"lap_webm", "lap.webm", 1280, 720, 30,
                               frontend::ClipOptions::Span::Laps, "vp9", "opus"},
                      ClipCase{"finale_mp4", "finale.mp4", 1080, 1920, 60,
                               frontend::ClipOptions::Span::Finale, "h264", "aac"}),
    [](const auto& info) { return std::string(info.param.name); });

// "go" sounds when the barrier opens: in the clip it starts within one frame
// of the frame that step was drawn in. The music is off in the player's
// settings, so the first sound of the clip is the first effect. In one piece,
// and in parts of a second drawn by three processes.
class RaceClipSound : public ::testing::TestWithParam<int> {};

TEST_P(RaceClipSound, TheBarriersSoundLandsOnItsFrame) {
    Race race = short_race("sync" + std::to_string(GetParam()), 5);
    {
        std::ofstream settings(race.dir / "user" / "settings.cfg");
        settings << "[Settings]\nversion=9\nmusic_volume=0.0\nsfx_volume=100.0\n";
    }
    frontend::ClipOptions clip;
    clip.path = race.dir / "sync.webm";
    clip.span = frontend::ClipOptions::Span::Laps;
    clip.first_lap = clip.last_lap = 1;
    clip.workers = GetParam();
    clip.part_seconds = 1;
    frontend::RaceRecorder recorder(race.game, clip);
    std::int64_t opened_at = -1;  // frames written before the barrier's step
    bool linked = false;
    ASSERT_TRUE(recorder.run([&](const frontend::RecordProgress& p) {
        game::App* app = recorder.game()->app();
        if (!linked && app) {
            linked = true;
            // The frame being drawn when the step runs is the next one written.
            app->race_model().lap_started.connect([&recorder, &opened_at](int) {
                if (opened_at < 0) opened_at = recorder.frames_written();
            });
        }
        (void)p;
    })) << recorder.error();
    ASSERT_GT(opened_at, 0) << "the barrier opened in the recorded lap";

    const std::vector<float> sound = sound_of(clip.path);
    ASSERT_FALSE(sound.empty());
    std::size_t onset = 0;
    while (onset < sound.size() && std::fabs(sound[onset]) < 0.02f) ++onset;
    ASSERT_LT(onset, sound.size()) << "the clip is silent";
    const double expected = static_cast<double>(opened_at) / clip.fps;
    EXPECT_NEAR(static_cast<double>(onset) / 48000.0, expected, 1.0 / clip.fps)
        << "frame " << opened_at;
}

INSTANTIATE_TEST_SUITE_P(Workers, RaceClipSound, ::testing::Values(1, 3));

// The clip's pictures, each scaled down to `width` x `height` grey pixels.
std::vector<std::string> pictures_of(const fs::path& clip, int width, int height) {
    const std::string raw =
        output_of("ffmpeg -v error -i '" + clip.string() + "' -vf scale=" + std::to_string(width) +
                  ":" + std::to_string(height) + " -f rawvideo -pix_fmt gray -");
    const std::size_t size = static_cast<std::size_t>(width) * height;
    std::vector<std::string> pictures;
    for (std::size_t at = 0; at + size <= raw.size(); at += size)
        pictures.push_back(raw.substr(at, size));
    return pictures;
}

// How far two grey pictures are apart: the mean of their pixels' differences.
double difference(const std::string& a, const std::string& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(static_cast<int>(static_cast<unsigned char>(a[i])) -
                        static_cast<int>(static_cast<unsigned char>(b[i])));
    return a.empty() ? 0 : sum / static_cast<double>(a.size());
}

// A clip drawn by several processes, each a share of two-second parts, and
// joined: the same frames at the same times, and the same sound, as the clip
// one process draws. A part out of place, a frame lost or doubled where two
// parts meet, or sound cut to the parts would show here.
class RaceClipInParts : public ::testing::TestWithParam<ClipCase> {};

TEST_P(RaceClipInParts, IsTheClipOneProcessMakes) {
    const ClipCase& c = GetParam();
    Race race = short_race(std::string("parts_") + c.name, 3);
    const fs::path ext = fs::path(c.file).extension();
    auto record = [&](const std::string& name, int workers) {
        frontend::ClipOptions clip;
        clip.path = race.dir / (name + ext.string());
        clip.width = c.width;
        clip.height = c.height;
        clip.fps = c.fps;
        clip.span = frontend::ClipOptions::Span::Laps;
        clip.first_lap = 1;
        clip.last_lap = 2;
        clip.workers = workers;
        clip.part_seconds = 2;
        frontend::RaceRecorder recorder(race.game, clip);
        EXPECT_TRUE(recorder.run()) << recorder.error();
        EXPECT_TRUE(recorder.game_result().outcome.completed);
        return std::make_pair(clip.path, recorder.frames_written());
    };
    const auto [whole, whole_frames] = record("whole", 1);
    const auto [parts, parts_frames] = record("parts", 3);
    ASSERT_GT(whole_frames, 5 * 2 * c.fps) << "more parts than workers";
    EXPECT_EQ(parts_frames, whole_frames);

    auto whole_video = probe(whole, "v:0");
    auto parts_video = probe(parts, "v:0");
    EXPECT_EQ(parts_video["codec_name"], c.video_codec);
    EXPECT_EQ(parts_video["width"], std::to_string(c.width));
    EXPECT_EQ(parts_video["height"], std::to_string(c.height));
    EXPECT_EQ(parts_video["nb_read_frames"], std::to_string(whole_frames));
    EXPECT_NEAR(std::stod(parts_video["duration"]), std::stod(whole_video["duration"]),
                1.0 / c.fps);

    // The sound is mixed and encoded in one piece either way.
    const std::vector<float> whole_sound = sound_of(whole);
    const std::vector<float> parts_sound = sound_of(parts);
    ASSERT_EQ(parts_sound.size(), whole_sound.size());
    float apart = 0;
    for (std::size_t i = 0; i < whole_sound.size(); ++i)
        apart = std::max(apart, std::fabs(whole_sound[i] - parts_sound[i]));
    EXPECT_LT(apart, 1e-4f);

    // Each picture is its twin in the one-piece clip (the encoder starts again
    // at each part, so they are near, not equal), and nearer to it than the
    // twin's neighbours are wherever the picture moves on both sides of it.
    const auto whole_pictures = pictures_of(whole, c.width / 8, c.height / 8);
    const auto parts_pictures = pictures_of(parts, c.width / 8, c.height / 8);
    ASSERT_EQ(parts_pictures.size(), whole_pictures.size());
    int moving = 0;
    for (std::size_t i = 1; i + 1 < whole_pictures.size(); ++i) {
        const double same = difference(parts_pictures[i], whole_pictures[i]);
        EXPECT_LT(same, 1.5) << "frame " << i;
        const double neighbour = std::min(difference(parts_pictures[i], whole_pictures[i - 1]),
                                          difference(parts_pictures[i], whole_pictures[i + 1]));
        const double moves = std::min(difference(whole_pictures[i], whole_pictures[i - 1]),
                                      difference(whole_pictures[i], whole_pictures[i + 1]));
        if (moves > 1.0) {
            ++moving;
            EXPECT_LT(same, neighbour) << "frame " << i;
        }
    }
    EXPECT_GT(moving, 0) << "the race moves in the clip";
}

INSTANTIATE_TEST_SUITE_P(
    Containers, RaceClipInParts,
    ::testing::Values(ClipCase{"webm", "clip.webm", 1280, 720, 30,
                               frontend::ClipOptions::Span::Laps, "vp9", "opus"},
                      ClipCase{"mp4_upright", "clip.mp4", 1080, 1920, 30,
                               frontend::ClipOptions::Span::Laps, "h264", "aac"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
