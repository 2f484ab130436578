/*
 * Times a second press against the one that armed it.
 */
#include "platform/DoubleBackQuit.h"

namespace platform {

bool DoubleBackQuit::press(double now) {
    if (armed(now)) return true;
    armed_ = true;
    armed_at_ = now;
    return false;
}

}  // namespace platform
