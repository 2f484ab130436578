#pragma once

#include "engine/ui/Control.h"

namespace game {

// A screen of the screen layer (UiLayer) with steps of its own: the layer asks
// the top screen first when the player steps back, and closes it only when
// the screen did not take the step itself (an inner view, a phase).
class Screen : public engine::Control {
public:
    using engine::Control::Control;

    // The player stepped back while this screen is on top. True when the
    // screen took the step inside itself; false to let the layer close it.
    virtual bool back() { return false; }
    // Escape on a keyboard while this screen is on top: it closes as its own
    // close or cancel button would. False when it has none.
    virtual bool cancel() { return false; }
};

}  // namespace game
