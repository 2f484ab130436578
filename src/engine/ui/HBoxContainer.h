#pragma once

#include "engine/ui/BoxContainer.h"

namespace engine {

// A BoxContainer placing its children left to right.
class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

}  // namespace engine
