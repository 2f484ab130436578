#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/DeviceServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Control.h"

namespace shell_test {

// Device services that record what the game asked for; the device of
// `services` for the lifetime of the object.
struct RecordingDevice : engine::DeviceServices {
    int quits = 0;
    std::vector<std::string> opened;
    engine::Vec2 window = engine::Control::kViewSize;

    explicit RecordingDevice(engine::Services& services) : services_(services) {
        services_.set_device(this);
    }
    ~RecordingDevice() override { services_.set_device(nullptr); }
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    void quit() override { ++quits; }
    void open_url(const std::string& url) override { opened.push_back(url); }
    engine::Vec2 window_size() const override { return window; }

private:
    engine::Services& services_;
};

}  // namespace shell_test
