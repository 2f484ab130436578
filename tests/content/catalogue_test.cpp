// The packaged marble catalogue: preset lists, marble scenes and flag textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ParticipantPresets.h"
#include "game/presets_fixture.h"

namespace fs = std::filesystem;
using game::ParticipantPresets;

namespace {

// Cross-checks the packaged marble catalogue: preset lists come from ParticipantPresets, marble
// codes come from scene file names, and the two are compared with each other and with the tools'
// presets.json. Scenes are also opened as JSON to check their physics values, child nodes,
// textures, names and start positions. The parsed scenes are cached on first use and shared by the
// tests that walk the whole catalogue. Lists are looked up by their name in the data, so a renamed
// list shows up as an empty one.
const fs::path kAssets{QUANDREL_ASSETS_DIR};

// Drops duplicates, which the size comparison in ListSizesAndUniqueness relies on.
std::set<std::string> as_set(ParticipantPresets::List list) {
    return {list.begin(), list.end()};
}

const ParticipantPresets& presets() {
    return testing_support::packaged_presets();
}

// The menu list the data names `name`; empty when there is none.
ParticipantPresets::List named(std::string_view name) {
    // Returns the list that preset() hands out rather than a rebuilt one, so PresetIndexMapping
    // can compare data pointers. An unknown name gives an empty list, which fails the size checks
    // instead of crashing.
    for (int index = 0; index < ParticipantPresets::kPresetCount; ++index)
        if (presets().preset_name(index) == name) return *presets().preset(index);
    return {};
}

// Marble codes (file base names) of the scenes in one packaged folder.
std::set<std::string> scene_codes(const fs::path& dir) {
    std::set<std::string> codes;
    // Iterating a folder that does not exist would throw. Returning an empty set lets the callers
    // report missing codes or a wrong count instead.
    if (!fs::is_directory(dir)) return codes;
    for (const auto& e : fs::directory_iterator(dir)) {
        // The stem drops only the extension, so "US-CA.scene" gives "US-CA". The set also makes
        // the order independent of how the file system lists the folder.
        if (e.path().extension() == ".scene") codes.insert(e.path().stem().string());
    }
    return codes;
}

nlohmann::json read_json(const fs::path& p) {
    std::ifstream in(p);
    // With exceptions off, a missing or malformed file gives a discarded value, which callers must
    // test for before reading fields.
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Looks at direct children only and returns the first match. The pointer refers into `node`, so it
// is valid only while that JSON value lives unchanged.
const nlohmann::json* child_named(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& c : node["children"]) {
        if (c.value("name", "") == name) return &c;
    }
    return nullptr;
}

struct Scene {
    fs::path file;
    nlohmann::json json;
};

// Every marble scene: the country folder and the three subdivision folders.
const std::vector<Scene>& all_scenes() {
    // Built once, on the first call, so later tests do not parse the files again. A scene that
    // fails to parse is still stored, as a discarded value, so that EverySceneIsAMarble can name
    // it.
    static const std::vector<Scene> scenes = [] {
        std::vector<Scene> out;
        for (const char* dir :
             {"scenes/countries", "scenes/states/usa", "scenes/states/can", "scenes/states/eng"}) {
            for (const auto& code : scene_codes(kAssets / dir)) {
                fs::path f = kAssets / dir / (code + ".scene");
                out.push_back({f, read_json(f)});
            }
        }
        return out;
    }();
    return scenes;
}

}  // namespace

TEST(ParticipantPresets, ListSizesAndUniqueness) {
    struct Case {
        const char* name;
        ParticipantPresets::List list;
        size_t size;
    };
    // The six continent sizes add up to 195, the number of distinct codes ListRelations expects.
    // The default list has two more, TWN and XKX. Changing one of these numbers usually means
    // changing the others.
    const Case cases[] = {
        {"default", named("default_isos"), 197},
        {"extended", named("extended_isos"), 217},
        {"all", presets().all_isos(), 256},
        {"africa", named("africa_isos"), 54},
        {"asia", named("asia_isos"), 48},
        {"europe", named("europe_isos"), 44},
        {"north america", named("northamerica_isos"), 23},
        {"south america", named("southamerica_isos"), 12},
        {"oceania", named("oceania_isos"), 14},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list.size(), c.size) << c.name;
        // A repeated code makes the set smaller than the list, so the two sizes differ.
        EXPECT_EQ(as_set(c.list).size(), c.list.size()) << c.name << " holds a code twice";
    }
}

TEST(ParticipantPresets, ListRelations) {
    auto def = as_set(named("default_isos"));
    auto ext = as_set(named("extended_isos"));
    auto all = as_set(presets().all_isos());
    for (const auto& c : def) EXPECT_TRUE(ext.count(c)) << c << " missing from extended";
    for (const auto& c : ext) EXPECT_TRUE(all.count(c)) << c << " missing from all";

    const ParticipantPresets::List continents[] = {
        named("africa_isos"),       named("asia_isos"),         named("europe_isos"),
        named("northamerica_isos"), named("southamerica_isos"), named("oceania_isos")};
    // Counts how many continent entries each code has. The expected 195 keys, each counted once,
    // show that the continents do not overlap.
    std::map<std::string, int> seen;
    for (auto list : continents) {
        for (const auto& c : list) ++seen[c];
    }
    EXPECT_EQ(seen.size(), 195u);
    for (const auto& [code, n] : seen) {
        EXPECT_EQ(n, 1) << code << " is in more than one continent";
        EXPECT_TRUE(def.count(code)) << code << " is not in the default list";
    }
    // These two belong to the default list but to no continent, which accounts for 197 against
    // 195.
    for (const char* code : {"TWN", "XKX"}) {
        EXPECT_TRUE(def.count(code)) << code;
        EXPECT_FALSE(seen.count(code)) << code << " is in a continent list";
    }
}

TEST(ParticipantPresets, PresetIndexMapping) {
    const char* const menu[] = {"default_isos",      "extended_isos", "africa_isos",
                                "asia_isos",         "europe_isos",   "northamerica_isos",
                                "southamerica_isos", "oceania_isos"};
    for (int index = 0; index < ParticipantPresets::kPresetCount; ++index) {
        EXPECT_EQ(presets().preset_name(index), menu[index]) << index;
        auto got = presets().preset(index);
        ASSERT_TRUE(got) << index;
        // Compares addresses, not contents: looking up by index and by name must lead to the same
        // stored list, not to equal copies.
        EXPECT_EQ(got->data(), named(menu[index]).data()) << index;
        auto codes = presets().preset_codes(index);
        // Passing both end iterators makes a difference in length fail too, not just a difference
        // in content or order.
        EXPECT_TRUE(std::equal(codes.begin(), codes.end(), got->begin(), got->end()))
            << "preset " << index << " copy differs in content or order";
    }
    // Indexes with no stored list, below, above and at the custom entry, must give an empty result
    // from both accessors.
    for (int index : {-1, ParticipantPresets::kCustom, 9}) {
        EXPECT_FALSE(presets().preset(index)) << index;
        EXPECT_TRUE(presets().preset_codes(index).empty()) << index;
    }
}

// The game reads the packaged lists; the asset pipeline builds them from the
// tools' presets. The two must hold the same lists in the same order.
TEST(ParticipantPresets, PackagedListsMatchTheToolsPresets) {
    const auto source = read_json(fs::path(QUANDREL_SOURCE_DIR) / "tools/marbles/presets.json");
    ASSERT_TRUE(source.is_object());
    ASSERT_EQ(source["menu"].size(), static_cast<size_t>(ParticipantPresets::kPresetCount));
    for (int index = 0; index < ParticipantPresets::kPresetCount; ++index) {
        // The menu array holds list names, and each name is also a key of the same object, under
        // which its codes are stored.
        const std::string name = source["menu"][static_cast<size_t>(index)];
        EXPECT_EQ(presets().preset_name(index), name) << index;
        EXPECT_EQ(presets().preset_codes(index), source[name].get<std::vector<std::string>>())
            << name << ": run tools/marbles/build.sh";
    }
    // Copied into a vector so that the comparison covers order as well as content, which as_set
    // would lose.
    const auto all = presets().all_isos();
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.end()),
              source["all_isos"].get<std::vector<std::string>>())
        << "run tools/marbles/build.sh";
}

TEST(ParticipantPresets, MalformedDataLoadsNoListAndSaysWhy) {
    const std::string list = R"({"name": "x", "codes": ["FRA"]})";
    std::string seven;
    // The separator is left out before the first entry, so the result can be placed straight
    // inside a JSON array.
    for (int i = 0; i < 7; ++i) seven += (i ? ", " : "") + list;
    const std::string eight = seven + ", " + list;
    struct Case {
        const char* what;
        std::string text;
    };
    // Apart from the first, these texts are valid JSON with a structural fault. The two cases with
    // a bad list put it eighth, after seven good ones, so the menu length is right and the list
    // itself must cause the rejection.
    const Case cases[] = {
        {"not JSON", "{"},
        {"no menu", R"({"all": ["FRA"]})"},
        {"seven menu lists", R"({"menu": [)" + seven + R"(], "all": ["FRA"]})"},
        {"a list without codes", R"({"menu": [)" + seven + R"(, {"name": "y"}], "all": ["FRA"]})"},
        {"a code that is no string",
         R"({"menu": [)" + seven + R"(, {"name": "y", "codes": [1]}], "all": ["FRA"]})"},
        {"no full list", R"({"menu": [)" + eight + R"(]})"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto got = ParticipantPresets::parse(c.text, &error);
        EXPECT_FALSE(got.loaded()) << c.what;
        // The first list is well formed in several cases, so this shows that a fault elsewhere
        // leaves no partly loaded data behind.
        EXPECT_FALSE(got.preset(0)) << c.what;
        EXPECT_NE(error.find(ParticipantPresets::kPath), std::string::npos)
            << c.what << ": " << error;
    }
    // The counterpart to the failures: the same eight lists with a full list do load, so the
    // rejections above come from the faults and not from the shared text.
    std::string error;
    EXPECT_TRUE(ParticipantPresets::parse(R"({"menu": [)" + eight + R"(], "all": ["FRA"]})", &error)
                    .loaded())
        << error;
}

TEST(Catalogue, CountryScenesAreExactlyTheFullList) {
    auto scenes = scene_codes(kAssets / "scenes/countries");
    auto all = as_set(presets().all_isos());
    // Compared in both directions, so that a failure names the code that is missing or extra,
    // which comparing sizes would not.
    for (const auto& c : all) EXPECT_TRUE(scenes.count(c)) << c << " has no country scene";
    for (const auto& c : scenes) EXPECT_TRUE(all.count(c)) << c << " is not in the full list";
    // Every preset code, too, names a country marble (never a subdivision).
    for (int index = 0; index < ParticipantPresets::kPresetCount; ++index) {
        const auto list = presets().preset(index);
        ASSERT_TRUE(list) << index;
        for (const auto& c : *list)
            EXPECT_TRUE(scenes.count(c)) << c << " of " << presets().preset_name(index);
    }
}

TEST(Catalogue, SubdivisionFolders) {
    struct Case {
        const char* folder;
        const char* prefix;
        size_t count;
    };
    for (const Case& c : {Case{"usa", "US-", 51}, Case{"can", "CA-", 13}, Case{"eng", "GB-", 48}}) {
        auto codes = scene_codes(kAssets / "scenes/states" / c.folder);
        EXPECT_EQ(codes.size(), c.count) << c.folder;
        for (const auto& code : codes) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "US-CA" gives 0, and a code without the prefix gives npos.
            EXPECT_EQ(code.rfind(c.prefix, 0), 0u) << code << " in " << c.folder;
        }
    }
}

TEST(Catalogue, EverySceneIsAMarble) {
    // Fatal, so that missing folders cannot let the loop pass with few or no scenes. The sum of
    // 368 repeats the full list size and the three counts in SubdivisionFolders, and must change
    // along with them.
    ASSERT_EQ(all_scenes().size(), 256u + 51u + 13u + 48u);
    for (const auto& s : all_scenes()) {
        SCOPED_TRACE(s.file.string());
        ASSERT_FALSE(s.json.is_discarded()) << "does not parse";
        const auto& root = s.json["root"];
        EXPECT_EQ(root.value("type", ""), "RigidBody");
        EXPECT_EQ(root.value("behaviour", ""), "CountryMarble");
        EXPECT_FALSE(root.value("name", "").empty());
        const auto& p = root["props"];
        // The fallbacks here differ from the expected values, so a property left out of the scene
        // fails just like a wrong one.
        EXPECT_EQ(p.value("mass", 0.0), 65535.0);
        EXPECT_EQ(p.value("friction", 0.0), 1.0);
        EXPECT_EQ(p.value("gravity_scale", 0.0), 1.0);
        EXPECT_EQ(p.value("layer", 0), 7);
        EXPECT_EQ(p.value("mask", 0), 7);
        ASSERT_TRUE(p.contains("position") && p["position"].size() == 2);

        const auto* shape = child_named(root, "ColShape");
        ASSERT_TRUE(shape);
        // The 9 px radius is also part of the reach in CountryStartsStayInsideTheDrum, so the two
        // must change together.
        EXPECT_EQ((*shape)["props"]["shape"].value("radius", 0.0), 9.0);
        const std::string code = s.file.stem().string();
        for (const char* sprite : {"S_Rectangle", "S_Round"}) {
            const auto* node = child_named(*shape, sprite);
            ASSERT_TRUE(node) << sprite;
            const std::string tex = (*node)["props"].value("texture", "");
            // The path has to contain the scene's own code, which catches a scene copied from
            // another marble with its texture left unchanged.
            EXPECT_NE(tex.find(code + ".png"), std::string::npos) << sprite << ": " << tex;
            EXPECT_TRUE(fs::is_regular_file(kAssets / tex)) << tex << " is missing";
        }
        // The fallback is true, so the rectangle sprite must be hidden explicitly. The loop above
        // has already asserted that the node exists, which makes the dereference valid.
        EXPECT_FALSE((*child_named(*shape, "S_Rectangle"))["props"].value("visible", true));
    }
}

TEST(Catalogue, NamesAndStartPositionsAreDistinct) {
    std::map<std::string, std::string> names;
    std::map<std::pair<double, double>, std::string> starts;
    for (const auto& s : all_scenes()) {
        const auto& root = s.json["root"];
        const std::string code = s.file.stem().string();
        // When the key is already present, emplace keeps the old entry and returns it, so
        // it->second is the code that used the name first and the message can name both scenes.
        auto [it, fresh] = names.emplace(root.value("name", ""), code);
        EXPECT_TRUE(fresh) << "name \"" << it->first << "\" used by " << it->second << " and "
                           << code;
        const auto& pos = root["props"]["position"];
        // Only an exact match of both coordinates counts as a clash, and starts are compared
        // across countries and subdivisions together.
        auto [jt, free] =
            starts.emplace(std::pair{pos[0].get<double>(), pos[1].get<double>()}, code);
        EXPECT_TRUE(free) << code << " starts where " << jt->second << " does";
    }
}

TEST(Catalogue, CountryStartsStayInsideTheDrum) {
    // Drum centre and inner radius in world px; a start plus 10 px of jitter
    // on each axis must keep the whole 9 px marble inside.
    const double cx = 960, cy = 400, inner = 380, reach = 10 * std::sqrt(2.0) + 9;
    for (const auto& code : scene_codes(kAssets / "scenes/countries")) {
        auto j = read_json(kAssets / "scenes/countries" / (code + ".scene"));
        const auto& pos = j["root"]["props"]["position"];
        double d = std::hypot(pos[0].get<double>() - cx, pos[1].get<double>() - cy);
        // The reach is 10 * 1.414 + 9, about 23.14, so a start must lie less than about 356.86 px
        // from the centre. A start at (960, 100) is 300 px away and passes with 323.14, while
        // (960, 40) is 360 px away and fails with 383.14.
        EXPECT_LT(d + reach, inner) << code;
    }
}
