// A list of names kept in the data folder (lists/<name>.json) and as a file
// to export and import: it reads back as it was written, and a file that is
// not a list is reported with its reason and taken in no part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources_fixture.h"
#include "game/names/NamedLists.h"

namespace {

namespace fs = std::filesystem;
using game::NamedField;
using game::NamedLists;
using testing_support::TempDir;

// Covers an entry with a name alone, one with an emoji and one with an image path, in several
// scripts, so that a field lost or swapped on the way to disk shows up.
NamedField sample() {
    return NamedField({{"Ada Lovelace", "", ""},
                       {"李小龙", "\u2605", ""},
                       {"محمد علي", "", "lists/class.images/3.png"},
                       {"Анна", "", ""}});
}

// Compares name, emoji and image entry by entry, order included. The size is asserted first
// because the loop indexes both fields; a failed assertion leaves this helper only, and the
// calling test goes on.
void expect_same(const NamedField& a, const NamedField& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a.entries()[i].name, b.entries()[i].name);
        EXPECT_EQ(a.entries()[i].emoji, b.entries()[i].emoji);
        EXPECT_EQ(a.entries()[i].image, b.entries()[i].image);
    }
}

// Saves two lists, reads one back, then looks into the folder itself, so that it checks the files
// on disk as well as what the class reports.
TEST(NamedLists, SavedListReadsBackAndIsListed) {
    TempDir dir;
    engine::Resources res;
    res.set_user_dir(dir.path());
    ASSERT_TRUE(NamedLists::save(res, "Class 4B", sample()).ok());
    ASSERT_TRUE(NamedLists::save(res, "Draw", NamedField::of_names({"a", "b"})).ok());
    // The lists are reported by name, without the folder or the .json ending.
    EXPECT_EQ(NamedLists::saved(res), (std::vector<std::string>{"Class 4B", "Draw"}));
    const auto loaded = NamedLists::load(res, "Class 4B");
    ASSERT_TRUE(loaded.field) << loaded.problem;
    expect_same(*loaded.field, sample());
    // Written whole: no temporary is left beside it.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir.path() / "lists")) {
        EXPECT_EQ(e.path().extension(), ".json") << e.path();
        ++files;
    }
    EXPECT_EQ(files, 2);
    // A name that cannot be a file's is refused before anything is written.
    for (const char* bad : {"", "../x", "a/b", ".hidden", "x\\y", " lead", "tab\there",
                            "a name far too long to be a file name of a list of names"})
        EXPECT_FALSE(NamedLists::save(res, bad, sample()).ok()) << bad;
    // Still the two lists from above, so none of the refused names added one.
    EXPECT_EQ(NamedLists::saved(res).size(), 2u);
}

// A file is taken whole or not at all: one bad marble leaves no field, and the problem says which
// marble, counted from 1, or what else is wrong.
TEST(NamedLists, DamagedFilesAreReportedAndTakenInNoPart) {
    // The loop writes 369 entries, n0 to n368, which is one more than a field holds. The comma
    // goes before each entry but the first, so that the JSON stays well formed and the count alone
    // is at fault.
    const std::string names368 = [] {
        std::string m;
        for (int i = 0; i < 369; ++i) {
            if (i) m += ",";
            m += "{\"name\":\"n";
            m += std::to_string(i);
            m += "\"}";
        }
        return m;
    }();
    struct Case {
        const char* what;
        std::string text;
        std::string problem;  // part of the reason
    };
    const std::string good = NamedLists::to_text("x", sample());
    // The binary case passes its length of 10, because a plain C string would end at its first
    // zero byte. A name with spaces around it is refused here, whereas NameList::parse trims it,
    // and a repeated name refuses the file instead of being left out with a note.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "damaged"},
        {"empty", "", "damaged"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "damaged"},
        {"an array", "[1, 2]", "damaged"},
        {"no version", R"({"marbles": []})", "version"},
        {"another version", R"({"version": 2, "marbles": []})", "version"},
        {"no marbles", R"({"version": 1})", "no marbles"},
        {"marbles not a list", R"({"version": 1, "marbles": {"name": "a"}})", "no marbles"},
        {"a marble without a name", R"({"version": 1, "marbles": [{"name": "a"}, {"emoji": "x"}]})",
         "marble 2 has no name"},
        {"a name of another type", R"({"version": 1, "marbles": [{"name": 5}]})",
         "marble 1 has no name"},
        {"twice the same name", R"({"version": 1, "marbles": [{"name": "a"}, {"name": "a"}]})",
         "marble 2: already in the list"},
        {"an empty name", R"({"version": 1, "marbles": [{"name": " "}]})", "marble 1: empty"},
        {"a name over two lines", R"({"version": 1, "marbles": [{"name": "a\nb"}]})",
         "more than one line"},
        {"spaces around a name", R"({"version": 1, "marbles": [{"name": " a"}]})", "spaces around"},
        {"369 names", R"({"version": 1, "marbles": [)" + names368 + "]}", "past 368"},
    };
    for (const Case& c : cases) {
        const auto loaded = NamedLists::from_text(c.text);
        EXPECT_FALSE(loaded.field) << c.what;
        EXPECT_NE(loaded.problem.find(c.problem), std::string::npos)
            << c.what << ": " << loaded.problem;
    }
    // The one forgiving part: a mark the game cannot draw leaves the initials.
    const auto odd = NamedLists::from_text(
        R"({"version": 1, "marbles": [{"name": "a", "emoji": "no emoji"}, {"name": "b"}]})");
    ASSERT_TRUE(odd.field) << odd.problem;
    // The unknown mark is dropped and its marble kept, so one odd emoji does not cost the whole
    // list.
    EXPECT_EQ(odd.field->entries()[0].emoji, "");
}

TEST(NamedLists, ADamagedOrMissingSavedFileIsReportedByPath) {
    TempDir dir;
    engine::Resources res;
    res.set_user_dir(dir.path());
    dir.write("lists/cut.json", "{\"version\": 1, \"marbles\": [{\"na");
    // A folder with a list's file name exists but cannot be read as a file, so a check for
    // existence alone would let it through.
    fs::create_directories(dir.path() / "lists" / "folder.json");
    struct Case {
        const char* list;
        const char* problem;
    };
    // "cut" fails in its contents, "folder" and "missing" fail because there is no file to read,
    // and "../escape" is refused for its name, as in saving.
    for (const Case& c :
         {Case{"cut", "cut.json': not a list of names"}, Case{"folder", "is not a file"},
          Case{"missing", "is not a file"}, Case{"../escape", "cannot name a list"}}) {
        const auto loaded = NamedLists::load(res, c.list);
        EXPECT_FALSE(loaded.field) << c.list;
        EXPECT_NE(loaded.problem.find(c.problem), std::string::npos)
            << c.list << ": " << loaded.problem;
    }
    // Without a data folder nothing is read or written.
    engine::Resources none;
    // No user folder was set on these resources, so saving and loading fail and the listing is
    // empty.
    EXPECT_FALSE(NamedLists::save(none, "x", sample()).ok());
    EXPECT_FALSE(NamedLists::load(none, "x").field);
    EXPECT_TRUE(NamedLists::saved(none).empty());
}

// Importing takes both forms: the JSON that export writes, which keeps emoji and images, and plain
// text with one name a line.
TEST(NamedLists, ExportImportsBackAndPlainTextImportsAsNames) {
    TempDir dir;
    ASSERT_TRUE(NamedLists::export_to(dir.file("out.json"), "Class", sample()).ok());
    const auto back = NamedLists::import_from(dir.file("out.json"));
    ASSERT_TRUE(back.field) << back.problem;
    expect_same(*back.field, sample());

    dir.write("names.txt", "Ada\n\nBo\nAda\n");
    const auto plain = NamedLists::import_from(dir.file("names.txt"));
    ASSERT_TRUE(plain.field) << plain.problem;
    EXPECT_EQ(plain.field->codes(), (std::vector<std::string>{"~Ada", "~Bo"}));
    EXPECT_EQ(plain.notes,
              (std::vector<std::string>{"line 2: empty, left out",
                                        "line 4 (Ada): already in the list, left out"}));
    // With no name left after the empty lines there is no field, and the import fails as it does
    // for a missing file.
    dir.write("empty.txt", "\n\n");
    EXPECT_FALSE(NamedLists::import_from(dir.file("empty.txt")).field);
    EXPECT_FALSE(NamedLists::import_from(dir.file("none.txt")).field);
}

}  // namespace
