/*
 * Measures and places child controls along one axis. Both passes walk the same filtered children
 * and take their sizes from the same helper, so the space asked for agrees with the space laid
 * out. Placement relies on the children having been laid out first, because it reads their sizes,
 * and it may then enlarge the container itself.
 */
#include "engine/ui/BoxContainer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class Fn>
void for_each_laid_out(const Control& parent, Fn fn) {
    for (const auto& c : parent.children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->visible() && !ctl->top_level())
            fn(*ctl);
}

Vec2 extent(const Control& c) {
    const Vec2 s = c.size(), m = c.combined_minimum_size();
    return {std::max(s.x, m.x), std::max(s.y, m.y)};
}

}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Control(std::move(name)), vertical_(vertical) {
    set_mouse_filter(MouseFilter::Pass);
}

Vec2 BoxContainer::minimum_size() const {
    float along = 0, across = 0;
    int n = 0;
    for_each_laid_out(*this, [&](const Control& c) {
        const Vec2 e = extent(c);
        along += vertical_ ? e.y : e.x;
        across = std::max(across, vertical_ ? e.x : e.y);
        ++n;
    });
    // Gaps lie between children: three of 10 px with separation 4 need 30 + 2 * 4 = 38.
    if (n > 1) along += separation_ * static_cast<float>(n - 1);
    return vertical_ ? Vec2{across, along} : Vec2{along, across};
}

void BoxContainer::layout_children() {
    float at = 0;
    for_each_laid_out(*this, [&](Control& c) {
        const Vec2 e = extent(c);
        c.set_rect({vertical_ ? Vec2{0, at} : Vec2{at, 0}, e});
        at += (vertical_ ? e.y : e.x) + separation_;
    });
    const Vec2 need = minimum_size(), s = size();
    // Each axis grows on its own and does not shrink back when children leave.
    if (need.x > s.x || need.y > s.y) set_size({std::max(s.x, need.x), std::max(s.y, need.y)});
}

void BoxContainer::apply_properties(const nlohmann::json& props) {
    Control::apply_properties(props);
    if (auto it = props.find("separation"); it != props.end()) separation_ = it->get<float>();
}

}  // namespace engine
