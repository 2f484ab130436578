// Where clips go: the videos folder an XDG user-dirs.dirs file names.
#include <gtest/gtest.h>

#include <string>

#include "platform/VideosFolder.h"

namespace {

TEST(VideosFolder, ReadsTheUserDirsEntryAsTheShellWould) {
    const struct {
        const char* text;
        const char* expected;  // "" for none
    } cases[] = {
        {"XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", "/home/ana/Videos"},
        {"XDG_VIDEOS_DIR=\"$HOME/Vidéos\"\n", "/home/ana/Vidéos"},
        {"# a comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_VIDEOS_DIR=\"/srv/films\"\n",
         "/srv/films"},
        {"XDG_VIDEOS_DIR=\"$HOME/A\"\nXDG_VIDEOS_DIR=\"$HOME/B\"\n", "/home/ana/B"},
        {"#XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", ""},
        // "$HOME/" alone turns the entry off; a relative path is not valid.
        {"XDG_VIDEOS_DIR=\"$HOME/\"\n", ""},
        {"XDG_VIDEOS_DIR=\"Videos\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::VideosFolder::from_user_dirs(c.text, "/home/ana").string(),
                  c.expected)
            << c.text;
    EXPECT_EQ(platform::VideosFolder::from_user_dirs("XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", "")
                  .string(),
              "")
        << "no home folder to expand";
}

}  // namespace
