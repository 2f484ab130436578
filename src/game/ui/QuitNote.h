#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

// The note of the screen layer (UI/P_QuitNote) that says a second press of
// the device back button quits: shown while the global loader's quit timer
// runs after a first press, hidden when it runs out. Its text is the label
// L_Note ("Press back again to quit", translated).
class QuitNote : public engine::Panel {
public:
    explicit QuitNote(std::string name = "P_QuitNote");
    std::string_view type_name() const override { return "QuitNote"; }

    void ready() override;
    void process(double dt) override;

    // Whether the loader waits for a second press.
    bool quit_pending() const;
    engine::Child<engine::Label> l_note_{this, "L_Note"};
};

}  // namespace game
