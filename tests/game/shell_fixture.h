#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "game/DeviceServices.h"

namespace shell_test {

// Device services that record what the game asked for; installed for the
// lifetime of the object.
struct RecordingDevice : game::DeviceServices {
    int quits = 0;
    std::vector<std::string> opened;
    engine::Vec2 window = engine::Control::kViewSize;

    RecordingDevice() { install(this); }
    ~RecordingDevice() override { install(nullptr); }

    void quit() override { ++quits; }
    void open_url(const std::string& url) override { opened.push_back(url); }
    engine::Vec2 window_size() const override { return window; }
};

}  // namespace shell_test
