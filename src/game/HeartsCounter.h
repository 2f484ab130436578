#pragma once

namespace game {

// A screen that shows App.hearts in a counter of its own (the shop): told
// to refresh it when hearts are earned elsewhere.
class HeartsCounter {
public:
    virtual ~HeartsCounter() = default;
    virtual void update_hearts_label() = 0;
};

}  // namespace game
