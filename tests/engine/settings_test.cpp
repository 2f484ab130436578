/*
 * Tests the settings store: typed values written as section and key lines, read back with the same
 * types and order. The parser drops what it cannot read line by line, and the setters refuse what
 * would not read back, so the two sides guard one round trip. Saving goes through a temporary
 * file, and write_keys and update read, change and write under a folder lock so that processes do
 * not lose each other's keys. The process tests fork real children and judge them by exit status,
 * because a failed check inside a child would not reach the parent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/resources_fixture.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/ConfigFile.h"
#include "engine/settings/FolderLock.h"
#include "engine/settings/Variant.h"

namespace {

using engine::ConfigFile;
using engine::Variant;
using testing_support::TempDir;
using Keys = std::vector<std::string>;

TEST(ConfigFileTest, ValuesReadBackWithTypesAndKeyOrder) {
    TempDir dir;
    ConfigFile out;
    out.set_value("Settings", "version", 9);
    // A whole number stored as a real; the file has to keep the ".0", or it would come back as an
    // integer.
    out.set_value("Settings", "music_volume", 50.0);
    out.set_value("Settings", "random_tracks", 1);
    out.set_value("Settings", "highlight_country", false);
    out.set_value("Settings", "language", "pt_BR");
    // Holds the characters the format itself uses, a quote, an equals sign, brackets and a line
    // break, plus a two-byte UTF-8 letter. All must be escaped or carried through unchanged.
    out.set_value("Settings", "odd", "a \"quoted\" = [line]\nbreak \xC3\x85");
    out.set_value("Settings", "unlocked_tracks", Variant::array({"1", "10"}));
    out.set_value("Settings", "results",
                  Variant::array({Variant::array({"FRA", "DEU"}), Variant::array()}));
    out.set_value("Languages", "names", Variant::array());
    ASSERT_TRUE(out.save(dir.file("settings.cfg")));
    EXPECT_NE(dir.read("settings.cfg").find("music_volume=50.0\n"), std::string::npos);

    ConfigFile in;
    ASSERT_TRUE(in.load(dir.file("settings.cfg")));
    // Sections and keys come back in the order they were first set, not sorted.
    EXPECT_EQ(in.sections(), (Keys{"Settings", "Languages"}));
    EXPECT_EQ(in.section_keys("Settings"),
              (Keys{"version", "music_volume", "random_tracks", "highlight_country", "language",
                    "odd", "unlocked_tracks", "results"}));

    // value() throws on an absent key, so a lost key fails the test at that point.
    const auto get = [&](const char* key) { return in.get_value("Settings", key).value(); };
    EXPECT_TRUE(get("version").is_number_integer());
    EXPECT_EQ(get("version"), 9);
    EXPECT_TRUE(get("music_volume").is_number_float());
    EXPECT_EQ(get("music_volume"), 50.0);
    EXPECT_TRUE(get("random_tracks").is_number_integer());  // an integer, not a boolean
    EXPECT_TRUE(get("highlight_country").is_boolean());
    EXPECT_EQ(get("language"), "pt_BR");
    EXPECT_EQ(get("odd"), "a \"quoted\" = [line]\nbreak \xC3\x85");
    EXPECT_EQ(get("unlocked_tracks"), Variant::array({"1", "10"}));
    EXPECT_EQ(engine::as_string_list_list(get("results")),
              (std::vector<std::vector<std::string>>{{"FRA", "DEU"}, {}}));
    EXPECT_EQ(in.get_value("Languages", "names"), Variant::array());
    // An absent key and an absent section both give an empty optional. The overload with a third
    // argument returns that argument instead.
    EXPECT_EQ(in.get_value("Settings", "absent"), std::nullopt);
    EXPECT_EQ(in.get_value("Nowhere", "version"), std::nullopt);
    EXPECT_EQ(in.get_value("Settings", "absent", 20), 20);
}

TEST(ConfigFileTest, SettingKeepsPlaceAndEraseRemoves) {
    ConfigFile c;
    c.set_value("S", "b", 1);
    c.set_value("S", "a", 2);
    c.set_value("S", "b", "three");  // replaced where it stands
    c.set_value("S", "c", 4);
    EXPECT_EQ(c.section_keys("S"), (Keys{"b", "a", "c"}));
    // Replacing a value may change its type, here from an integer to a string, while the key keeps
    // its place.
    EXPECT_EQ(c.get_value("S", "b"), "three");
    c.erase_section_key("S", "a");
    EXPECT_FALSE(c.has_section_key("S", "a"));
    EXPECT_EQ(c.section_keys("S"), (Keys{"b", "c"}));
    c.erase_section("S");
    EXPECT_FALSE(c.has_section("S"));
}

TEST(ConfigFileTest, NamesThatCannotBeWrittenAreRefused) {
    ConfigFile c;
    // Each of these would read back as something else: "a=b" would split at its first equals sign,
    // a line break would make two lines, leading space would be trimmed, and "[", ";" or "#" would
    // start a header or a comment.
    for (const char* key : {"", "a=b", "two\nlines", " padded", "[x", ";x", "#x"})
        EXPECT_FALSE(c.set_value("Settings", key, 1)) << key;
    for (const char* section : {"", "a]b", "new\nline"})
        EXPECT_FALSE(c.set_value(section, "k", 1)) << section;
    // A refused key does not leave an empty section behind either.
    EXPECT_TRUE(c.sections().empty());
    // Whatever is accepted reads back.
    EXPECT_TRUE(c.set_value("Odd section", "key with spaces.and:dots", 1));
    ConfigFile back;
    back.parse(c.to_text());
    EXPECT_EQ(back.get_value("Odd section", "key with spaces.and:dots"), 1);
}

TEST(ConfigFileTest, UnreadableLinesAreSkippedAlone) {
    // A text and the keys that must survive it, in order. Comparing the whole list catches both a
    // good line that was lost and a bad one that was kept.
    struct Case {
        const char* name;
        std::string text;
        Keys keys;  // of section "Settings"
    };
    // One bad line costs that line alone, except for a bad header: the keys under it are dropped
    // too, as their section is unknown and they must not fall into the one before. A value is kept
    // whole or not at all, so "3 4" and a list holding -1e400 are both dropped. The nesting rows
    // test both sides of the limit, and brackets inside a string do not count towards it. The
    // binary row gives its length because it begins with a zero byte.
    const Case cases[] = {
        {"truncated in a value", "[Settings]\nhearts=3\nselected_isos=[\"FRA\",\"DE", {"hearts"}},
        {"truncated in a key", "[Settings]\nhearts=3\nsel_tr", {"hearts"}},
        {"garbled line between", "[Settings]\nhearts=3\n%%&!\nversion=9\n", {"hearts", "version"}},
        {"value with trailing junk", "[Settings]\nhearts=3 4\nversion=9", {"version"}},
        {"bare word value", "[Settings]\nlanguage=en\nversion=9", {"version"}},
        {"empty value", "[Settings]\nhearts=\nversion=9", {"version"}},
        {"key before any section", "hearts=3\n[Settings]\nversion=9", {"version"}},
        {"garbled header drops its keys", "[Settings]\nversion=9\n[Other\nhearts=3", {"version"}},
        {"CRLF and padding", "[Settings]\r\n  hearts = 3 \r\nversion=9\r\n", {"hearts", "version"}},
        {"comments and blank lines", "; note\n\n[Settings]\n# more\nhearts=3\n", {"hearts"}},
        {"repeated key keeps first place", "[Settings]\na=1\nb=2\na=3", {"a", "b"}},
        {"repeated section merges", "[Settings]\na=1\n[X]\nq=0\n[Settings]\nb=2", {"a", "b"}},
        {"binary garbage", std::string("\0\xff\xfe[\x01=\n=\n[]\n", 11), {}},
        {"nested deeper than the limit",
         "[Settings]\na=1\nx=" + std::string(50000, '[') + std::string(50000, ']') + "\nb=2",
         {"a", "b"}},
        {"nested as deep as the limit",
         "[Settings]\nx=" + std::string(ConfigFile::kMaxNesting, '[') +
             std::string(ConfigFile::kMaxNesting, ']'),
         {"x"}},
        {"brackets in a string do not nest",
         "[Settings]\nx=\"" + std::string(100, '[') + "\"",
         {"x"}},
        {"a real too large", "[Settings]\nx=1e999\ny=[1,-1e400]\nz=1e300", {"z"}},
        {"byte-order mark", "\xEF\xBB\xBF[Settings]\nhearts=3\n", {"hearts"}},
        {"CR-only lines", "[Settings]\rhearts=3\r\rversion=9\r", {"hearts", "version"}},
        {"mixed line ends", "[Settings]\r\na=1\rb=2\nc=3", {"a", "b", "c"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        ConfigFile f;
        f.parse(c.text);
        EXPECT_EQ(f.section_keys("Settings"), c.keys) << c.name;
    }
    ConfigFile f;
    f.parse("[Settings]\na=1\nb=2\na=3");
    // The last value wins although the key keeps its first place, and the repeat does not count as
    // a skipped line.
    EXPECT_EQ(f.get_value("Settings", "a"), 3);
    EXPECT_EQ(f.skipped_lines(), 0u);
    f.parse("[Settings]\n%%\na=1\nb=\n[Bad\nc=2");
    // The four are "%%", the empty "b=", the bad header and "c=2", which is readable but stands
    // under that header.
    EXPECT_EQ(f.skipped_lines(), 4u);
}

TEST(ConfigFileTest, ValuesThatCannotBeWrittenBackAreRefused) {
    // Starts as one level, and each pass wraps it once more, which ends at kMaxNesting + 1.
    Variant deep = Variant::array();
    for (int i = 0; i < ConfigFile::kMaxNesting; ++i) deep = Variant::array({std::move(deep)});
    ConfigFile c;
    EXPECT_FALSE(c.set_value("Settings", "deep", deep));  // one level too many
    // The inner element is one level shallower and so exactly at the limit, which is still
    // accepted.
    EXPECT_TRUE(c.set_value("Settings", "ok", deep[0]));
    // JSON has no way to write infinity or NaN, and one inside a list spoils the whole value.
    EXPECT_FALSE(c.set_value("Settings", "inf", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(c.set_value("Settings", "nan", Variant::array({std::nan("")})));
    EXPECT_EQ(c.section_keys("Settings"), Keys{"ok"});
    ConfigFile back;
    back.parse(c.to_text());
    // Comparing the texts shows that a second round trip changes nothing, even at the deepest
    // nesting allowed.
    EXPECT_EQ(back.to_text(), c.to_text());
}

TEST(ConfigFileTest, MissingFileLoadsNothing) {
    TempDir dir;
    ConfigFile c;
    // Set beforehand to show that a failed load also empties the object: old values must not pass
    // for the file's content.
    c.set_value("Settings", "stale", 1);
    EXPECT_FALSE(c.load(dir.file("settings.cfg")));
    EXPECT_TRUE(c.sections().empty());
    EXPECT_FALSE(c.load(dir.path().string()));  // a folder
}

TEST(VariantTest, TypedReadsRefuseOtherTypes) {
    using engine::as_bool;
    using engine::as_int;
    using engine::as_real;
    using engine::as_string;
    using engine::as_string_list;
    using engine::as_truth;

    // The largest unsigned 64-bit number. Forcing it into a signed one would change its value, so
    // as_int gives nothing.
    const Variant big = Variant::parse("18446744073709551615");  // beyond int64
    EXPECT_EQ(as_int(Variant(3)), 3);
    EXPECT_EQ(as_int(Variant(-3)), -3);
    // A real is refused even when it is whole, while as_real accepts an integer. The conversion
    // goes one way only.
    EXPECT_EQ(as_int(Variant(3.0)), std::nullopt);
    EXPECT_EQ(as_int(Variant("3")), std::nullopt);
    EXPECT_EQ(as_int(Variant(true)), std::nullopt);
    EXPECT_EQ(as_int(big), std::nullopt);
    EXPECT_EQ(as_real(Variant(50)), 50.0);
    EXPECT_EQ(as_real(Variant(12.5)), 12.5);
    EXPECT_EQ(as_real(Variant("50")), std::nullopt);
    EXPECT_EQ(as_bool(Variant(true)), true);
    // as_bool takes booleans alone; as_truth also takes the integers 0 and 1, for flags that were
    // stored as numbers.
    EXPECT_EQ(as_bool(Variant(1)), std::nullopt);
    EXPECT_EQ(as_truth(Variant(0)), false);
    EXPECT_EQ(as_truth(Variant(1)), true);
    EXPECT_EQ(as_truth(Variant(false)), false);
    EXPECT_EQ(as_truth(Variant("1")), std::nullopt);
    EXPECT_EQ(as_string(Variant(1)), std::nullopt);
    // One element of the wrong type refuses the whole list; it is not skipped, so callers never
    // get a shortened list.
    EXPECT_EQ(as_string_list(Variant::array({"FRA", 1})), std::nullopt);
    EXPECT_EQ(as_string_list(Variant("FRA")), std::nullopt);
    EXPECT_EQ(engine::as_string_list_list(Variant::array({"FRA"})), std::nullopt);
}

// Makes writes beyond `bytes` fail (EFBIG) for the lifetime of the object.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process, so it is ignored before the limit is lowered. A write
    // past the limit then returns an error that the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        // Only the soft limit changes. An unprivileged process may raise that again up to the hard
        // limit, which the destructor relies on.
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    // Undone in reverse order, so the signal is still ignored for as long as the low limit holds.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would restore the process-wide limit and handler a second time, possibly while the
    // first object still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// The names in a folder, sorted.
Keys folder_names(const TempDir& dir) {
    Keys names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to make lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicWriteTest, FailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("settings.cfg");
    const std::string old_text = "[Settings]\nhearts=5\n";
    ConfigFile big;
    // 64 KiB against a limit of 4 KiB, so the write breaks off after some data has been written
    // and not at the start.
    big.set_value("Settings", "selected_isos", std::string(64 * 1024, 'x'));

    dir.write("settings.cfg", old_text);
    {
        FileSizeLimit limit(4096);  // the temporary file breaks off part way through
        EXPECT_FALSE(big.save(path));
    }
    EXPECT_EQ(dir.read("settings.cfg"), old_text);
    EXPECT_EQ(folder_names(dir), Keys{"settings.cfg"});  // no temporary file left

    // A save does not create absent folders; it reports failure.
    EXPECT_FALSE(big.save(dir.file("no/such/folder/settings.cfg")));
    // The limit ended with its block, so the same content now saves. The earlier failure left
    // nothing that gets in the way.
    ASSERT_TRUE(big.save(path));
    EXPECT_EQ(folder_names(dir), Keys{"settings.cfg"});
    ConfigFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.get_value("Settings", "selected_isos"), std::string(64 * 1024, 'x'));
}

// Several processes on one data folder, each writing keys of its own through
// write_keys while another reads the file over and over: every key of every
// writer is there at the end, and no read ever finds the file empty.
TEST(WriteKeysTest, ConcurrentWritersLoseNoKeyAndReadersNeverSeeAnEmptyFile) {
    TempDir dir;
    const std::string path = dir.file("settings.cfg");
    constexpr int kWriters = 4;
    constexpr int kKeysEach = 40;
    // Written before any fork, so the reader finds this key from its first read and its absence
    // can only mean a broken write.
    ASSERT_TRUE(ConfigFile::write_keys(path, {{"version", 9}}));

    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, so it neither goes on with the rest of the test nor runs
        // the cleanup that belongs to the parent.
        if (pid == 0) {
            bool ok = true;
            for (int k = 0; k < kKeysEach; ++k) {
                // The writer's number goes into the key, as in 2_17, so no two writers share one
                // and the final count is exact.
                std::string key = std::to_string(w);
                key.append("_").append(std::to_string(k));
                // The write stands before "&& ok", so one failure does not stop the later writes
                // but still shows in the exit status.
                ok = ConfigFile::write_keys(path, {{key, k}}) && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        writers.push_back(pid);
    }
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // Reads until the writers are done (the parent ends it).
        for (;;) {
            ConfigFile c;
            // Code 3 is reached only when a read fails or lacks the key written at the start;
            // otherwise the loop has no end.
            if (!c.load(path) || !c.has_section_key("Settings", "version")) ::_exit(3);
        }
    }
    // All writers are waited for before the reader is killed, so it reads during the whole period
    // of writing.
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::kill(reader, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    // Death by signal means the reader was still looping when killed. Had it seen a bad file, it
    // would have exited by itself.
    EXPECT_TRUE(WIFSIGNALED(status)) << "a reader found the file empty or unreadable";

    ConfigFile c;
    ASSERT_TRUE(c.load(path));
    // 1 + 4 * 40 = 161 keys. A writer that saved from an outdated read would erase another's key
    // and lower the count.
    EXPECT_EQ(c.section_keys("Settings").size(), 1u + kWriters * kKeysEach);
    EXPECT_EQ(folder_names(dir), Keys{"settings.cfg"});
}

TEST(WriteKeysTest, WritersKeepEachOthersKeys) {
    TempDir dir;
    const std::string path = dir.file("settings.cfg");

    // A missing file is created with the writer's keys only.
    ASSERT_TRUE(ConfigFile::write_keys(path, {{"version", 9}}));
    ConfigFile c;
    ASSERT_TRUE(c.load(path));
    EXPECT_EQ(c.section_keys("Settings"), Keys{"version"});

    ASSERT_TRUE(
        ConfigFile::write_keys(path, {{"language", "fr"}, {"music_volume", 50.0}, {"hearts", 1}}));
    ASSERT_TRUE(ConfigFile::write_keys(path, {{"hearts", 0}, {"unlocked_tracks", {"1", "2"}}}));
    ASSERT_TRUE(c.load(path));
    // The second write replaced hearts where it stood and added the new key at the end.
    EXPECT_EQ(c.section_keys("Settings"),
              (Keys{"version", "language", "music_volume", "hearts", "unlocked_tracks"}));
    EXPECT_EQ(c.get_value("Settings", "hearts"), 0);
    EXPECT_EQ(c.get_value("Settings", "language"), "fr");
    // The write after it did not name this key, so a real has to survive being read and rewritten
    // by others.
    EXPECT_TRUE(c.get_value("Settings", "music_volume")->is_number_float());

    // A garbled line in the file costs only that line.
    dir.write("settings.cfg", dir.read("settings.cfg") + "broken=[\n");
    ASSERT_TRUE(ConfigFile::write_keys(path, {{"sel_track_id", "2"}}));
    ASSERT_TRUE(c.load(path));
    // The five keys from before plus the new one. The broken line was dropped when the file was
    // read for the merge.
    EXPECT_EQ(c.section_keys("Settings").size(), 6u);
    EXPECT_FALSE(c.has_section_key("Settings", "broken"));
}

// Several processes adding to one count through update() at once: every
// step is there at the end (each reads, adds and writes under the lock).
TEST(UpdateTest, ConcurrentCountsAddUp) {
    TempDir dir;
    const std::string path = dir.file("settings.cfg");
    constexpr int kProcesses = 4;
    constexpr int kStepsEach = 30;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int k = 0; k < kStepsEach; ++k)
                ok = ConfigFile::update(
                         path,
                         [](ConfigFile& c) {
                             // The first process finds no file, so the default of 0 starts the
                             // count. A stored value that is not an integer also counts as 0.
                             const auto n = engine::as_int(c.get_value("Settings", "hearts", 0));
                             return c.set_value("Settings", "hearts", n.value_or(0) + 1);
                         }) &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ConfigFile c;
    ASSERT_TRUE(c.load(path));
    // 4 * 30 = 120. Two processes reading the same count before either wrote would leave it lower.
    EXPECT_EQ(c.get_value("Settings", "hearts"), kProcesses * kStepsEach);
}

// What the writers do with files they cannot read: a huge file or a folder
// in the file's place is set aside, never overwritten, under a name no
// earlier set-aside file has; a link is written through.
TEST(UpdateTest, UnreadableFilesAreSetAsideAndLinksWrittenThrough) {
    TempDir dir;
    const std::string path = dir.file("settings.cfg");
    // One byte past the cap, the smallest size that is refused.
    const std::string huge(ConfigFile::kMaxFileBytes + 1, '#');
    dir.write("settings.cfg", huge);
    ConfigFile c;
    EXPECT_FALSE(c.load(path)) << "past the cap nothing is read";
    // The write still succeeds: the unreadable file is renamed first, and the new one starts with
    // the given key only.
    ASSERT_TRUE(ConfigFile::write_keys(path, {{"hearts", 3}}));
    EXPECT_EQ(dir.read("settings.cfg.bad"), huge);
    std::filesystem::remove(path);
    // A folder with something in it now takes the file's place. The inner one shows later that it
    // was moved whole.
    std::filesystem::create_directories(dir.path() / "settings.cfg" / "inner");
    ASSERT_TRUE(ConfigFile::write_keys(path, {{"hearts", 4}}));
    EXPECT_EQ(dir.read("settings.cfg.bad"), huge) << "the first set-aside file stays";
    // The name ending in .bad is taken by the huge file, so a number is added.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "settings.cfg.bad.1" / "inner"));
    ASSERT_TRUE(c.load(path));
    EXPECT_EQ(c.get_value("Settings", "hearts"), 4);

    std::filesystem::create_directories(dir.path() / "real");
    // The target does not exist yet, and its path is relative to the link's folder. The first
    // write has to create it there.
    std::filesystem::create_symlink("real/game.cfg", dir.path() / "linked.cfg");
    ASSERT_TRUE(ConfigFile::write_keys(dir.file("linked.cfg"), {{"hearts", 5}}));
    ASSERT_TRUE(ConfigFile::write_keys(dir.file("linked.cfg"), {{"version", 9}}));
    // Renaming a temporary file over the path would replace the link itself, so the write has to
    // go to the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "linked.cfg"));
    ASSERT_TRUE(c.load(dir.file("real/game.cfg")));
    // Two keys from two writes show that the second one also read through the link before merging.
    EXPECT_EQ(c.section_keys("Settings"), (Keys{"hearts", "version"}));
}

// A folder another process keeps locked: the lock gives up after its bound,
// saying what it waited for, and a writer then writes nothing.
TEST(FolderLockTest, AWaitIsBoundedAndSaysWhatItWaitsFor) {
    TempDir dir;
    const std::string path = dir.file("settings.cfg");
    dir.write("settings.cfg", "[Settings]\nhearts=2\n");
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Held until the process is killed, since pause() waits for a signal. The parent therefore
        // never gets the lock by a normal release.
        const engine::FolderLock lock(path);
        ::pause();
        ::_exit(0);
    }
    // The child has the lock once this process cannot take it at once.
    for (int i = 0; i < 500 && engine::FolderLock(path, 0).locked(); ++i) ::usleep(2000);
    // Capturing starts after the zero-wait attempts, so the text read later belongs to the bounded
    // wait alone.
    testing::internal::CaptureStderr();
    // A steady clock, so a change of the system time cannot alter the measured wait.
    const auto start = std::chrono::steady_clock::now();
    // The lock lives only inside this call, so whatever it reports is complete before the time and
    // the output are read.
    const bool written = [&] {
        const engine::FolderLock lock(path, 1.5);
        return lock.locked();
    }();
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string said = testing::internal::GetCapturedStderr();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_FALSE(written);
    // Slightly under the bound of 1.5 s, to leave room for timer granularity while still telling a
    // real wait from an immediate refusal.
    EXPECT_GE(waited, 1.4);
    EXPECT_NE(said.find("waiting for the data folder"), std::string::npos) << said;
    EXPECT_NE(said.find("giving up on settings.cfg"), std::string::npos) << said;
    EXPECT_EQ(dir.read("settings.cfg"), "[Settings]\nhearts=2\n");
    // The child has been killed and waited for, so a lock that ends with its owner is free, and an
    // attempt with no waiting gets it.
    EXPECT_TRUE(engine::FolderLock(path, 0).locked()) << "the holder's death frees it";
}

// Temporaries a killed write left are removed when nothing else can be
// writing; files of other names, and ours that are not temporaries, stay.
TEST(AtomicWriteTest, StaleTemporariesOfOurFilesAreRemoved) {
    TempDir dir;
    // Only the first two are a listed name followed by ".tmp-" and six characters. The others each
    // break one part of that: a name not in the list, no suffix, five characters, another suffix.
    for (const char* name : {"settings.cfg.tmp-a1B2c3", "history.json.tmp-ZZZZZZ", "settings.cfg",
                             "notes.txt.tmp-a1B2c3", "settings.cfg.tmp-short", "settings.cfg.bad"})
        dir.write(name, "x");
    EXPECT_EQ(
        engine::AtomicFile::remove_stale_temporaries(dir.path(), {"settings.cfg", "history.json"}),
        2);
    // The count above and this list check both sides: the two matches are gone, and nothing else
    // was removed with them.
    EXPECT_EQ(folder_names(dir), (Keys{"notes.txt.tmp-a1B2c3", "settings.cfg", "settings.cfg.bad",
                                       "settings.cfg.tmp-short"}));
}

}  // namespace
