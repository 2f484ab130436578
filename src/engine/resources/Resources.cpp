/*
 * Resolves packaged paths against an ordered list of root folders and caches the scenes and
 * textures loaded from them. Lookups first normalize the path, which both refuses unsuitable ones
 * and gives the cache key, and then search the roots in order. Scene loading and
 * PackedScene::parse call each other for included scenes, while a set of paths in progress stops
 * cycles. Changing the roots empties both caches, since the same path may then lead to another
 * file.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <system_error>

#include "engine/resources/PackedScene.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources() : textures_(*this) {}
Resources::~Resources() = default;

// Scenes and textures already handed out stay alive through their shared pointers; the caches
// merely forget them, so later loads look in the new roots.
void Resources::set_roots(std::vector<fs::path> roots) {
    roots_ = std::move(roots);
    scenes_.clear();
    textures_.clear();
}

void Resources::add_root(fs::path root) {
    roots_.push_back(std::move(root));
    scenes_.clear();
    textures_.clear();
}

std::optional<std::string> Resources::normalize(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::nullopt;
    // The explicit length of 3 keeps the NUL byte in the set of refused characters; without it the
    // set would end after the colon.
    if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        return std::nullopt;
    std::string out;
    // For "a//b/./c/" the steps are "a", "", "b", "." and "c"; the empty one and the point are
    // skipped, leaving "a/b/c". A ".." is refused even where it would stay inside, as in "a/../b".
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += step;
    }
    return out;
}

std::optional<fs::path> Resources::locate(const std::string& normalized) const {
    for (const auto& root : roots_) {
        fs::path p = normalized.empty() ? root : root / normalized;
        std::error_code ec;
        // With an error code passed, a file system error reads as not found instead of throwing,
        // and the search moves to the next root.
        if (fs::exists(p, ec)) return p;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::list_dir(std::string_view path) const {
    const auto normalized = normalize(path);
    if (!normalized) return {};
    // The set both sorts and merges, so a name present in two roots is listed once.
    std::set<std::string> names;  // std::string orders by unsigned bytes
    for (const auto& root : roots_) {
        const fs::path folder = normalized->empty() ? root : root / *normalized;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        fs::directory_iterator it(folder, ec), end;
        // An error while opening or stepping ends the listing of this root only; names gathered so
        // far are kept.
        for (; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (name.empty() || name.front() == '.') continue;
            names.insert(std::move(name));
        }
    }
    return {names.begin(), names.end()};
}

bool Resources::exists(std::string_view path) const {
    const auto normalized = normalize(path);
    return normalized && locate(*normalized).has_value();
}

bool Resources::is_dir(std::string_view path) const {
    const auto normalized = normalize(path);
    if (!normalized) return false;
    const auto p = locate(*normalized);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

std::optional<std::string> Resources::read_bytes(std::string_view path,
                                                 std::size_t max_bytes) const {
    const auto normalized = normalize(path);
    if (!normalized) return std::nullopt;
    const auto p = locate(*normalized);
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data;
    char buffer[16384];
    while (data.size() < max_bytes && in) {
        // Never asks for more than is still allowed: with max_bytes at 24 the first read requests
        // 24 bytes, not 16384, and the loop then ends.
        const std::size_t want = std::min(sizeof buffer, max_bytes - data.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file sets the eof and fail bits but not bad, so a short final read
    // still counts as success, with gcount() giving its true length.
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<std::string> Resources::read_text(std::string_view path) const {
    return read_bytes(path);
}

std::string Resources::absolute(std::string_view path) const {
    const auto normalized = normalize(path);
    if (!normalized) return {};
    const auto p = locate(*normalized);
    if (!p) return {};
    std::error_code ec;
    const fs::path abs = fs::absolute(*p, ec);
    return ec ? p->string() : abs.lexically_normal().string();
}

std::shared_ptr<const PackedScene> Resources::load_scene(std::string_view path, std::string* why) {
    const auto normalized = normalize(path);
    const auto fail = [why](std::string text) {
        if (why && why->empty()) *why = std::move(text);
        return nullptr;
    };
    if (!normalized) return fail(std::string(path).append(" is not a packaged path"));
    if (auto it = scenes_.find(*normalized); it != scenes_.end()) return it->second;
    // A scene that includes itself, directly or not, cannot be built.
    if (loading_.count(*normalized)) return fail(*normalized + " includes itself");
    const auto text = read_text(*normalized);
    if (!text) return fail(*normalized + " is not in the game's content");
    // The mark has to be in place before parsing: if A includes B and B includes A, the inner
    // request finds A still marked and fails. It is removed after a failed parse too, and failures
    // are not cached, so a later call reads the file again.
    loading_.insert(*normalized);
    auto scene = PackedScene::parse(*text, *normalized, *this, why);
    loading_.erase(*normalized);
    if (scene) scenes_.emplace(*normalized, scene);
    return scene;
}

std::unique_ptr<Node> Resources::instantiate(std::string_view path, std::string* why) {
    const auto scene = load_scene(path, why);
    return scene ? scene->instantiate(why) : nullptr;
}

std::string Resources::user_path(std::string_view name) const {
    const auto normalized = normalize(name);
    // A name such as "." normalizes to nothing and would denote the folder itself, so it is
    // refused. The file need not exist.
    if (!normalized || normalized->empty() || user_dir_.empty()) return {};
    return (user_dir_ / *normalized).string();
}

}  // namespace engine
