#pragma once

namespace platform {

// Slice margins of a 9-slice texture, px: left, top, right, bottom.
struct SliceMargins {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SliceMargins&) const = default;
};

}  // namespace platform
