#pragma once

#include <string>

namespace platform {

// The game's data folder in a browser: the browser's IndexedDB mounted at a
// folder of emscripten's file system, so settings and the autosave outlive the
// page. The stored files are read in once before the game starts (ready() says
// when); after that every file written, renamed or removed under the folder is
// stored back at once, and once more when the page is hidden or left.
class PersistentFolder {
public:
    // Mounts the browser's storage at `path` (made if missing) and starts
    // reading the stored files in.
    explicit PersistentFolder(std::string path);

    // True once the stored files are in the folder (also when the browser
    // refused its storage: the game then starts with a folder that forgets).
    bool ready() const;
    // True while a change waits for its store or is being stored.
    bool storing() const;
    // The folder, ending in '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace platform
