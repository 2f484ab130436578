// Checks the packaged translation tables: the language list, the message table's shape and
// keys, and that the country names follow the marble catalogue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

const fs::path kAssets = QUANDREL_ASSETS_DIR;
constexpr int kCountryCount = 256;

// Every key the game looks up apart from the COUNTRY_n names.
const std::set<std::string> kUiKeys = {
    "BUTTON_C",    "BUTTON_M",   "CREDITS_AGB", "CREDITS_TH",   "CREDITS_M",  "CREDITS_SE",
    "CREDITS_ARR", "LAP_YMF",    "MAP_FL",      "MAP_L",        "MAP_RR",     "MAP_SL",
    "MARBLES_C",   "MARBLES_S",  "MARBLES_D",   "MARBLES_E",    "MARBLES_AF", "MARBLES_AS",
    "MARBLES_EU",  "MARBLES_NA", "MARBLES_SA",  "MARBLES_O",    "MARBLES_CU", "MARBLES_M",
    "MARBLES_SYM", "OPTIONS_MV", "OPTIONS_SEV", "SETTINGS_EPL",
};

// Keys the game's code sets beyond that catalogue: the screens' hints and
// the local achievements and the statistics screens, the race view's camera button,
// the clip offer's states.
const std::set<std::string> kGameKeys = {
    "CLIP_SAVING",
    "CLIP_SAVED",
    "CLIP_FAILED",
    "MARBLES_HINT_MIN",
    "MARBLES_HINT_UNLOCK",
    "SHOP_EARN_HEARTS",
    "ACH_LOCKED",
    "ACH_UNLOCKED",
    "ACH_COUNT",
    "ACH_QUANDREL",
    "ACH_QUANDREL_D",
    "ACH_TOP100",
    "ACH_TOP100_D",
    "ACH_TOP50",
    "ACH_TOP50_D",
    "ACH_TOP10",
    "ACH_TOP10_D",
    "ACH_BRONZE",
    "ACH_BRONZE_D",
    "ACH_SILVER",
    "ACH_SILVER_D",
    "ACH_GOLD",
    "ACH_GOLD_D",
    "ACH_SHOPPING",
    "ACH_SHOPPING_D",
    "ACH_COLLECTOR",
    "ACH_COLLECTOR_D",
    "ACH_ODDS",
    "ACH_ODDS_D",
    "ACH_UNLUCKY",
    "ACH_UNLUCKY_D",
    "STATS_ALL",
    "STATS_T_RACES",
    "STATS_T_LAPS",
    "STATS_T_ELIMINATED",
    "STATS_T_HEARTS",
    "STATS_SEARCH",
    "LAP_COPIED",
    "STATS_T_HEARTS",
    "CAM_FOLLOW",
    "CAM_COURSE",
    // The names tab, the draw and its finale.
    "NAMES_TAB",
    "NAMES_HINT",
    "NAMES_LIST_NAME",
    "NAMES_SAVED_LISTS",
    "NAMES_LEFT_OUT",
    "NAMES_NO_FILE",
    "NAMES_LIST_DAMAGED",
    "NAMES_SAVE_NAME",
    "NAMES_SAVED",
    "NAMES_NOT_SAVED",
    "NAMES_EMPTY",
    "NAMES_COUNT",
    "DRAW_OFF",
    "DRAW_FIRST",
    "DRAW_LAST",
    "DRAW_PLACE",
    "DRAW_WINNER",
    "NAMES_LINK",
    // The marble search's placeholder, the unlock dialog's hearts, the track names.
    "MARBLES_SEARCH",
    "TRACK_HEARTS",
    "TRACK_NAME_1",
    "TRACK_NAME_2",
    "TRACK_NAME_3",
    "TRACK_NAME_4",
    "TRACK_NAME_5",
    "TRACK_NAME_6",
    "TRACK_NAME_7",
    "TRACK_NAME_8",
    "TRACK_NAME_9",
    "TRACK_NAME_10",
    "LAP_YOUR_PLACE",
    // The passing note: a file that could not be saved, a track that cannot be built.
    "SAVE_FAILED_SETTINGS",
    "SAVE_FAILED_RACE",
    "SAVE_FAILED_HISTORY",
    "TRACK_FAILED",
    // The championship's texts set by code.
    "CHAMP_FIELD",
    "CHAMP_LAP_POINT_ON",
    "CHAMP_LAP_POINT_OFF",
    "CHAMP_BAD_POINTS",
    "CHAMP_AFTER",
    "CHAMP_BEFORE",
    "CHAMP_NEXT",
    "CHAMP_START_RACE",
    "CHAMP_CONTINUE_RACE",
    "CHAMP_COPIED",
    "CHAMP_CHAMPION",
    "CHAMP_PTS",
    "CHAMP_SET_ASIDE",
    "SAVE_FAILED_CHAMPIONSHIP",
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// RFC 4180 reader. Returns false on an unterminated quoted field.
bool parse_csv(const std::string& text, std::vector<Row>& rows) {
    Row row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !row.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return !quoted;
}

// The settings text form: "[Section]" lines, then "key=<JSON literal>" lines.
std::map<std::string, nlohmann::ordered_json> read_section(const fs::path& path,
                                                           const std::string& section) {
    std::map<std::string, nlohmann::ordered_json> values;
    std::istringstream lines(read_file(path));
    std::string line, current;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
        } else if (const auto eq = line.find('='); eq != std::string::npos && current == section) {
            values[line.substr(0, eq)] = nlohmann::ordered_json::parse(line.substr(eq + 1));
        }
    }
    return values;
}

std::vector<std::string> locales() {
    const auto langs = read_section(kAssets / "translations" / "languages.cfg", "Languages");
    return langs.count("locales") ? langs.at("locales").get<std::vector<std::string>>()
                                  : std::vector<std::string>{};
}

// Unicode code points of a UTF-8 string, for the catalogue's code-point order.
std::u32string code_points(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

class MessageTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parse_csv(read_file(kAssets / "translations" / "messages.csv"), rows_))
            << "unterminated quoted field";
        ASSERT_FALSE(rows_.empty());
        header_ = rows_.front();
        rows_.erase(rows_.begin());
    }

    // The column of one locale, keyed by message key.
    std::map<std::string, std::string> column(const std::string& locale) const {
        const auto at = std::find(header_.begin(), header_.end(), locale) - header_.begin();
        std::map<std::string, std::string> texts;
        for (const Row& row : rows_) texts[row[0]] = row.at(static_cast<std::size_t>(at));
        return texts;
    }

    Row header_;
    std::vector<Row> rows_;
};

TEST(LanguageList, NamesAndLocalesAreParallelAndIncludeEnglish) {
    const auto langs = read_section(kAssets / "translations" / "languages.cfg", "Languages");
    ASSERT_TRUE(langs.count("names") && langs.count("locales"));
    const auto names = langs.at("names").get<std::vector<std::string>>();
    const auto codes = langs.at("locales").get<std::vector<std::string>>();
    EXPECT_EQ(names.size(), codes.size());
    EXPECT_GE(codes.size(), 10u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "en"), codes.end());
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size())
        << "a locale is listed twice";
    for (const auto& name : names) EXPECT_FALSE(name.empty());
}

TEST_F(MessageTable, HeaderIsKeyThenTheListedLocales) {
    Row expected{"key"};
    for (const auto& locale : locales()) expected.push_back(locale);
    EXPECT_EQ(header_, expected);
}

// The layout-text keys the packaged scenes name ("text_key").
std::set<std::string> scene_text_keys() {
    std::set<std::string> keys;
    const std::string marker = "\"text_key\": \"";
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "scenes")) {
        if (entry.path().extension() != ".scene") continue;
        const std::string text = read_file(entry.path());
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
            at += marker.size();
            keys.insert(text.substr(at, text.find('"', at) - at));
        }
    }
    return keys;
}

// The catalogue keys, the country names and the scenes' layout texts, no more.
TEST_F(MessageTable, HoldsExactlyTheCatalogueKeys) {
    std::set<std::string> expected = kUiKeys;
    expected.insert(kGameKeys.begin(), kGameKeys.end());
    for (int n = 1; n <= kCountryCount; ++n) expected.insert("COUNTRY_" + std::to_string(n));
    const auto layout = scene_text_keys();
    EXPECT_FALSE(layout.empty());
    expected.insert(layout.begin(), layout.end());

    std::set<std::string> keys;
    for (const Row& row : rows_) EXPECT_TRUE(keys.insert(row[0]).second) << row[0] << " twice";
    std::vector<std::string> missing, stray;
    std::set_difference(expected.begin(), expected.end(), keys.begin(), keys.end(),
                        std::back_inserter(missing));
    std::set_difference(keys.begin(), keys.end(), expected.begin(), expected.end(),
                        std::back_inserter(stray));
    EXPECT_TRUE(missing.empty()) << "missing, first: " << (missing.empty() ? "" : missing[0]);
    EXPECT_TRUE(stray.empty()) << "stray, first: " << (stray.empty() ? "" : stray[0]);
}

// Texts are joined with ": " and numbers by the game, so a stray blank shows on screen.
TEST_F(MessageTable, EveryCellHasATrimmedText) {
    for (const Row& row : rows_) {
        ASSERT_EQ(row.size(), header_.size()) << row[0];
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::string& text = row[i];
            EXPECT_FALSE(text.empty()) << row[0] << " [" << header_[i] << "]";
            if (text.empty()) continue;
            EXPECT_TRUE(text.front() != ' ' && text.back() != ' ')
                << row[0] << " [" << header_[i] << "]";
        }
    }
}

// Two countries under one name in a language would mean two codes map to one place.
TEST_F(MessageTable, CountryNamesAreDistinctInEveryLanguage) {
    for (std::size_t i = 1; i < header_.size(); ++i) {
        std::set<std::string> seen;
        for (const Row& row : rows_) {
            if (row[0].rfind("COUNTRY_", 0) != 0) continue;
            EXPECT_TRUE(seen.insert(row[i]).second) << header_[i] << ": " << row[i];
        }
    }
}

// COUNTRY_n is the n-th country of the catalogue, sorted by display name by code point.
TEST_F(MessageTable, EnglishCountryNamesAreInCatalogueOrder) {
    const auto english = column("en");
    for (int n = 2; n <= kCountryCount; ++n) {
        const auto prev = english.at("COUNTRY_" + std::to_string(n - 1));
        const auto next = english.at("COUNTRY_" + std::to_string(n));
        EXPECT_LT(code_points(prev), code_points(next)) << "COUNTRY_" << n;
    }
}

// When the marble scenes are packaged, each COUNTRY_n in English is the display name of
// the n-th country scene in catalogue order.
TEST_F(MessageTable, EnglishCountryNamesMatchTheMarbleScenes) {
    const fs::path folder = kAssets / "scenes" / "countries";
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no country scenes packaged";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".scene") continue;
        names.push_back(nlohmann::json::parse(read_file(entry.path()))["root"]["name"]);
    }
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return code_points(a) < code_points(b); });
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kCountryCount));
    const auto english = column("en");
    for (int n = 1; n <= kCountryCount; ++n) {
        EXPECT_EQ(english.at("COUNTRY_" + std::to_string(n)),
                  names[static_cast<std::size_t>(n - 1)])
            << "COUNTRY_" << n;
    }
}

}  // namespace
