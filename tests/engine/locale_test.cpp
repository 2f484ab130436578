/*
 * Feeds CSV text, locale codes and UTF-8 bytes through the localisation code and compares the
 * results with fixed tables. CsvReader is checked alone on strings. Localisation is checked on a
 * fixture table, on tables loaded over it, and with no table loaded. The order of calls matters
 * there: a later table adds to earlier ones, and a device locale takes effect only while no locale
 * has been chosen. Utf8 is checked by decoding and, where nothing was lost, encoding back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/locale/CsvReader.h"
#include "engine/locale/Localisation.h"
#include "engine/locale/Utf8.h"
#include "engine/resources/Resources.h"

namespace {

using engine::CsvReader;
using engine::Localisation;
using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReaderTest, QuotingFollowsRfc4180) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // A line with no characters yields no row, but a line with commas does: ",x" becomes an empty
    // field and "x". Inside quotes a CRLF stays as both bytes, while outside it ends the row just
    // as LF does.
    const Case cases[] = {
        {"plain rows, LF and CRLF", "a,b\r\nc,d\ne,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"comma inside quotes", "k,\"x, y\"\n", {{"k", "x, y"}}},
        {"doubled quotes", "k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
        {"line break inside quotes", "k,\"one\r\ntwo\"\nz,1", {{"k", "one\r\ntwo"}, {"z", "1"}}},
        {"empty fields kept", "k,,\n,x", {{"k", "", ""}, {"", "x"}}},
        {"empty quoted field", "k,\"\"", {{"k", ""}}},
        {"blank lines skipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"byte-order mark dropped", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
        {"unclosed quote runs to the end", "k,\"open,\nrest", {{"k", "open,\nrest"}}},
        {"UTF-8 kept", "k,\xC3\x85land", {{"k", "\xC3\x85land"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvReader::parse(c.text), c.rows) << c.name;
}

// GoogleTest builds a new fixture for each test, so tables loaded and locales set in one test do
// not reach another.
class LocalisationTest : public ::testing::Test {
protected:
    LocalisationTest() {
        // This is destroyed when the constructor ends, so the tests' lookups run after it is gone.
        engine::Resources res;
        res.set_roots({std::string(QUANDREL_SOURCE_DIR) + "/tests/engine/fixtures"});
        EXPECT_TRUE(loc.load(res, "messages.csv"));
    }
    Localisation loc;
};

TEST_F(LocalisationTest, LookupsFallBackToLanguageThenEnglishThenKey) {
    struct Case {
        const char* locale;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"es", "MAP_L", "Vuelta"},
        {"es", "OPTIONS_MV", "Music volume"},         // no Spanish text: English
        {"pt_BR", "OPTIONS_MV", "Volume da música"},  // the region's own text
        {"pt_BR", "MAP_L", "Volta"},                  // region empty: its language
        {"pt_BR", "MAP_SL", "Spots left"},            // neither: English
        {"pt_PT", "MAP_L", "Volta"},                  // no column for the region
        {"de", "MAP_L", "Lap"},                       // no column at all
        {"fr", "NO_SUCH_KEY", "NO_SUCH_KEY"},
        {"en", "CREDITS_AGB", "A game by \"Quandrel\", made with care"},
        {"es", "CREDITS_AGB", "Un juego, de \"Quandrel\""},
        {"en", "LAP_YMF", "Line one\r\nline two"},
        {"fr", "EN_ONLY", "Only English"},  // a short row
    };
    // One object serves all cases, so each must set its locale before translating.
    for (const auto& c : cases) {
        loc.set_locale(c.locale);
        EXPECT_EQ(loc.translate(c.key), c.text) << c.locale << " " << c.key;
    }
    // The comparison includes order. Asking for "de" and "pt_PT" above has added no entry.
    EXPECT_EQ(loc.loaded_locales(), (std::vector<std::string>{"en", "es", "pt", "pt_BR", "fr"}));
    EXPECT_FALSE(loc.has_text("NO_SUCH_KEY"));
}

TEST_F(LocalisationTest, LaterTablesReplaceTextsAndAddLanguages) {
    // The MAP_L row ends in a comma, so its "es" cell is empty while its "de" cell holds "Runde".
    ASSERT_TRUE(loc.load_csv("key,de,es\nMAP_L,Runde,\nNEW,Neu,Nuevo\n"));
    loc.set_locale("es");
    EXPECT_EQ(loc.translate("MAP_L"), "Vuelta");  // an empty cell replaces nothing
    EXPECT_EQ(loc.translate("NEW"), "Nuevo");
    loc.set_locale("de");
    EXPECT_EQ(loc.translate("MAP_L"), "Runde");
    // Text without a header, or whose header names no language, is refused.
    EXPECT_FALSE(loc.load_csv(""));
    EXPECT_FALSE(loc.load_csv("key\n"));
}

TEST(LocalisationDevice, StartsInTheDeviceLocaleUntilOneIsChosen) {
    // The hyphen becomes an underscore and the encoding suffix is dropped, giving "pt_BR".
    Localisation loc("pt-BR.UTF-8");
    EXPECT_EQ(loc.device_locale(), "pt_BR");
    EXPECT_EQ(loc.device_language(), "pt");
    EXPECT_EQ(loc.locale(), "pt_BR");

    loc.set_device_locale("fr_CA");  // the platform reporting later
    EXPECT_EQ(loc.locale(), "fr_CA");
    loc.set_locale("es");
    loc.set_device_locale("de_DE");
    EXPECT_EQ(loc.locale(), "es");  // a chosen locale stays
    EXPECT_EQ(loc.device_language(), "de");

    // Names that carry no language normalise to English.
    for (const char* plain : {"C", "POSIX", ""})
        EXPECT_EQ(Localisation::normalize_locale(plain), "en");
    EXPECT_EQ(Localisation::normalize_locale("sr_RS@latin"), "sr_RS");
}

TEST(LocalisationDevice, MissingTableGivesKeys) {
    engine::Resources res;  // no roots
    Localisation loc;
    EXPECT_FALSE(loc.load(res));
    EXPECT_EQ(loc.translate("MAP_L"), "MAP_L");
}

}  // namespace

// One decoder serves layout, sorting and folding: each code point is read
// whole, and a bad byte spoils only itself.
TEST(Utf8, DecodesEveryLengthAndReplacesEachSpoiltByte) {
    struct Case {
        std::string text;
        std::u32string code_points;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: "\x82A"
    // would be read as one escape.
    const std::vector<Case> cases = {
        {"Aé€😀", U"Aé€😀"},
        {"", U""},
        {"\xC3", U"\uFFFD"},  // cut at the end
        {"\xE2\x82"
         "A",
         U"\uFFFD\uFFFDA"},  // cut before a letter
        {"\x80"
         "b",
         U"\uFFFDb"},                  // a lone continuation byte
        {"\xFF\xC3\xA9", U"\uFFFDé"},  // no lead byte at all
        {"\xEF\xBF\xBD", U"\uFFFD"},   // a real replacement character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Utf8::decode(c.text), c.code_points) << c.text;
        std::string back;
        for (char32_t cp : engine::Utf8::decode(c.text)) engine::Utf8::append(back, cp);
        // Replaced bytes cannot be recovered: a lone C3 decodes to U+FFFD, which encodes as EF BF
        // BD. Only a text that really held that character survives the round trip.
        if (c.code_points.find(U'\uFFFD') == std::u32string::npos || c.text == "\xEF\xBF\xBD") {
            EXPECT_EQ(back, c.text);
        }
    }
}
