/*
 * Keeps one unowned, program-wide pointer to the device services and falls back to a
 * function-local null object while it is unset.
 */
#include "game/DeviceServices.h"

#include "game/NullDeviceServices.h"

namespace game {
namespace {

DeviceServices* installed = nullptr;

}  // namespace

DeviceServices& DeviceServices::get() {
    static NullDeviceServices none;
    return installed ? *installed : none;
}

void DeviceServices::install(DeviceServices* services) {
    installed = services;
}

}  // namespace game
