#pragma once

#include <array>

#include "engine/core/Node2D.h"
#include "game/TakesGameContext.h"

namespace game {

class MarbleTag;

// Small code tags over the race's leaders, the marbles on the course nearest
// a finishing area, while the view is zoomed in (the follow camera, slow
// motion's close-up): at the course's zoom they would crowd it. The followed
// marble has its own tag and is left out. Looks again every few steps; drawing
// only, nothing of the race reads it. A child of App.
class LeaderTags : public engine::Node2D, public TakesGameContext {
public:
    static constexpr std::size_t kLeaders = 3;
    // Zoom from which the view counts as zoomed in.
    static constexpr float kZoomedIn = 1.4f;
    // Steps between two looks at the field.
    static constexpr int kEverySteps = 10;

    explicit LeaderTags(std::string name = "LeaderTags");
    std::string_view type_name() const override { return "LeaderTags"; }

    MarbleTag* tag(std::size_t i) const { return tags_.at(i); }
    // Looks at the field now and tags its leaders (or hides the tags).
    void refresh();

    void ready() override;
    void physics_process(double dt) override;

private:
    std::array<MarbleTag*, kLeaders> tags_{};
    int steps_ = 0;
};

}  // namespace game
