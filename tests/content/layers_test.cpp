// The layer rule: the engine and the game build without SDL, so that every
// rule of the game runs headless. A source of either that includes SDL, or
// one of the platform's backends, fails here by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ContentLayers, EngineAndGameIncludeNeitherSdlNorThePlatform) {
    const std::regex forbidden(R"(^\s*#\s*include\s*[<"](SDL|platform/))");
    int sources = 0;
    for (const char* layer : {"src/engine", "src/game"}) {
        const fs::path root = fs::path(QUANDREL_SOURCE_DIR) / layer;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            ++sources;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (std::regex_search(line, forbidden))
                    ADD_FAILURE() << fs::relative(entry.path(), QUANDREL_SOURCE_DIR).string() << ":"
                                  << n << ": " << line;
        }
    }
    EXPECT_GT(sources, 100);  // the folders were really read
}

}  // namespace
