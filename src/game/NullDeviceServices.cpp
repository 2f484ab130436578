/*
 * Reports the fixed view size of the UI controls as the window size.
 */
#include "game/NullDeviceServices.h"

#include "engine/ui/Control.h"

namespace game {

engine::Vec2 NullDeviceServices::window_size() const {
    return engine::Control::kViewSize;
}

}  // namespace game
