/*
 * Mounts the browser's storage at a folder and asks the browser side whether loading or storing is
 * still under way.
 */
#include "platform/web/PersistentFolder.h"

#include <emscripten/emscripten.h>

// The browser side, in library.js.
extern "C" {
void quandrel_storage_mount(const char* path);
int quandrel_storage_ready();
int quandrel_storage_pending();
}

namespace platform {

PersistentFolder::PersistentFolder(std::string path) : path_(std::move(path)) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    // Mounted without the closing slash, which path() needs: "/data//" is mounted as "/data" and
    // kept as "/data/".
    quandrel_storage_mount(path_.c_str());
    path_ += '/';
}

bool PersistentFolder::ready() const {
    return quandrel_storage_ready() != 0;
}

bool PersistentFolder::storing() const {
    return quandrel_storage_pending() != 0;
}

}  // namespace platform
