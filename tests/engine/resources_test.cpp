/*
 * Checks how resource paths are cleaned and looked up in an ordered list of root folders, and how
 * textures loaded through them are shared and released. The tests write small files into two
 * temporary roots and ask for them by relative path. Lookups go through the same path rules, so a
 * path that tries to leave the roots must fail for text, folders, textures and scenes alike.
 * Texture files need no more than a PNG header here, since the tests look at size, identity and
 * lifetime, not pixels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources_fixture.h"

namespace {

using engine::Resources;
using engine::Texture;
using testing_support::TempDir;

// The first 24 bytes of a PNG file of the given size (signature + IHDR start).
std::string png_header(std::uint32_t w, std::uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    s += std::string("\0\0\0\x0d", 4);
    s += "IHDR";
    // PNG stores numbers with the highest byte first: 256 becomes 00 00 01 00. The width starts at
    // byte 16 and the height at byte 20.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s + std::string("\x08\x06\0\0\0", 5);
}

TEST(ResourcesPaths, NormalizeAcceptsPackagedPathsAndRefusesEscapes) {
    struct Case {
        const char* in;
        std::optional<std::string> out;
    };
    // An empty result names the root itself, while nullopt means refused. A ".." part is refused
    // wherever it stands, even in "scenes/..", which would end at the root.
    const Case cases[] = {
        {"scenes/countries/FRA.scene", "scenes/countries/FRA.scene"},
        {"scenes//countries/./FRA.scene", "scenes/countries/FRA.scene"},
        {"scenes/countries/", "scenes/countries"},
        {"", ""},
        {".", ""},
        {"a..b/c", "a..b/c"},  // dots inside a name are fine
        {"../secret.txt", std::nullopt},
        {"scenes/../../secret.txt", std::nullopt},
        {"scenes/..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"scenes\\..\\secret.txt", std::nullopt},
        {"C:/Windows/win.ini", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::normalize(c.in), c.out) << c.in;
    // The explicit length carries the zero byte along; as a C string this would be the valid path
    // "a".
    EXPECT_EQ(Resources::normalize(std::string_view("a\0b", 3)), std::nullopt);
}

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { res.set_roots({first.path(), second.path()}); }
    // Declared before `res`, so the folders exist before it and are removed after it is destroyed.
    TempDir first, second;
    Resources res;
};

TEST_F(ResourcesTest, ListDirSortsByBytesSkipsHiddenAndMergesRoots) {
    // Upper case before lower case, a UTF-8 "Å" after "Z", "10" before "9".
    for (const char* name : {"zeta.scene", "Zulu.scene", "\xC3\x85land.scene", "alpha.scene",
                             "9/track.scene", "10/track.scene", ".hidden", ".git/config"})
        first.write(std::string("scenes/") + name, "");
    second.write("scenes/fonts.txt", "");
    second.write("scenes/alpha.scene", "second copy");  // same entry in both roots

    // Bytes compare as unsigned: 0xC3 comes after "z" (0x7A), where a signed comparison would put
    // it first.
    const std::vector<std::string> expected = {
        "10", "9", "Zulu.scene", "alpha.scene", "fonts.txt", "zeta.scene", "\xC3\x85land.scene"};
    EXPECT_EQ(res.list_dir("scenes"), expected);
    EXPECT_EQ(res.list_dir("scenes/"), expected);
    EXPECT_EQ(res.list_dir("scenes/10"), std::vector<std::string>{"track.scene"});
    EXPECT_TRUE(res.list_dir("missing").empty());
    EXPECT_TRUE(res.list_dir("scenes/alpha.scene").empty());  // a file, not a folder
}

TEST_F(ResourcesTest, FirstRootThatHasTheFileWins) {
    first.write("a.txt", "first");
    second.write("a.txt", "second");
    second.write("fonts/ui.ttf", "font");

    EXPECT_EQ(res.read_text("a.txt"), "first");
    EXPECT_EQ(res.read_text("fonts/ui.ttf"), "font");
    EXPECT_EQ(res.absolute("a.txt"), first.file("a.txt"));
    EXPECT_EQ(res.absolute("fonts/ui.ttf"), second.file("fonts/ui.ttf"));
    EXPECT_TRUE(res.exists("fonts"));
    EXPECT_TRUE(res.is_dir("fonts"));
    EXPECT_FALSE(res.exists("b.txt"));
    EXPECT_EQ(res.read_text("b.txt"), std::nullopt);
    EXPECT_EQ(res.read_text("fonts"), std::nullopt);  // folders have no text
    EXPECT_EQ(res.absolute("b.txt"), "");
    EXPECT_EQ(res.read_bytes("a.txt", 3), "fir");
}

TEST_F(ResourcesTest, PathsLeavingTheRootsReachNothing) {
    // A real file next to the roots, reachable with "..": must stay unreachable.
    TempDir outside;
    outside.write("secret.txt", "secret");
    const std::string escape = "../" + outside.path().filename().string() + "/secret.txt";
    // Proves that the file system itself would follow this path, so the failures below come from
    // the path rules and not from a missing file.
    ASSERT_TRUE(std::filesystem::exists(first.path() / escape));

    EXPECT_FALSE(res.exists(escape));
    EXPECT_EQ(res.read_text(escape), std::nullopt);
    EXPECT_EQ(res.absolute(escape), "");
    EXPECT_TRUE(res.list_dir("../" + outside.path().filename().string()).empty());
    EXPECT_EQ(res.read_text(outside.file("secret.txt")), std::nullopt);  // absolute
    EXPECT_EQ(res.textures().load(escape), nullptr);
    EXPECT_EQ(res.load_scene(escape), nullptr);

    res.set_user_dir(first.path());
    // The file was never written: a user path is given for files yet to be created.
    EXPECT_EQ(res.user_path("settings.cfg"), first.file("settings.cfg"));
    EXPECT_EQ(res.user_path("../settings.cfg"), "");
    EXPECT_EQ(res.user_path(""), "");
}

TEST(TextureHeader, PngSizeReadsIhdrAndRejectsOtherBytes) {
    const auto size = Texture::png_size(png_header(256, 128));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 256);
    EXPECT_EQ(size->height, 128);

    // Twenty bytes still hold the width but end just before the height.
    EXPECT_FALSE(Texture::png_size(png_header(256, 128).substr(0, 20)));  // truncated
    EXPECT_FALSE(Texture::png_size("GIF89a" + std::string(30, '\0')));
    EXPECT_FALSE(Texture::png_size(png_header(0, 10)));
    // One more than the largest size PNG allows, 2^31 - 1; it would turn negative in a signed
    // 32-bit int.
    EXPECT_FALSE(Texture::png_size(png_header(0x80000000u, 10)));
}

TEST_F(ResourcesTest, TextureCacheSharesOneTexturePerPath) {
    first.write("textures/flags/FRA.png", png_header(64, 40) + "pixels...");
    first.write("textures/broken.png", "not a png");

    auto a = res.textures().load("textures/flags/FRA.png");
    // Another spelling that normalizes to the same path, so it must find the same entry and not
    // add a second.
    auto b = res.textures().load("textures//flags/./FRA.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->path(), "textures/flags/FRA.png");
    EXPECT_EQ(a->width(), 64);
    EXPECT_EQ(a->height(), 40);
    EXPECT_EQ(res.textures().size(), 1u);
    EXPECT_EQ(res.textures().load("textures/broken.png"), nullptr);
    EXPECT_EQ(res.textures().load("textures/missing.png"), nullptr);

    b.reset();
    res.textures().prune();  // still held by `a`
    EXPECT_EQ(res.textures().find("textures/flags/FRA.png"), a);
    // Now the cache holds the last reference, so the next prune drops the entry.
    a.reset();
    res.textures().prune();
    EXPECT_EQ(res.textures().size(), 0u);
}

// Global because the release callback is a plain function that gets nothing but the backend
// pointer.
int g_released = 0;
void count_release(void* backend) {
    ++g_released;
    *static_cast<int*>(backend) = -1;
}

TEST_F(ResourcesTest, BackendObjectsAreReleasedOnce) {
    first.write("t.png", png_header(2, 2));
    // Declared outside the block below because `clear()` still releases `upload1` after `tex` is
    // gone, and the callback writes to it.
    int upload1 = 1, upload2 = 2;
    g_released = 0;
    {
        auto tex = res.textures().load("t.png");
        ASSERT_NE(tex, nullptr);
        tex->set_backend(&upload1, count_release);
        tex->set_backend(&upload2, count_release);  // replacing releases the old one
        EXPECT_EQ(upload1, -1);
        EXPECT_EQ(g_released, 1);
        res.textures().release_backends();  // renderer shutting down
        EXPECT_EQ(tex->backend(), nullptr);
        EXPECT_EQ(g_released, 2);
        // The cache keeps the texture alive past this block, so the third release waits for
        // `clear()`. `upload1` is already -1, which leaves the count to show it.
        tex->set_backend(&upload1, count_release);
    }
    res.textures().clear();  // last owner gone: released with the texture
    EXPECT_EQ(g_released, 3);
}

}  // namespace
