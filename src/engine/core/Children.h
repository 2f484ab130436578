#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ChildSlot.h"
#include "engine/core/Children.h"

namespace engine {

// A run of declared children of one class, written once as a member, for
// numbered nodes a class walks in order ("Teleports/1" ... "Teleports/6"):
//
//   engine::Children<engine::Area> teleports_{this, course::track_3::Teleports_n};
//
// Each is checked and reported like a Child and bound just before ready();
// a missing one holds nullptr in its place, so indices keep their meaning.
// T must be complete where the owner's constructor is defined.
template <class T>
class Children : public ChildSlot {
public:
    // `paths`: any range of strings (a generated array of paths, numbered()).
    template <class Paths>
    Children(Node* owner, const Paths& paths)
        : ChildSlot(owner, declarations_of(paths), &Children::bind_found),
          nodes_(declarations().size(), nullptr) {}

    std::size_t size() const { return nodes_.size(); }
    T* operator[](std::size_t index) const { return nodes_[index]; }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }
    const std::string& path(std::size_t index) const { return declarations()[index].path; }

private:
    template <class Paths>
    static ChildDeclarations declarations_of(const Paths& paths) {
        ChildDeclarations out;
        for (const auto& p : paths) out.push_back(Node::child<T>(std::string(p)));
        return out;
    }
    static void bind_found(ChildSlot& slot, std::size_t index, Node* found) {
        static_cast<Children&>(slot).nodes_[index] = dynamic_cast<T*>(found);
    }
    std::vector<T*> nodes_;
};

// "prefix" + first + suffix ... "prefix" + last + suffix: the paths of numbered nodes.
std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = {});

}  // namespace engine
