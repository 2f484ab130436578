#include "engine/resources/PackedScene.h"

#include <exception>
#include <optional>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Entry = PackedScene::Entry;

// Reads an optional string member; false when present with another type.
bool read_string(const Json& j, const char* key, std::string& out) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Turns one file entry into an Entry; nullptr when it is malformed or an
// included scene cannot be loaded.
std::shared_ptr<const Entry> read_entry(const Json& j, const std::string& path,
                                        Resources& resources) {
    if (!j.is_object()) return nullptr;
    auto entry = std::make_shared<Entry>();
    std::string instance;
    std::optional<std::string> name;
    if (const auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return nullptr;
        name = it->get<std::string>();
    }
    if (!read_string(j, "type", entry->type) || !read_string(j, "behaviour", entry->behaviour) ||
        !read_string(j, "instance", instance))
        return nullptr;

    Json props = Json::object();
    if (const auto it = j.find("props"); it != j.end()) {
        if (!it->is_object()) return nullptr;
        props = *it;
    }

    if (!instance.empty()) {
        // The included scene's root, renamed, with these props over its own
        // and these children after its own. Its nodes keep its path.
        const auto included = resources.load_scene(instance);
        if (!included) return nullptr;
        const Entry& base = included->root();
        if (!entry->type.empty() && entry->type != base.type) return nullptr;
        entry->type = base.type;
        if (entry->behaviour.empty()) entry->behaviour = base.behaviour;
        entry->name = name.value_or(base.name);
        entry->props = base.props;
        entry->props.update(props);
        entry->scene_path = base.scene_path;
        entry->children = base.children;
    } else {
        if (entry->type.empty()) return nullptr;
        entry->name = name.value_or(entry->type);
        entry->props = std::move(props);
        entry->scene_path = path;
    }

    if (const auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) return nullptr;
        for (const auto& c : *it) {
            auto child = read_entry(c, path, resources);
            if (!child) return nullptr;
            entry->children.push_back(std::move(child));
        }
    }
    return entry;
}

std::unique_ptr<Node> build(const Entry& e, const NodeRegistry& registry, Resources& resources) {
    auto node = registry.create(e.behaviour.empty() ? std::string_view(e.type)
                                                    : std::string_view(e.behaviour));
    if (!node) return nullptr;
    node->set_name(e.name);
    node->set_scene_path(e.scene_path);
    node->apply_properties(e.props);
    node->load_resources(resources);
    for (const auto& c : e.children) {
        auto child = build(*c, registry, resources);
        if (!child) return nullptr;
        node->add_child(std::move(child));
    }
    return node;
}

}  // namespace

std::shared_ptr<const PackedScene> PackedScene::parse(std::string_view text, std::string path,
                                                      Resources& resources) {
    const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return nullptr;
    const auto root = doc.find("root");
    if (root == doc.end()) return nullptr;
    auto entry = read_entry(*root, path, resources);
    if (!entry) return nullptr;
    return std::make_shared<const PackedScene>(std::move(path), std::move(entry), resources);
}

std::unique_ptr<Node> PackedScene::instantiate() const {
    return instantiate(resources_->registry());
}

std::unique_ptr<Node> PackedScene::instantiate(const NodeRegistry& registry) const {
    try {
        // Nodes load the files their properties name from this scene's store.
        return build(*root_, registry, *resources_);
    } catch (const std::exception&) {
        // A property of the wrong type (nlohmann's type_error and friends).
        return nullptr;
    }
}

}  // namespace engine
