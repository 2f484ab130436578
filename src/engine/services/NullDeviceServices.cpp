/*
 * Gives the interface layout's view size as the window size.
 */
#include "engine/services/NullDeviceServices.h"

#include "engine/ui/Control.h"

namespace engine {

Vec2 NullDeviceServices::window_size() const {
    return Control::kViewSize;
}

}  // namespace engine
