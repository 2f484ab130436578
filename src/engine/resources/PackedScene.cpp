/*
 * Turns scene JSON into a tree of immutable entries, and those entries into nodes. Parsing
 * recurses through the children and calls back into Resources::load_scene for an included scene,
 * whose root entry is folded into the one that includes it. Building later walks the finished
 * entries, creating, configuring and attaching nodes. A failure travels up the recursion as a null
 * result, with its text in an optional string that keeps the first message written to it.
 */
#include "engine/resources/PackedScene.h"

#include <exception>
#include <optional>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Entry = PackedScene::Entry;

// What went wrong while reading or building a scene, said once.
void fail(std::string* why, std::string text) {
    // The innermost failure reports first, so a text already present is kept as the most specific
    // cause. A caller that reuses its string must empty it, or the old message stays.
    if (why && why->empty()) *why = std::move(text);
}

// A node as a message names it: its name where it has one, else its place.
std::string described(const Json& j, const std::string& path) {
    const auto name = j.is_object() ? j.find("name") : j.end();
    if (j.is_object() && name != j.end() && name->is_string())
        return "node \"" + name->get<std::string>() + "\" of " + path;
    return "a node of " + path;
}

// Reads an optional string member; false when present with another type.
bool read_string(const Json& j, const char* key, std::string& out) {
    const auto it = j.find(key);
    // Absence is not an error: out keeps its initial value, which read_entry takes as not given
    // when it is empty.
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Turns one file entry into an Entry; nullptr when it is malformed or an
// included scene cannot be loaded.
std::shared_ptr<const Entry> read_entry(const Json& j, const std::string& path,
                                        Resources& resources, std::string* why) {
    if (!j.is_object()) {
        fail(why, "a node of " + path + " is not an object");
        return nullptr;
    }
    auto entry = std::make_shared<Entry>();
    std::string instance;
    // Optional, so that an absent name can fall back to the included root's name or to the type,
    // while an explicitly empty one is kept.
    std::optional<std::string> name;
    if (const auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) {
            fail(why, "a node of " + path + " has a name that is not a string");
            return nullptr;
        }
        name = it->get<std::string>();
    }
    if (!read_string(j, "type", entry->type) || !read_string(j, "behaviour", entry->behaviour) ||
        !read_string(j, "instance", instance)) {
        fail(why, described(j, path) + ": \"type\", \"behaviour\" and \"instance\" are strings");
        return nullptr;
    }

    Json props = Json::object();
    if (const auto it = j.find("props"); it != j.end()) {
        if (!it->is_object()) {
            fail(why, described(j, path) + ": \"props\" is not an object");
            return nullptr;
        }
        props = *it;
    }

    if (!instance.empty()) {
        // The included scene's root, renamed, with these props over its own
        // and these children after its own. Its nodes keep its path.
        std::string included_why;
        // The included scene reports into its own string. Passing why itself would fill it with
        // the nested message, and the fuller message below, which also names this node, would then
        // be dropped.
        const auto included = resources.load_scene(instance, &included_why);
        if (!included) {
            fail(why, described(j, path) + " includes " + instance +
                          ", which cannot be loaded: " + included_why);
            return nullptr;
        }
        const Entry& base = included->root();
        // Beside an instance, a type is a check and not an override: it may be left out, but when
        // given it must equal the included root's type.
        if (!entry->type.empty() && entry->type != base.type) {
            fail(why, described(j, path) + " is a " + entry->type + " but includes " + instance +
                          ", whose root is a " + base.type);
            return nullptr;
        }
        entry->type = base.type;
        if (entry->behaviour.empty()) entry->behaviour = base.behaviour;
        entry->name = name.value_or(base.name);
        entry->props = base.props;
        // Merges top-level keys only: {"a": 1, "b": 2} updated with {"b": 3} gives {"a": 1, "b":
        // 3}, and a nested object is replaced whole. A null is stored as a value, so it still
        // reaches apply_properties, where a Sprite uses it to clear a texture or region.
        entry->props.update(props);
        entry->scene_path = base.scene_path;
        // Copies the list of pointers, not the entries. The children stay shared with the included
        // scene, and appending to this list below does not alter that scene's own.
        entry->children = base.children;
    } else {
        if (entry->type.empty()) {
            fail(why, described(j, path) + " has neither a type nor an included scene");
            return nullptr;
        }
        entry->name = name.value_or(entry->type);
        entry->props = std::move(props);
        entry->scene_path = path;
    }

    if (const auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            fail(why, described(j, path) + ": \"children\" is not a list");
            return nullptr;
        }
        for (const auto& c : *it) {
            auto child = read_entry(c, path, resources, why);
            if (!child) return nullptr;
            entry->children.push_back(std::move(child));
        }
    }
    return entry;
}

// A behaviour, when set, names the class to create in place of the type. Each parent is configured
// before its children are built, and a failure at any depth discards the partial tree through its
// unique_ptr.
std::unique_ptr<Node> build(const Entry& e, const NodeRegistry& registry, Resources& resources,
                            std::string* why) {
    const std::string_view cls =
        e.behaviour.empty() ? std::string_view(e.type) : std::string_view(e.behaviour);
    auto node = registry.create(cls);
    const std::string where = "node \"" + e.name + "\" of " + e.scene_path;
    if (!node) {
        fail(why, where + ": no class \"" + std::string(cls) + "\" is registered");
        return nullptr;
    }
    node->set_name(e.name);
    node->set_scene_path(e.scene_path);
    try {
        // The order matters: applying properties may merely note which file is wanted, as Sprite
        // does with its pending texture path, and load_resources then acts on that note.
        node->apply_properties(e.props);
        node->load_resources(resources);
    } catch (const std::exception& error) {
        // A property of the wrong type (nlohmann's type_error and friends).
        fail(why, where + ": a property has the wrong type (" + error.what() + ")");
        return nullptr;
    }
    for (const auto& c : e.children) {
        auto child = build(*c, registry, resources, why);
        if (!child) return nullptr;
        node->add_child(std::move(child));
    }
    return node;
}

}  // namespace

std::shared_ptr<const PackedScene> PackedScene::parse(std::string_view text, std::string path,
                                                      Resources& resources, std::string* why) {
    // With exceptions off, malformed text gives a discarded value, which the next check rejects
    // along with arrays and plain values.
    const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        fail(why, path + " is not a JSON object");
        return nullptr;
    }
    const auto root = doc.find("root");
    if (root == doc.end()) {
        fail(why, path + " has no \"root\"");
        return nullptr;
    }
    auto entry = read_entry(*root, path, resources, why);
    if (!entry) return nullptr;
    // The path is moved only now because read_entry needed it for messages and scene paths. The
    // scene keeps a plain pointer to resources, so that store must outlive any use of
    // instantiate().
    return std::make_shared<const PackedScene>(std::move(path), std::move(entry), resources);
}

std::unique_ptr<Node> PackedScene::instantiate(std::string* why) const {
    return instantiate(resources_->registry(), why);
}

// The given registry serves the whole tree, including nodes folded in from included scenes; files
// still come from the scene's own store.
std::unique_ptr<Node> PackedScene::instantiate(const NodeRegistry& registry,
                                               std::string* why) const {
    // Nodes load the files their properties name from this scene's store.
    return build(*root_, registry, *resources_, why);
}

}  // namespace engine
