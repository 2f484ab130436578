#pragma once

#include "engine/ui/BoxContainer.h"

namespace engine {

// A BoxContainer stacking its children top to bottom.
class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

}  // namespace engine
