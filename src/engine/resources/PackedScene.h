#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "engine/core/NodeRegistry.h"

namespace engine {

class Resources;

// A scene file parsed and checked once, ready to be instantiated any number
// of times. Included scenes ("instance" entries) are resolved when the file
// is loaded, so building a tree reads no files. See docs/scene-format.md.
class PackedScene {
public:
    // One node to build: the file entry with any included scene folded in.
    struct Entry {
        std::string type;
        std::string behaviour;  // empty: build `type`
        std::string name;
        nlohmann::json props;    // an object
        std::string scene_path;  // packaged path of the file the node comes from
        std::vector<std::shared_ptr<const Entry>> children;
    };

    // Parses scene text; `path` is its packaged path. Included scenes load
    // through `resources`. nullptr when the text is not a valid scene, and
    // then `why` (when given) says what is wrong and where.
    static std::shared_ptr<const PackedScene> parse(std::string_view text, std::string path,
                                                    Resources& resources,
                                                    std::string* why = nullptr);

    const std::string& path() const { return path_; }
    // The root node's name, read without building any node.
    const std::string& root_name() const { return root_->name; }
    const Entry& root() const { return *root_; }

    // Builds a new node tree with the classes registered in the store the
    // scene came from. nullptr when a type or behaviour is not registered or
    // a property has the wrong type, and then `why` (when given) names the
    // node and what is wrong with it.
    std::unique_ptr<Node> instantiate(std::string* why = nullptr) const;
    // Same, with the classes of another registry.
    std::unique_ptr<Node> instantiate(const NodeRegistry& registry,
                                      std::string* why = nullptr) const;
    // Same, cast to the root's class; nullptr when the root is not a T.
    template <class T>
    std::unique_ptr<T> instantiate_as() const {
        return cast<T>(instantiate());
    }
    template <class T>
    std::unique_ptr<T> instantiate_as(const NodeRegistry& registry) const {
        return cast<T>(instantiate(registry));
    }

    PackedScene(std::string path, std::shared_ptr<const Entry> root, Resources& resources)
        : path_(std::move(path)), root_(std::move(root)), resources_(&resources) {}

private:
    template <class T>
    static std::unique_ptr<T> cast(std::unique_ptr<Node> node) {
        if (!dynamic_cast<T*>(node.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }

    std::string path_;
    std::shared_ptr<const Entry> root_;
    Resources* resources_;  // the owner: its registry and files build the nodes
};

}  // namespace engine
