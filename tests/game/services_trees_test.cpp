// Two games in one process, each on the services its front end handed over:
// what one is given (a device locale, a sound device) never reaches the other.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/services/NullAudioBackend.h"
#include "game/App.h"
#include "race_fixture.h"

namespace {

TEST(ServicesTrees, TwoGameScenesKeepTheirOwnServices) {
    race_test::Content content;
    engine::Services english;
    english.set_fixed_seed(4);
    content.services.set_fixed_seed(3);
    content.services.set_device_locale("de");
    audio_test::RecordingAudio device{content.services};

    // The English game starts first, after the other's choices were made.
    engine::SceneTree first(english);
    first.set_current_scene(game::App::instantiate_scene(content.resources()));
    engine::SceneTree second(content.services);
    second.set_current_scene(game::App::instantiate_scene(content.resources()));

    auto* a = dynamic_cast<game::App*>(first.current_scene());
    auto* b = dynamic_cast<game::App*>(second.current_scene());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->localisation().locale(), "en");
    EXPECT_EQ(b->localisation().locale(), "de");
    EXPECT_TRUE(device.audio->bus_volume_db.contains("Music")) << "the second game's device";
    const auto& silent = dynamic_cast<engine::NullAudioBackend&>(english.audio());
    EXPECT_TRUE(silent.bus_volume_db.contains(engine::AudioBus::Music)) << "the first game kept its own";
}

}  // namespace
