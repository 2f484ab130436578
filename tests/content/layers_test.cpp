// The layer rules: the engine and the game build without SDL, so that every
// rule of the game runs headless, and the platform's backends depend on the
// engine alone, so that they serve any game. A source that includes what its
// layer must not fails here by file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reports every include of `forbidden` (a pattern of the included path's
// start) in the sources under each folder; returns how many sources it read.
int expect_no_include(std::initializer_list<const char*> folders, const std::string& forbidden) {
    const std::regex include(R"(^\s*#\s*include\s*[<"]()" + forbidden + ")");
    int sources = 0;
    for (const char* folder : folders) {
        const fs::path root = fs::path(QUANDREL_SOURCE_DIR) / folder;
        EXPECT_TRUE(fs::is_directory(root)) << root;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            ++sources;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, include))
                    ADD_FAILURE() << fs::relative(entry.path(), QUANDREL_SOURCE_DIR).string() << ":"
                                  << n << ": " << line;
        }
    }
    return sources;
}

TEST(ContentLayers, EngineAndGameIncludeNeitherSdlNorThePlatform) {
    int sources = expect_no_include({"src/engine", "src/game"}, "SDL|platform/|frontend/");
    sources += expect_no_include({"src/engine"}, "game/");
    EXPECT_GT(sources, 100);  // the folders were really read
}

TEST(ContentLayers, ThePlatformIncludesNeitherTheGameNorTheFrontEnd) {
    EXPECT_GT(expect_no_include({"src/platform"}, "game/|frontend/"), 20);
}

}  // namespace
