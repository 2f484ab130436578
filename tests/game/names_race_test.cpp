// A race of names in the game: the names' marbles race as their codes beside
// flags, dressed in their looks; the autosave keeps the names so that a
// continued race brings them back, and a file naming a name it does not keep
// holds no race; the draw's rule picks its place of the ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Label2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/Label.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/LapEnded.h"
#include "game/Leaderboard.h"
#include "game/RaceFlow.h"
#include "game/RaceState.h"
#include "game/names/DrawRule.h"
#include "game/names/ShareLink.h"
#include "race_fixture.h"

namespace {

using engine::ConfigFile;
using game::DrawRule;
using game::NamedField;

// Text that is no rule parses to nothing, while a place beyond the ranking is a valid rule without
// a winner: "5" parses, but four marbles leave its winner empty.
TEST(DrawRule, PicksItsPlaceOrNoneAndReadsBackItsText) {
    const std::vector<std::string> ranking = {"~a", "~b", "FRA", "~d"};
    struct Case {
        const char* text;
        std::optional<DrawRule> rule;
        std::string winner;
    };
    // The number 1 and the word "first" make the same rule. Words are matched with their case, a
    // number must be the whole text, and one too large for an int is refused, not wrapped.
    const Case cases[] = {
        {"first", DrawRule::first(), "~a"},
        {"last", DrawRule::last(), "~d"},
        {"1", DrawRule::first(), "~a"},
        {"3", DrawRule::place(3), "FRA"},
        {"4", DrawRule::place(4), "~d"},
        {"5", DrawRule::place(5), ""},
        {"0", std::nullopt, ""},
        {"-2", std::nullopt, ""},
        {"2x", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"First", std::nullopt, ""},
        {"99999999999", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto rule = DrawRule::parse(c.text);
        EXPECT_EQ(rule, c.rule) << c.text;
        if (!rule) continue;
        EXPECT_EQ(rule->winner(ranking), c.winner) << c.text;
        // Compares rules, not texts, because "1" and "first" are equal rules and need not be
        // written back as they were typed.
        EXPECT_EQ(DrawRule::parse(rule->to_text()), rule) << c.text;
    }
    EXPECT_EQ(DrawRule::last().winner({}), "");
    // Places count from 1, so the last of a single marble is place 1.
    EXPECT_EQ(DrawRule::last().picked_place(1), 1u);
}

// Counts from 0, so "~Name 5" is the sixth marble.
std::vector<std::string> names(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::string("Name ").append(std::to_string(i)));
    return out;
}

// Follows a mixed race from the drum through two laps into the autosave, reads that file with and
// without its names, and at last continues it in a second scene tree.
TEST(NamesRace, NamesRaceBesideFlagsAndAContinuedRaceBringsThemBack) {
    race_test::Content content;
    game::GameOptions options;
    options.named = NamedField::of_names(names(12));
    // Gives one marble a picked mark, so that the save has to carry more than the bare names.
    options.named.entries()[3].emoji = "\u2605";
    options.participants = race_test::catalogue_codes(4);
    // Holding the names in options.named does not enter them; their codes must be among the
    // participants too. Here 4 flags and 12 names make 16 marbles.
    for (const auto& code : options.named.codes()) options.participants.push_back(code);
    options.follow = "~Name 5";
    options.elim_per_lap = 4;
    options.seed = 5;
    options.draw = DrawRule::last();
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();

    // Every name's marble is in the drum, dressed in its look.
    int dressed = 0;
    for (const auto& child : runner.app()->marbles()->children()) {
        auto* marble = dynamic_cast<game::CountryMarble*>(child.get());
        ASSERT_NE(marble, nullptr);
        // Flag marbles have no look in the named field, so only the names' marbles are compared
        // and counted.
        if (!NamedField::is_name_code(marble->code())) continue;
        const auto look = options.named.look_of(marble->code());
        ASSERT_TRUE(look);
        const auto* mark = marble->find_as<engine::Label2D>(game::CountryMarble::kMark);
        const auto* disc = marble->find_as<engine::Polygon2D>(game::CountryMarble::kDisc);
        ASSERT_NE(mark, nullptr);
        ASSERT_NE(disc, nullptr);
        EXPECT_EQ(mark->text(), look->mark);
        EXPECT_EQ(disc->color(), look->disc);
        EXPECT_TRUE(marble->in_race());
        ++dressed;
    }
    EXPECT_EQ(dressed, 12);

    // The callback says whether to go on after a lap: lap 1 gives true and lap 2 gives false, so
    // the run stops after two laps with the race unfinished and still there to continue.
    const auto outcome = runner.run([](const game::RaceRunner::Lap& lap) { return lap.lap < 2; });
    ASSERT_EQ(outcome.laps.size(), 2u) << outcome.note;

    ConfigFile file;
    ASSERT_TRUE(file.load(game::App::autosave_path(content.resources())));
    std::string why;
    const auto saved = game::RaceState::read_saved(file, content.resources(), nullptr, &why);
    ASSERT_TRUE(saved) << why;
    ASSERT_EQ(saved->named.size(), 12u);
    EXPECT_EQ(saved->named.entries()[3].emoji, "\u2605");
    EXPECT_EQ(saved->draw, DrawRule::last());

    // The saved names are what makes their codes known: without them the
    // file holds no race that can run.
    ConfigFile stripped = file;
    // Only the names are taken out; the participants still list codes such as "~Name 5", which
    // then belong to nothing known.
    stripped.erase_section_key(ConfigFile::kSettingsSection, "named_marbles");
    std::string stripped_why;
    EXPECT_FALSE(
        game::RaceState::read_saved(stripped, content.resources(), nullptr, &stripped_why));
    EXPECT_NE(stripped_why.find("is unknown"), std::string::npos) << stripped_why;

    // A new game scene continues it with the names' marbles.
    engine::SceneTree tree(content.services);
    tree.set_current_scene(game::App::instantiate_scene(content.resources()));
    auto* app = dynamic_cast<game::App*>(tree.current_scene());
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->race_flow().continue_saved());
    // Gives the continued scene 360 steps to bring its marbles in before they are counted.
    tree.run_steps(6 * 60);
    std::vector<std::string> back;
    for (const auto& child : app->p_marbles_tp()->children())
        if (auto* m = dynamic_cast<game::CountryMarble*>(child.get())) back.push_back(m->code());
    // Compares whole vectors, so the marbles must be the saved ones and also stand in the saved
    // order.
    EXPECT_EQ(back, saved->current_lap_order);
}

}  // namespace

namespace {

// Percent-decoding as the page's URLSearchParams does it.
std::string decoded(std::string_view s) {
    // Turns each percent sign and its two hex digits into one byte, so "%E6%9D%8E" becomes the
    // three UTF-8 bytes of 李. Other characters are copied as they are, and a percent sign without
    // two characters after it is copied too.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            // Passes the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

TEST(ShareLink, CarriesTheRaceAndEveryNameWholeUpToItsLimit) {
    game::ShareLink::Race race;
    race.names = {"Ada Lovelace", "李小龙", "a&b=c", "x+y?", "100%"};
    // The largest unsigned 64-bit value, which would come out wrong if the seed were written
    // through a signed or narrower type.
    race.seed = 18446744073709551615ull;
    race.track = "7";
    race.elim_per_lap = 3;
    race.drum_steps = 1200;
    race.draw = DrawRule::place(2);
    const auto q = game::ShareLink::query(race);
    ASSERT_TRUE(q);
    const std::string head = "?race=18446744073709551615&track=7&elim=3&drum=1200&draw=2&names=";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the names must come last for the rest to be theirs.
    ASSERT_EQ(q->rfind(head, 0), 0u) << *q;
    const std::string names = q->substr(head.size());
    // A raw "&" or "=" inside a name would be read as a new parameter and cut the list short, so
    // none may be left unescaped.
    EXPECT_EQ(names.find_first_of("&=+? \n"), std::string::npos) << names;
    EXPECT_EQ(decoded(names), "Ada Lovelace\n李小龙\na&b=c\nx+y?\n100%");

    // Past the limit there is no link; at it there is.
    std::vector<std::string> many;
    std::size_t bytes = 0;
    // Adds names until their text first reaches the limit, so dropping the last one brings it back
    // under. The number at the end keeps the names distinct once the 26 letters repeat.
    for (int i = 0; bytes < game::ShareLink::kMaxNamesBytes; ++i) {
        many.push_back(std::string(19, static_cast<char>('a' + i % 26)).append(std::to_string(i)));
        bytes = game::ShareLink::names_text(many).size();
    }
    race.names = many;
    EXPECT_FALSE(game::ShareLink::query(race));
    many.pop_back();
    race.names = many;
    EXPECT_TRUE(game::ShareLink::query(race));
}

TEST(NamesRace, CopyResultsOfARaceOfNamesGivesTheLinkThatReplaysIt) {
    race_test::Content content;
    game::GameOptions options;
    const std::string long_name = "Bartholomew Montgomery-Smythe";
    options.named = NamedField::of_names({"Ada", "Bo", "Cy", "Dee", long_name, "李"});
    options.participants = options.named.codes();
    options.elim_per_lap = 2;
    options.seed = 21;
    options.drum_steps = 90;
    options.draw = DrawRule::first();
    game::RaceRunner runner(options, content.services);
    ASSERT_TRUE(runner.launch()) << runner.error();
    // Always going on runs the race to its end, which the full ranking in the results needs.
    const auto outcome = runner.run([](const game::RaceRunner::Lap&) { return true; });
    ASSERT_TRUE(outcome.completed) << outcome.note;
    game::LapEnded* screen = runner.app()->find_lap_ended();
    ASSERT_NE(screen, nullptr);
    const std::string text = screen->results_text();
    // The ranking holds codes, while the results show names, so the tilde is taken off the winner
    // before comparing.
    EXPECT_EQ(text.rfind("1\t" + std::string(NamedField::name_of(outcome.ranking[0])) + "\n", 0),
              0u)
        << text;
    // The link repeats the options given above. "%0A" parts the names, "%20" is the space in the
    // long one, and 李 is written as its three bytes.
    EXPECT_NE(text.find("?race=21&track=1&elim=2&drum=90&draw=first&names=Ada%0ABo%0ACy%0ADee%0A"
                        "Bartholomew%20Montgomery-Smythe%0A%E6%9D%8E\n"),
              std::string::npos)
        << text;
    // The results have the long name whole; the board, cut with an ellipsis.
    EXPECT_NE(text.find("\t" + long_name + "\n"), std::string::npos) << text;
    runner.app()->race_flow().finale();
    runner.app()->tree()->run_steps(5 * 60);
    std::vector<std::string> rows;
    // Rows without a name label, or with an empty one, are not counted.
    for (const auto& row : runner.app()->leaderboard()->results()->children())
        if (auto* iso = row->find_as<engine::Label>(game::Leaderboard::kRowIso))
            if (!iso->text().empty()) rows.push_back(iso->text());
    ASSERT_GE(rows.size(), 6u);
    const auto cut = std::find_if(rows.begin(), rows.end(),
                                  [](const std::string& r) { return r.rfind("Barth", 0) == 0; });
    ASSERT_NE(cut, rows.end());
    // Sizes are in bytes. The long name has 29 and the ellipsis takes 3, so a shorter row keeps at
    // most 25 bytes of the name; the next line reads those last 3 bytes.
    EXPECT_LT(cut->size(), long_name.size());
    EXPECT_EQ(cut->substr(cut->size() - 3), "\u2026") << *cut;
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Ada"), rows.end());
}

}  // namespace
