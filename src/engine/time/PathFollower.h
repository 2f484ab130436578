#pragma once

#include <string_view>

#include "engine/core/Node2D.h"

namespace engine {

class Path;

// A Node2D that sits on its parent Path at `offset` px along it. With `loop`
// (the default) offsets wrap around the path's length, so a follower keeps
// circling a closed path; without it they clamp to the ends. With `rotate`
// (the default) it turns to face along the path. Its position and rotation
// follow whenever the offset or the path changes.
class PathFollower : public Node2D {
public:
    using Node2D::Node2D;
    std::string_view type_name() const override { return "PathFollower"; }

    // Distance along the path in px.
    float offset() const { return offset_; }
    void set_offset(float offset);
    // The offset as a fraction of the path's length (0 start, 1 end).
    float unit_offset() const;
    void set_unit_offset(float fraction);

    bool loop() const { return loop_; }
    void set_loop(bool loop);
    bool rotates() const { return rotate_; }
    void set_rotates(bool rotate);

    // The parent path, or nullptr when the parent is not a Path.
    Path* path() const;

    // Places the follower again from its parent path (the path calls it when
    // its shape changes; entering the tree does too).
    void refresh();

    void enter_tree() override;
    void apply_properties(const nlohmann::json& props) override;

private:
    void update_transform();

    float offset_ = 0;
    // Set before a parent path exists (scene loading): applied once it does.
    float pending_unit_offset_ = -1;
    bool loop_ = true;
    bool rotate_ = true;
};

}  // namespace engine
