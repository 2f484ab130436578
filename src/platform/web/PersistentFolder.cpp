#include "platform/web/PersistentFolder.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// Mounts IDBFS at `path`, reads the stored files in, and from then on stores
// the folder back after every change under it (a file closed after writing, a
// rename, a removal): one store at a time, and one more after it when a change
// came in while it ran.
EM_JS(void, quandrel_storage_mount, (const char* path_ptr), {
    const path = UTF8ToString(path_ptr);
    const storage =
        Module.quandrelStorage = {ready : false, queued : false, busy : false, again : false};
    // A frame's changes (a temporary file written, closed and renamed over the
    // old one) are stored together, as soon as the frame is over.
    const run = () = > {
        storage.queued = false;
        if (storage.busy) {
            storage.again = true;
            return;
        }
        storage.busy = true;
        FS.syncfs(
            false, (error) = > {
                if (error) console.warn("quandrel: storing the data folder failed: " + error);
                storage.busy = false;
                if (storage.again) {
                    storage.again = false;
                    run();
                }
            });
    };
    const store = () = > {
        if (!storage.ready || storage.queued) return;
        storage.queued = true;
        setTimeout(run, 0);
    };
    const inside = (p) = > p == path || p.startsWith(path + "/");
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        console.warn("quandrel: no browser storage for " + path + ": " + error);
        storage.ready = true;
        return;
    }
    // Every way a file under the folder changes ends in one of these calls.
    const watch = (name, touches) = > {
        const call = FS[name];
        FS[name] = function() {
            const changes = touches.apply(null, arguments);
            const result = call.apply(FS, arguments);
            if (changes) store();
            return result;
        };
    };
    watch("close", (stream) = > stream.path && inside(stream.path) && (stream.flags & 3) != 0);
    watch("rename", (from, to) = > inside(from) || inside(to));
    watch("unlink", inside);
    watch("rmdir", inside);
    // Leaving cannot wait for the frame to end.
    addEventListener("pagehide", () = > storage.ready && run());
    document.addEventListener(
        "visibilitychange", () = > {
            if (document.visibilityState == "hidden" && storage.ready) run();
        });
    FS.syncfs(
        true, (error) = > {
            if (error) console.warn("quandrel: reading the stored data folder failed: " + error);
            storage.ready = true;
        });
});

EM_JS(int, quandrel_storage_ready, (),
      { return Module.quandrelStorage && Module.quandrelStorage.ready ? 1 : 0; });

namespace platform {

PersistentFolder::PersistentFolder(std::string path) : path_(std::move(path)) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    quandrel_storage_mount(path_.c_str());
    path_ += '/';
}

bool PersistentFolder::ready() const {
    return quandrel_storage_ready() != 0;
}

}  // namespace platform
