// A list of names becomes a field: one a line, duplicates, empty lines,
// unreadable and over-long lines and names past the field's size refused
// with a note each; the initials and colours the names' marbles get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/names/NameList.h"
#include "game/names/NamedField.h"

namespace {

using game::NamedField;
using game::NameList;
using Refusal = NameList::Refusal;

std::string numbered(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "Name ";
        text += std::to_string(i);
        text += '\n';
    }
    return text;
}

TEST(NameList, ParsesListsAndNotesEveryLineLeftOut) {
    // One character past the longest name taken; the over-long case also has a name of exactly
    // 100, which must pass.
    const std::string long_name(101, 'x');
    struct Note {
        Refusal refusal;
        int line;
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        std::vector<Note> notes;
    };
    const Case cases[] = {
        {"plain", "Ada\nBrian\nChloé\n", {"Ada", "Brian", "Chloé"}, {}},
        {"no final newline, CRLF and spaces", " Ada \r\nBrian\t", {"Ada", "Brian"}, {}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "Ada\nBo\n",
         {"Ada", "Bo"},
         {}},
        {"duplicates after the cut",
         "Ada\nBo\n Ada\nbo\n",
         {"Ada", "Bo", "bo"},
         {{Refusal::Duplicate, 3}}},
        {"empty lines",
         "\nAda\n\n   \nBo\n\n",
         {"Ada", "Bo"},
         {{Refusal::Empty, 1}, {Refusal::Empty, 3}, {Refusal::Empty, 4}, {Refusal::Empty, 6}}},
        {"CJK and Arabic",
         "李小龙\n山田 太郎\nمحمد علي\n",
         {"李小龙", "山田 太郎", "محمد علي"},
         {}},
        {"Cyrillic and Devanagari", "Анна Каренина\nनमस्ते\n", {"Анна Каренина", "नमस्ते"}, {}},
        {"emoji in a name", "Ada \u2605\n\U0001F600\n", {"Ada \u2605", "\U0001F600"}, {}},
        {"over-long name",
         "Ada\n" + long_name + "\n" + std::string(100, 'y') + "\n",
         {"Ada", std::string(100, 'y')},
         {{Refusal::TooLong, 2}}},
        {"malformed bytes and control characters",
         "Ada\nB\xFFo\nC\x01"
         "d\nD\xC2\x85x\nEve\n",
         {"Ada", "Eve"},
         {{Refusal::BadText, 2}, {Refusal::BadText, 3}, {Refusal::BadText, 4}}},
        {"an empty text", "", {}, {}},
    };
    for (const Case& c : cases) {
        const NameList list = NameList::parse(c.text);
        EXPECT_EQ(list.names(), c.names) << c.what;
        // Stops the test on a different count, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(list.notes().size(), c.notes.size()) << c.what;
        for (std::size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_EQ(list.notes()[i].refusal, c.notes[i].refusal) << c.what << " note " << i;
            EXPECT_EQ(list.notes()[i].line, c.notes[i].line) << c.what << " note " << i;
        }
        // What was taken reads back the same.
        EXPECT_EQ(NameList::parse(list.to_text()).names(), list.names()) << c.what;
        // The written text holds only names that were taken, so parsing it again has nothing left
        // to refuse.
        EXPECT_TRUE(NameList::parse(list.to_text()).notes().empty()) << c.what;
    }
}

TEST(NameList, TakesAFullFieldAndNotesEachNamePastIt) {
    const NameList full = NameList::parse(numbered(368));
    EXPECT_EQ(full.names().size(), 368u);
    EXPECT_TRUE(full.notes().empty());

    const NameList over = NameList::parse(numbered(370));
    ASSERT_EQ(over.names().size(), 368u);
    EXPECT_EQ(over.names().back(), "Name 368");
    ASSERT_EQ(over.notes().size(), 2u);
    EXPECT_EQ(over.notes()[0].refusal, Refusal::TooMany);
    EXPECT_EQ(over.notes()[0].line, 369);
    EXPECT_EQ(over.notes()[0].name, "Name 369");
    EXPECT_EQ(over.describe_notes()[1], "line 370 (Name 370): past 368 names, left out");

    // A duplicate past the limit is noted as the duplicate it is.
    const NameList dup = NameList::parse(numbered(368) + "Name 1\n");
    ASSERT_EQ(dup.notes().size(), 1u);
    EXPECT_EQ(dup.notes()[0].refusal, Refusal::Duplicate);
}

TEST(NamedField, InitialsFollowTheScript) {
    struct Case {
        std::string name, initials;
    };
    // The first and last words give a letter each, so "Ada Byron Lovelace" is AL, and a hyphen
    // does not split a word. Han, Arabic and Devanagari names give one mark only, and "Ada 李"
    // drops its second word. A mark is a whole visible character: the accent stays on a decomposed
    // É, and a Devanagari conjunct or vowel sign stays with its letter.
    const Case cases[] = {
        {"Ada Lovelace", "AL"},
        {"ada", "A"},
        {"  jean-luc picard", "JP"},
        {"Ada Byron Lovelace", "AL"},
        {"élodie ûrsula", "ÉÛ"},
        {"łukasz żak", "ŁŻ"},
        {"анна каренина", "АК"},
        {"ἀ", "ἀ"},
        {"ελένη", "Ε"},
        {"Ade\u0301 Ba", "AB"},
        {"E\u0301mile Zola", "E\u0301Z"},
        {"李小龙", "李"},
        {"山田 太郎", "山"},
        {"محمد علي", "م"},
        {"नमस्ते दुनिया", "न"},
        {"क्षमा", "क्ष"},
        {"कि", "कि"},
        {"\U0001F600 Ada", "\U0001F600"},
        {"Ada 李", "A"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NamedField::initials(c.name), c.initials) << c.name;
}

TEST(NamedField, NeighboursGetDifferentColoursAndCodesStayApartFromFlags) {
    std::vector<std::string> names;
    for (int i = 0; i < 368; ++i) names.push_back(std::string("N").append(std::to_string(i)));
    // The index wraps, so the marbles are compared as a ring: with 13 names, marble 12 is also
    // checked against marble 0.
    for (std::size_t n : {2u, 5u, 13u, 30u, 368u}) {
        const NamedField field =
            NamedField::of_names({names.begin(), names.begin() + static_cast<long>(n)});
        for (std::size_t i = 0; i < n; ++i) {
            const auto here = field.look(i).disc;
            EXPECT_NE(here, field.look((i + 1) % n).disc) << n << " names, marble " << i;
        }
    }
    // A code is the name behind one "~". This keeps a marble named "FRA" apart from the flag FRA,
    // and "~x" becomes "~~x", from which name_of takes off just the first tilde.
    const NamedField field = NamedField::of_names({"FRA", "Ada", "~x"});
    EXPECT_EQ(field.codes(), (std::vector<std::string>{"~FRA", "~Ada", "~~x"}));
    EXPECT_TRUE(NamedField::is_name_code("~FRA"));
    EXPECT_FALSE(NamedField::is_name_code("FRA"));
    EXPECT_FALSE(NamedField::is_name_code("~"));
    EXPECT_EQ(NamedField::name_of("~~x"), "~x");
    // find returns a pointer into the field's own entries, so the address is compared and not a
    // copy.
    EXPECT_EQ(field.find("~~x"), &field.entries()[2]);
    EXPECT_EQ(field.find("FRA"), nullptr);
    EXPECT_EQ(field.look_of("~Ada")->mark, "A");
    EXPECT_FALSE(field.look_of("Ada"));

    // An emoji the player picked stands in for the initials; an unknown one
    // does not.
    NamedField marked({{"Ada", "\u2605", ""},
                       {"Bo", "x", ""},
                       {"Cy Young \u26BD", "", ""},
                       {"Dee \u26BDx", "", ""},
                       {"Eve \u2665", "\u2605", ""}});
    EXPECT_EQ(marked.look(0).mark, "\u2605");
    // "x" is not an emoji the game knows, so the mark falls back to the initial of "Bo".
    EXPECT_EQ(marked.look(1).mark, "B");
    EXPECT_EQ(marked.look(2).mark, "\u26BD");  // typed after the name
    EXPECT_EQ(marked.look(3).mark, "D");       // not one of the emoji
    EXPECT_EQ(marked.look(4).mark, "\u2605");  // the one picked wins
    // The ink reads on its disc.
    for (std::size_t i = 0; i < NamedField::palette().size(); ++i) {
        const auto look = NamedField::of_names(names).look(i);
        // Weighs the channels by how bright they look, green the most; the weights add up to 1, so
        // disc and ink can be compared as two grey levels.
        const float disc = 0.299f * look.disc.r + 0.587f * look.disc.g + 0.114f * look.disc.b;
        const float ink = 0.299f * look.ink.r + 0.587f * look.ink.g + 0.114f * look.ink.b;
        EXPECT_GT(std::abs(disc - ink), 0.35f) << "colour " << i;
    }
}

}  // namespace
