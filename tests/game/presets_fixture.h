#pragma once

#include "engine/resources/Resources.h"
#include "game/ParticipantPresets.h"

namespace testing_support {

// The packaged participant lists, read once from the source assets.
inline const game::ParticipantPresets& packaged_presets() {
    static const game::ParticipantPresets presets = [] {
        engine::Resources assets;
        assets.set_roots({QUANDREL_ASSETS_DIR});
        return game::ParticipantPresets::load(assets);
    }();
    return presets;
}

}  // namespace testing_support
