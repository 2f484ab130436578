// The race history file: what a finished race adds, what the file keeps and
// how it reads back, and what reading does with a file that is not one.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/resources_fixture.h"
#include "engine/settings/ConfigFile.h"
#include "game/RaceHistory.h"

namespace {

namespace fs = std::filesystem;
using game::RaceHistory;
using testing_support::TempDir;

// The marbles that exist as far as these tests go. Damaged files below use "XXX" because it is not
// in this set, so an entry naming it has to be dropped on reading.
const std::set<std::string> kCodes = {"FRA", "DEU", "ITA", "ESP", "US-CA"};

// The check handed to RaceHistory::read, record and record_season to tell real codes from made-up
// ones. The view is copied into a string because this set has no lookup by string_view.
bool known(std::string_view code) {
    return kCodes.contains(std::string(code));
}

// Builds a finished race whose numbers all follow from the ranking, first place first.
// {"DEU","ESP","FRA","ITA"} with FRA followed gives a field of 4, followed place 3, podium DEU,
// ESP, FRA and 3 eliminated. The ranking must not be empty, or the eliminated count would be -1.
RaceHistory::Finished race(std::vector<std::string> ranking, int laps = 3,
                           std::string followed = "FRA") {
    RaceHistory::Finished f;
    f.race.ended_utc = "2026-12-30T10:00:00Z";
    f.race.tracks = {"1", "4"};
    f.race.field = static_cast<int>(ranking.size());
    f.race.elim_per_lap = 1;
    f.race.seed = 18446744073709551615ull;  // the largest seed survives the file
    f.race.followed = followed;
    // Places count from 1. A followed code that is not in the ranking, such as the empty one,
    // leaves the place at its default.
    for (std::size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i] == followed) f.race.followed_place = static_cast<int>(i) + 1;
    // The size check comes along with the limit of three because several tests race only two
    // marbles.
    for (std::size_t i = 0; i < ranking.size() && i < 3; ++i) f.race.podium.push_back(ranking[i]);
    f.race.laps = laps;
    f.race.eliminated = static_cast<int>(ranking.size()) - 1;
    f.race.sim_seconds = 81.4;
    // Moved last: the field, the places and the podium above are all read from the ranking.
    f.ranking = std::move(ranking);
    return f;
}

// Three races over the same four marbles in different orders, so that wins, podiums, best and mean
// place differ between rows and a mixed-up column shows.
TEST(RaceHistory, EachRaceUpdatesEveryRankedMarbleAndTheTotals) {
    RaceHistory h;
    h.add(race({"FRA", "DEU", "ITA", "ESP"}));
    h.add(race({"DEU", "ESP", "FRA", "ITA"}, 12));
    h.add(race({"DEU", "ITA", "ESP", "FRA"}));

    struct Row {
        const char* code;
        int races, wins, podiums, best;
        double mean;
    };
    // Each mean is written as the places in race order: FRA came 1st, 3rd and 4th, which makes one
    // win, two podiums and a best place of 1.
    const Row rows[] = {{"FRA", 3, 1, 2, 1, (1 + 3 + 4) / 3.0},
                        {"DEU", 3, 2, 3, 1, (2 + 1 + 1) / 3.0},
                        {"ITA", 3, 0, 2, 2, (3 + 4 + 2) / 3.0},
                        {"ESP", 3, 0, 2, 2, (4 + 2 + 3) / 3.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        const auto* m = h.marble(r.code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->races, r.races);
        EXPECT_EQ(m->wins, r.wins);
        EXPECT_EQ(m->podiums, r.podiums);
        EXPECT_EQ(m->best, r.best);
        EXPECT_DOUBLE_EQ(m->mean_place(), r.mean);
    }
    EXPECT_EQ(h.marble("US-CA"), nullptr) << "a marble that never raced has no row";
    EXPECT_EQ(h.totals().races, 3);
    // 3 + 12 + 3 laps; the eliminated are 3 in each of the three races, all but the winner.
    EXPECT_EQ(h.totals().laps, 18);
    EXPECT_EQ(h.totals().eliminated, 9);
    EXPECT_EQ(h.totals().long_races, 1) << "only the 12-lap race earns a heart";
    EXPECT_EQ(h.followed_places(50), (std::vector<int>{1, 3, 4}));
    // The limit cuts from the old end and the order stays oldest first: 1, 3, 4 becomes 3, 4.
    EXPECT_EQ(h.followed_places(2), (std::vector<int>{3, 4})) << "the latest ones";
    const auto top = h.top_winners(10);
    // Ten were asked for, but ITA and ESP have no win and are left out. DEU leads with two wins to
    // FRA's one.
    ASSERT_EQ(top.size(), 2u) << "winners only";
    EXPECT_EQ(top[0]->code, "DEU");
    EXPECT_EQ(top[1]->code, "FRA");
}

// Two races go through the file, one with every field set and one without a seed or a followed
// marble, so that the absent values are covered too.
TEST(RaceHistory, TheFileReadsBackAsItWasWritten) {
    TempDir dir;
    const std::string path = dir.file(RaceHistory::kFileName);
    RaceHistory h;
    h.add(race({"FRA", "US-CA", "ITA"}));
    auto unseeded = race({"ITA", "FRA", "US-CA"}, 2, "");
    unseeded.race.seed.reset();
    h.add(unseeded);
    ASSERT_TRUE(h.save(path));

    const RaceHistory back = RaceHistory::read(path, known);
    // Equal texts alone would not notice a field that is never written, since it would be missing
    // from both sides. The checks on single fields below cover that.
    EXPECT_EQ(back.to_text(), h.to_text());
    ASSERT_EQ(back.races().size(), 2u);
    const auto& r = back.races()[0];
    EXPECT_EQ(r.ended_utc, "2026-12-30T10:00:00Z");
    EXPECT_EQ(r.tracks, (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(r.field, 3);
    // This is 2^64 - 1, which neither a signed 64-bit integer nor a double can hold exactly, so
    // the seed has to stay an unsigned integer all the way through.
    EXPECT_EQ(r.seed, 18446744073709551615ull);
    EXPECT_EQ(r.followed, "FRA");
    EXPECT_EQ(r.followed_place, 1);
    EXPECT_EQ(r.podium, (std::vector<std::string>{"FRA", "US-CA", "ITA"}));
    EXPECT_DOUBLE_EQ(r.sim_seconds, 81.4);
    EXPECT_FALSE(back.races()[1].seed.has_value());
    EXPECT_TRUE(back.races()[1].followed.empty());
    EXPECT_EQ(back.totals().races, 2);
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST(RaceHistory, TheListKeepsTheLatestRacesAndTheTableEveryMarble) {
    RaceHistory h;
    for (std::size_t i = 0; i < RaceHistory::kMaxRaces + 20; ++i) {
        auto f = race({"FRA", "DEU"});
        // The time serves as a serial number here, to tell which races are still in the list.
        f.race.ended_utc = std::to_string(i);
        h.add(f);
    }
    ASSERT_EQ(h.races().size(), RaceHistory::kMaxRaces);
    // Races 0 to 519 were added and the list holds 500, so 0 to 19 are gone and 20 is now at the
    // front.
    EXPECT_EQ(h.races().front().ended_utc, "20") << "the oldest went first";
    EXPECT_EQ(h.totals().races, 520) << "the totals count every race";
    EXPECT_EQ(h.marble("FRA")->races, 520);

    // A ranking of more marbles than there are: the table stays bounded.
    RaceHistory big;
    std::vector<std::string> many;
    // Every code is different, so each marble would need a row of its own and the last five go
    // past the limit.
    for (std::size_t i = 0; i < RaceHistory::kMaxMarbles + 5; ++i)
        many.push_back(std::to_string(i) + "M");
    big.add(race(many));
    EXPECT_EQ(big.marbles().size(), RaceHistory::kMaxMarbles);
}

// Reading never changes a file. A file that is not a history reads as an
// empty one, and the next race booked sets it aside whole; a file that is
// one loses only the entries that make no sense, and the next race booked
// keeps a copy of it as it was.
TEST(RaceHistory, DamagedFilesNeverStopTheGameAndAreKept) {
    // The sound file that several cases below spoil: two races and three marble rows.
    RaceHistory full;
    full.add(race({"FRA", "DEU", "ITA"}));
    full.add(race({"DEU", "FRA", "ITA"}));
    const std::string good = full.to_text();
    std::string many_races = "{\"version\":1,\"races\":[";
    // A hundred races more than the list may hold, with sim_s counting up from 0 so that the
    // survivors can be recognised. The text has no marble table, hence the 0 marbles expected of
    // it.
    for (std::size_t i = 0; i < RaceHistory::kMaxRaces + 100; ++i)
        many_races += std::string(i ? "," : "") +
                      R"({"ended":"x","tracks":["1"],"field":2,"elim":1,"followed_place":0,)"
                      R"("podium":["FRA"],"laps":1,"eliminated":1,"sim_s":)" +
                      std::to_string(i) + "}";
    many_races += "]}";
    // The good file with its first race's time replaced.
    const auto with_sim = [&good](const std::string& sim) {
        // Works on a copy. The first match belongs to the first race, and everything from that key
        // to the next closing brace is replaced, so the second race stays sound.
        std::string text = good;
        const auto at = text.find("\"sim_s\":");
        const auto end = text.find('}', at);
        return text.replace(at, end - at, "\"sim_s\":" + sim);
    };

    // Holds a zero byte at the front, so the case below passes the length as well; a string made
    // from the pointer alone would end there and be empty. The 1 taken off is the terminator.
    static constexpr char kGarbage[] = "\x00\xff\xfe not a history";
    // An unusable file is refused as a whole and reads back empty, with nothing counted as
    // dropped. Otherwise dropped counts the single entries left out, while races cut by the list's
    // limit do not count.
    struct Case {
        const char* name;
        std::string text;
        bool unusable;
        std::size_t races;    // read back
        std::size_t marbles;  // read back
        std::size_t dropped;
    };
    // Some cases aim at one particular slip. 4294967297 is 2^32 + 1 and would pass for version 1
    // if cut to 32 bits. The over-long file is only padded with spaces, which JSON allows, so its
    // length alone rules it out. 1e309 is beyond the largest double, about 1.8e308. With a bad
    // time one race goes, but all three marble rows stay, as the table is stored on its own. Of
    // the seven marble rows only the first FRA one is kept; the second is a duplicate.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), true, 0, 0, 0},
        {"garbage", std::string(kGarbage, sizeof kGarbage - 1), true, 0, 0, 0},
        {"empty", "", true, 0, 0, 0},
        {"not an object", "[1,2,3]", true, 0, 0, 0},
        {"wrong version", R"({"version":2,"races":[],"marbles":[]})", true, 0, 0, 0},
        {"a version past 32 bits", R"({"version":4294967297,"races":[],"marbles":[]})", true, 0, 0,
         0},
        {"no version", R"({"races":[],"marbles":[]})", true, 0, 0, 0},
        {"too long a file", std::string(RaceHistory::kMaxFileBytes + 1, ' ') + good, true, 0, 0, 0},
        {"too many races", many_races, false, RaceHistory::kMaxRaces, 0, 0},
        {"a time too large for a double", with_sim("1e309"), false, 1, 3, 1},
        {"a time that is not a number", with_sim("NaN"), false, 1, 3, 1},
        {"a negative infinite time", with_sim("-Infinity"), false, 1, 3, 1},
        {"unknown and impossible marble rows",
         R"({"version":1,"marbles":[["FRA",2,1,1,1,3],["XXX",1,1,1,1,1],)"
         R"(["DEU",1,2,2,1,1],["ITA",1,0,0,0,0],["ESP",-1,0,0,1,1],["FRA",5,5,5,1,5],"x"]})",
         false, 0, 1, 6},
        {"races with bad fields",
         R"({"version":1,"races":[{"ended":"x","tracks":["1"],"field":2,"elim":1,)"
         R"("followed_place":3,"podium":[],"laps":1,"eliminated":1,"sim_s":1},)"
         R"({"ended":"x","tracks":[1],"field":2,"elim":1,"followed_place":0,"podium":[],)"
         R"("laps":1,"eliminated":1,"sim_s":1},)"
         R"({"ended":"x","tracks":["1"],"field":2,"elim":1,"followed_place":0,)"
         R"("podium":["XXX"],"laps":1,"eliminated":1,"sim_s":1},)"
         R"({"ended":"ok","tracks":["1"],"field":2,"elim":1,"followed_place":1,)"
         R"("followed":"FRA","podium":["FRA","DEU"],"laps":1,"eliminated":1,"sim_s":1.5}]})",
         false, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so that a copy set aside by an earlier one cannot affect
        // the checks for the .bad file.
        TempDir dir;
        const std::string path = dir.file(RaceHistory::kFileName);
        const std::string bad = path + ".bad";
        dir.write(RaceHistory::kFileName, c.text);
        RaceHistory::Reading reading;
        const RaceHistory h = RaceHistory::read(path, known, &reading);
        EXPECT_EQ(reading.state == RaceHistory::Reading::State::Unusable, c.unusable)
            << reading.problem;
        EXPECT_EQ(h.races().size(), c.races);
        EXPECT_EQ(h.marbles().size(), c.marbles);
        EXPECT_EQ(reading.dropped, c.dropped);
        if (c.unusable) {
            EXPECT_TRUE(h.empty());
        }
        EXPECT_EQ(dir.read(RaceHistory::kFileName), c.text) << "reading changes nothing";
        // Setting aside is the work of record, further down, so after a mere read there must be no
        // copy yet.
        EXPECT_FALSE(fs::exists(bad));

        // The next race is booked whatever the file held, and what it held
        // that cannot be carried over is kept as it was.
        ASSERT_TRUE(RaceHistory::record(path, race({"FRA", "DEU"}), known));
        const RaceHistory after = RaceHistory::read(path, known);
        // The new race joins those that were read, up to the limit: 1 becomes 2, while a full list
        // stays at 500.
        EXPECT_EQ(after.races().size(), std::min(c.races + 1, RaceHistory::kMaxRaces));
        EXPECT_GE(after.totals().races, 1);
        // A list that was merely too long was neither unusable nor had dropped entries, so no copy
        // of it is expected.
        const bool kept = c.unusable || c.dropped > 0;
        EXPECT_EQ(fs::exists(bad), kept);
        if (kept) {
            EXPECT_EQ(dir.read(std::string(RaceHistory::kFileName) + ".bad"), c.text);
        }
    }
    // The later races of an over-long list are the ones kept.
    TempDir dir;
    dir.write(RaceHistory::kFileName, many_races);
    const RaceHistory h = RaceHistory::read(dir.file(RaceHistory::kFileName), known);
    // The 600 races ran from 0 to 599, so the latest 500 begin at 100.
    EXPECT_DOUBLE_EQ(h.races().front().sim_seconds, 100);
    EXPECT_EQ(h.totals().races, 500) << "totals never claim fewer races than the list holds";
}

// Each damaged file the writer meets is set aside under a name of its own:
// none replaces an earlier one, and past the limit the oldest goes.
TEST(RaceHistory, SetAsideFilesAreNumberedAndNeverReplaced) {
    TempDir dir;
    const std::string path = dir.file(RaceHistory::kFileName);
    // Two more than may be kept, so the limit has to push out exactly two.
    const int damaged = engine::ConfigFile::kMaxSetAside + 2;
    for (int i = 0; i < damaged; ++i) {
        // Overwrites the sound history that record left in the round before, so each round meets a
        // damaged file with a text of its own.
        dir.write(RaceHistory::kFileName, "damaged " + std::to_string(i));
        ASSERT_TRUE(RaceHistory::record(path, race({"FRA", "DEU"}), known));
    }
    std::set<std::string> kept;
    // The first name has no number: .bad, then .bad.1 and so on up to one below the limit.
    for (int n = 0; n < engine::ConfigFile::kMaxSetAside; ++n) {
        const std::string name =
            std::string(RaceHistory::kFileName) + ".bad" + (n ? "." + std::to_string(n) : "");
        ASSERT_TRUE(fs::exists(dir.file(name))) << name;
        kept.insert(dir.read(name));
    }
    EXPECT_FALSE(fs::exists(path + ".bad." + std::to_string(engine::ConfigFile::kMaxSetAside)));
    std::set<std::string> latest;
    // The two sets are compared without regard to which number holds which text. With a limit of
    // N, the texts "damaged 2" to "damaged N+1" must be left.
    for (int i = damaged - engine::ConfigFile::kMaxSetAside; i < damaged; ++i)
        latest.insert("damaged " + std::to_string(i));
    EXPECT_EQ(kept, latest) << "the two oldest went";
}

// A history that is a link stays one: the file it names is rewritten.
TEST(RaceHistory, ALinkedFileIsWrittenThrough) {
    TempDir dir;
    fs::create_directories(dir.path() / "elsewhere");
    // The target is relative to the link's own directory and does not exist yet, so the first
    // record has to create it through the link and the second has to replace it.
    fs::create_symlink("elsewhere/kept.json", dir.path() / RaceHistory::kFileName);
    const std::string path = dir.file(RaceHistory::kFileName);
    ASSERT_TRUE(RaceHistory::record(path, race({"FRA", "DEU"}), known));
    ASSERT_TRUE(RaceHistory::record(path, race({"DEU", "FRA"}), known));
    // Looks at the link itself, not at what it names. Renaming a new file onto this path would
    // have put a plain file in its place.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(RaceHistory::read(dir.file("elsewhere/kept.json"), known).races().size(), 2u);
    for (const auto& entry : fs::directory_iterator(dir.path() / "elsewhere"))
        EXPECT_EQ(entry.path().filename(), "kept.json") << "no temporary left beside it";
}

TEST(RaceHistory, AMissingFileIsAnEmptyHistoryAndNothingIsWritten) {
    TempDir dir;
    const std::string path = dir.file(RaceHistory::kFileName);
    EXPECT_TRUE(RaceHistory::read(path, known).empty());
    // The whole directory is checked, so a new history, a .bad copy or any other leftover would
    // fail here alike.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace

namespace {

// Builds a championship of three races in a field of five, with one race podium for each track; a
// track may come twice. Only the final podium and the followed marble vary between tests.
RaceHistory::Season season(std::vector<std::string> podium, std::string followed = "ITA",
                           int position = 3) {
    RaceHistory::Season s;
    s.ended_utc = "2027-01-04T23:00:00Z";
    s.tracks = {"2", "7", "2"};
    s.race_podiums = {{"FRA", "DEU", "ITA"}, {"DEU", "ESP", "FRA"}, {"ITA", "FRA", "DEU"}};
    s.field = 5;
    s.followed = std::move(followed);
    s.followed_position = position;
    s.podium = std::move(podium);
    s.seed = 18446744073709551615ull;
    return s;
}

TEST(RaceHistory, ChampionshipsAddTitlesAndPodiumsAndReadBackWithTheirRaces) {
    TempDir dir;
    const std::string path = dir.file(RaceHistory::kFileName);
    ASSERT_TRUE(RaceHistory::record(path, race({"FRA", "DEU", "ITA", "ESP"}), known).ok());
    ASSERT_TRUE(RaceHistory::record_season(path, season({"DEU", "FRA", "ITA"}), known).ok());
    // The followed marble, ITA, keeps the default position 3 although it is second on this podium.
    // The entry still reads back with nothing dropped, so the two are not compared on reading.
    ASSERT_TRUE(RaceHistory::record_season(path, season({"DEU", "ITA", "ESP"}), known).ok());
    RaceHistory::Reading reading;
    const RaceHistory h = RaceHistory::read(path, known, &reading);
    EXPECT_EQ(reading.dropped, 0u);
    EXPECT_EQ(h.totals().races, 1) << "a championship is not a race of its own";
    ASSERT_EQ(h.seasons().size(), 2u);
    // An empty podium is enough here, because only the fields that season() fills in the same way
    // each time are compared.
    EXPECT_EQ(h.seasons()[0].race_podiums, season({}).race_podiums);
    EXPECT_EQ(h.seasons()[0].tracks, season({}).tracks);
    EXPECT_EQ(h.seasons()[1].seed, 18446744073709551615ull);
    EXPECT_EQ(h.seasons()[1].followed_position, 3);
    struct Row {
        const char* code;
        int titles, podiums;
    };
    // DEU heads both podiums and so has both titles; ITA is on both without a title, FRA and ESP
    // on one each. The podiums of the single races do not count here.
    for (const Row& r : {Row{"DEU", 2, 2}, Row{"FRA", 0, 1}, Row{"ITA", 0, 2}, Row{"ESP", 0, 1}}) {
        SCOPED_TRACE(r.code);
        const auto* m = h.season_marble(r.code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->titles, r.titles);
        EXPECT_EQ(m->podiums, r.podiums);
    }
    EXPECT_EQ(h.to_text(), RaceHistory::read(path, known).to_text());
}

TEST(RaceHistory, AHistoryWithoutChampionshipsIsWrittenAsBefore) {
    RaceHistory h;
    h.add(race({"FRA", "DEU"}));
    // Searches the whole text, keys included, so even an empty season list would fail.
    EXPECT_EQ(h.to_text().find("season"), std::string::npos);
}

TEST(RaceHistory, ADamagedChampionshipIsDroppedAloneAndTheFileKept) {
    struct Case {
        const char* name;
        RaceHistory::Season entry;
        // The unknown marble costs two entries, the season and the row of its own that add_season
        // gave it. In the other cases the rows belong to known marbles and stay, so only the
        // season goes.
        std::size_t dropped;  // entries left out: the season, and its marble rows that fail too
    };
    // Spoils one thing in a sound championship and returns it, so each case can fail for that
    // reason only. The lambdas passed in capture nothing, which lets them convert to the plain
    // function pointer.
    const auto spoiled = [](void (*spoil)(RaceHistory::Season&)) {
        RaceHistory::Season s = season({"DEU", "FRA", "ITA"});
        spoil(s);
        return s;
    };
    const Case cases[] = {
        {"an unknown marble on the podium",
         spoiled([](RaceHistory::Season& s) { s.podium[1] = "XXX"; }), 2},
        {"a race podium of four",
         spoiled([](RaceHistory::Season& s) { s.race_podiums[0].push_back("ESP"); }), 1},
        {"races without their podiums",
         spoiled([](RaceHistory::Season& s) { s.race_podiums.pop_back(); }), 1},
        {"a followed marble placed past the field",
         spoiled([](RaceHistory::Season& s) { s.followed_position = 6; }), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file(RaceHistory::kFileName);
        RaceHistory h;
        h.add_season(season({"ESP", "FRA", "ITA"}));
        // Adding and saving take the spoiled entry as it is; it is reading that checks it.
        h.add_season(c.entry);
        ASSERT_TRUE(h.save(path).ok());
        RaceHistory::Reading reading;
        const RaceHistory back = RaceHistory::read(path, known, &reading);
        EXPECT_EQ(reading.state, RaceHistory::Reading::State::Read);
        EXPECT_EQ(reading.dropped, c.dropped);
        ASSERT_EQ(back.seasons().size(), 1u);
        // ESP heads the sound season and DEU the spoiled one, which shows that the right one was
        // kept.
        EXPECT_EQ(back.seasons()[0].podium.front(), "ESP");
        // The next booking keeps a copy of what it drops.
        ASSERT_TRUE(RaceHistory::record_season(path, season({"ITA", "FRA", "DEU"}), known).ok());
        EXPECT_TRUE(fs::exists(path + ".bad"));
        // The sound season and the one just booked; the spoiled one is gone from the rewritten
        // file and remains in the copy.
        EXPECT_EQ(RaceHistory::read(path, known).seasons().size(), 2u);
    }
}

}  // namespace
