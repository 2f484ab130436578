// The connectivity probe, the advertising service's events, the chest and the
// reward dialog, driven through the real game scene with scripted services.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/DeviceServices.h"
#include "engine/settings/ConfigFile.h"
#include "engine/time/Timer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/Advertising.h"
#include "game/App.h"
#include "game/HttpRequest.h"
#include "game/RaceFlow.h"
#include "game/ServicesConfig.h"
#include "race_fixture.h"
#include "services_fixture.h"

namespace {

using engine::HttpResult;
using services_test::ConsoleCapture;
using services_test::ScriptedAds;
using services_test::ScriptedHttp;

// Device services that count the keyboard being hidden.
struct KeyboardDevice : engine::DeviceServices {
    int keyboard_hidden = 0;
    explicit KeyboardDevice(engine::Services& services) : services_(services) {
        // The service keeps a raw pointer to this object, so the destructor takes it back. Copying
        // is deleted because a copy's destructor would clear the registration while the original
        // is still in use.
        services_.set_device(this);
    }
    ~KeyboardDevice() override { services_.set_device(nullptr); }
    KeyboardDevice(const KeyboardDevice&) = delete;
    KeyboardDevice& operator=(const KeyboardDevice&) = delete;
    void quit() override {}
    void open_url(const std::string&) override {}
    engine::Vec2 window_size() const override { return {1920, 1080}; }
    void hide_virtual_keyboard() override { ++keyboard_hidden; }

private:
    engine::Services& services_;
};

// The game scene with a scripted HTTP client and advertising service.
struct AdsScene {
    // Declared before `g`, so it is destroyed after the scene that holds a pointer to it.
    ScriptedAds ads;
    // Borrowed from the client the factory last handed out. The game owns that client, so the
    // pointer holds only as long as the scene does.
    ScriptedHttp* http = nullptr;
    // Left unstarted so that the constructor can put the scripted services in place before the
    // scene looks for them.
    std::unique_ptr<race_test::GameScene> g =
        std::make_unique<race_test::GameScene>(race_test::GameScene::Unstarted{});
    // Needs `g` to exist already and, being declared later, removes its sink while the services
    // are still there.
    ConsoleCapture console{g->services};
    game::App* app = nullptr;

    AdsScene() {
        g->services.set_ads(&ads);
        g->services.set_http_factory([this] {
            auto client = std::make_unique<ScriptedHttp>();
            http = client.get();
            return client;
        });
        // Start-up sends the first probe through the scripted client. Each test therefore begins
        // with one request under way, which it must answer before another can start.
        g->start(7);
        app = g->app;
    }

    engine::Node* ui(const std::string& path) const { return app->ui()->find(path); }
    // A path that leads to no node counts as not shown, so a false result alone does not prove
    // that the node exists.
    bool shown(const std::string& path) const {
        engine::Node* n = ui(path);
        return n && n->visible();
    }
    bool press(const std::string& path) const {
        auto* b = dynamic_cast<engine::BaseButton*>(ui(path));
        return b && b->press();
    }
    // A tick of Timer_CheckInternet, answered.
    void probe(engine::HttpResult result, int code) {
        // Emitting the signal replaces waiting for the period. The previous request must have been
        // answered, otherwise the check is skipped and the answer below ends the older request
        // instead.
        app->probe().timer()->timeout.emit();
        http->answer(result, code);
    }
    // Dereferences the listener without a check, so it may be used only once the scene has
    // registered one, as it has after start().
    engine::AdListener& events() const { return *ads.listener(); }
};

TEST(ServicesProbe, ConfiguredAddressAndPeriodAndTheFirstProbeAtStart) {
    AdsScene s;
    const auto cfg = game::ServicesConfig::load(s.g->resources());
    ASSERT_FALSE(cfg.probe_url.empty());
    EXPECT_TRUE(cfg.probe_url.starts_with("https://"));
    ASSERT_NE(s.app->probe().timer(), nullptr);
    EXPECT_FALSE(s.app->probe().timer()->is_stopped());
    EXPECT_DOUBLE_EQ(s.app->probe().timer()->wait_time(), cfg.check_internet_period);

    ASSERT_EQ(s.http->urls, std::vector<std::string>{cfg.probe_url});  // sent at start-up
    EXPECT_EQ(s.app->probe().counts().started, 1);
    s.app->probe().check();  // still under way: skipped, not counted
    EXPECT_EQ(s.app->probe().counts().started, 1);
    s.http->answer(engine::HttpResult::Success, 200);
    EXPECT_EQ(s.app->probe().counts().answered, 1);
    // The accepted answer finds the service not initialised, so it asks for that first. No
    // advertisement is loaded yet, which is why the chest stays hidden.
    EXPECT_EQ(s.ads.calls, std::vector<std::string>{"initialize"});
    EXPECT_FALSE(s.shown("TB_Chest"));
}

TEST(ServicesProbe, OnlySuccessWith200BelowTheCountIsActedOn) {
    AdsScene s;
    // Ends the start-up request with a failure, so that the client is idle for the cases and
    // `answered` is still 0.
    s.http->answer(engine::HttpResult::CantConnect, 0);
    struct Case {
        engine::HttpResult result;
        int code;
        int success;  // http_req_success afterwards
    };
    const Case cases[] = {
        {engine::HttpResult::Timeout, 0, 0},
        {engine::HttpResult::Success, 404, 0},
        {engine::HttpResult::TlsError, 0, 0},
        {engine::HttpResult::Success, 200, 1},
    };
    // The start-up probe is already counted. The four cases take `started` from 1 to 5, while
    // `answered` stays 0 until the last case makes it 1.
    int count = 1;
    for (const auto& c : cases) {
        s.probe(c.result, c.code);
        EXPECT_EQ(s.app->probe().counts().started, ++count);
        EXPECT_EQ(s.app->probe().counts().answered, c.success) << count;
    }
    EXPECT_EQ(s.ads.calls, std::vector<std::string>{"initialize"});
    // A request that cannot start is not counted.
    s.http->refuse = true;
    s.app->probe().check();
    // The client returned false, so `started` is still 5, the value `count` reached in the loop.
    EXPECT_EQ(s.app->probe().counts().started, count);
}

TEST(ServicesProbe, WithoutNetworkProbesCountAsStartedOnly) {
    ScriptedAds ads;
    race_test::GameScene g{race_test::GameScene::Unstarted{}};  // the null client: no network
    g.services.set_ads(&ads);
    g.start(7);
    g.tree.step();
    g.app->probe().timer()->timeout.emit();
    g.tree.step();
    // One probe from start-up and one from the emitted timeout make 2. With no accepted answer,
    // nothing is asked of the advertising service and the chest stays hidden.
    EXPECT_EQ(g.app->probe().counts().started, 2);
    EXPECT_EQ(g.app->probe().counts().answered, 0);
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(g.app->ui()->find("TB_Chest")->visible());
}

TEST(ServicesProbe, ContinuedRaceTakesTheSavedCounters) {
    AdsScene s;
    s.app->race() = race_test::saved_race(2, 10, 5);
    s.app->probe().counts().started = 4;
    s.app->probe().counts().answered = 4;
    s.app->autosave();
    // Zeroed after the autosave, so that the 4s seen later can only have come from the file.
    s.app->probe().counts().started = 0;
    s.app->probe().counts().answered = 0;
    s.http->answer(engine::HttpResult::CantConnect, 0);
    s.app->probe().check();  // under way across the continuation
    EXPECT_EQ(s.app->probe().counts().started, 1);

    s.app->race_flow().continue_saved();
    EXPECT_EQ(s.app->probe().counts().started, 4);
    EXPECT_EQ(s.app->probe().counts().answered, 4);
    // An answer counts only while `answered` is below `started`. This request went out as number
    // 1, but after the restore the comparison is 4 against 4, so even a success is dropped.
    s.http->answer(engine::HttpResult::Success, 200);  // not below the restored count
    EXPECT_EQ(s.app->probe().counts().answered, 4);
    EXPECT_TRUE(s.ads.calls.empty());
    // A new probe raises `started` to 5. Now 4 is below 5, so the answer counts and the service is
    // asked to initialise.
    s.probe(engine::HttpResult::Success, 200);
    EXPECT_EQ(s.app->probe().counts().started, 5);
    EXPECT_EQ(s.app->probe().counts().answered, 5);
    EXPECT_EQ(s.ads.calls, std::vector<std::string>{"initialize"});
}

TEST(ServicesChest, ShownAtTheNextProbeAfterLoadingAndNeverOnceARaceStarted) {
    AdsScene s;
    s.http->answer(engine::HttpResult::Success, 200);
    // The completion event makes the game ask for consent and then load an advertisement, in that
    // order.
    s.ads.complete_initialisation();
    EXPECT_EQ(s.ads.calls,
              (std::vector<std::string>{"initialize", "request_user_consent", "load_rewarded_ad"}));
    s.ads.finish_loading();
    EXPECT_FALSE(s.shown("TB_Chest"));  // only at the next load_ads
    s.probe(engine::HttpResult::Success, 200);
    EXPECT_TRUE(s.shown("TB_Chest"));

    ASSERT_TRUE(s.press("TB_Chest"));
    EXPECT_TRUE(s.shown("Rewarded"));
    ASSERT_TRUE(s.press("Rewarded/B_Close"));
    EXPECT_FALSE(s.shown("Rewarded"));
    EXPECT_TRUE(s.shown("TB_Chest"));  // closing without watching keeps it

    s.app->race_flow().launch(race_test::first_codes(*s.app, 3));
    EXPECT_FALSE(s.shown("TB_Chest"));
    // The advertisement is still loaded, so only the started race keeps the chest away, both after
    // a probe and after a direct load_ads().
    s.probe(engine::HttpResult::Success, 200);
    s.app->probe().load_ads();
    EXPECT_FALSE(s.shown("TB_Chest"));
}

TEST(ServicesChest, RewardIsOneHeartSavedAtOnceAndTheDialogKeepsItsRewardView) {
    AdsScene s;
    KeyboardDevice device{s.g->services};
    // The flags are set without sending the events, so the very first accepted answer finds an
    // advertisement ready and shows the chest.
    s.ads.initialised = true;
    s.ads.loaded = true;
    s.http->answer(engine::HttpResult::Success, 200);
    ASSERT_TRUE(s.shown("TB_Chest"));
    ASSERT_TRUE(s.press("TB_Chest"));
    EXPECT_TRUE(s.shown("Rewarded/Info"));
    EXPECT_FALSE(s.shown("Rewarded/Reward"));
    ASSERT_TRUE(s.press("Rewarded/Buttons/B_WatchAd"));
    EXPECT_EQ(s.ads.calls.back(), "show_rewarded_ad");

    const int hearts = s.app->settings().hearts;
    s.events().rewarded_ad_opened();
    // The amount reported by the service is ignored: 10 coins still give one heart.
    s.events().user_earned_reward("coins", 10);
    EXPECT_EQ(s.app->settings().hearts, hearts + 1);
    // Reads the file back to show that the heart was stored by the reward itself, before the
    // advertisement closes and without a save by the player.
    engine::ConfigFile file;
    ASSERT_TRUE(file.load(game::App::settings_path(s.g->resources())));
    EXPECT_EQ(engine::as_int(*file.get_value(engine::ConfigFile::kSettingsSection, "hearts")),
              hearts + 1);
    EXPECT_FALSE(s.shown("TB_Chest"));
    EXPECT_FALSE(s.shown("Rewarded/Info"));
    EXPECT_FALSE(s.shown("Rewarded/Buttons/B_WatchAd"));
    EXPECT_TRUE(s.shown("Rewarded/Reward"));

    s.events().rewarded_ad_closed();
    EXPECT_EQ(s.ads.calls.back(), "load_rewarded_ad");
    // The hiding is deferred, so the count is still 0 inside the event and becomes 1 after the
    // next step.
    EXPECT_EQ(device.keyboard_hidden, 0);  // one frame later
    s.g->tree.step();
    EXPECT_EQ(device.keyboard_hidden, 1);

    // The chest comes back before a reload: the dialog shows the reward view.
    s.probe(engine::HttpResult::Success, 200);
    // The scripted service only records load requests and leaves `loaded` true, so the probe above
    // could show the chest again.
    ASSERT_TRUE(s.press("TB_Chest"));
    EXPECT_FALSE(s.shown("Rewarded/Info"));
    EXPECT_TRUE(s.shown("Rewarded/Reward"));
    EXPECT_EQ(s.console.lines,
              (std::vector<std::string>{"rewarded_ad_opened", "rewarded_ad_closed"}));
}

TEST(ServicesConsole, EveryAdvertisingEventPrintsItsLine) {
    AdsScene s;
    auto& e = s.events();
    e.banner_loaded();
    e.banner_failed_to_load(3);
    e.banner_opened();
    e.banner_clicked();
    e.banner_closed();
    e.banner_recorded_impression();
    e.banner_destroyed();
    e.rewarded_ad_failed_to_load(2);
    e.rewarded_ad_loaded();
    e.rewarded_ad_failed_to_show(17);
    e.rewarded_ad_opened();
    e.rewarded_ad_closed();
    e.initialization_complete(1, "adapter");  // silent
    e.user_earned_reward("coins", 1);         // silent
    EXPECT_EQ(s.console.lines, (std::vector<std::string>{
                                   "banner_loaded",
                                   "banner_failed_to_load, error_code 3",
                                   "banner_opened",
                                   "banner_clicked",
                                   "banner_closed",
                                   "banner_recorded_impression",
                                   "banner_destroyed",
                                   "rewarded_ad_failed_to_load, error_code 2",
                                   "rewarded_ad_loaded",
                                   "rewarded_ad_failed_to_show, error_code 17",
                                   "rewarded_ad_opened",
                                   "rewarded_ad_closed",
                               }));
    // The start-up probe was never answered, so no "initialize" appears. Closing the rewarded
    // advertisement causes the first load; the silent initialisation event adds the consent
    // request and the second load.
    EXPECT_EQ(s.ads.calls, (std::vector<std::string>{"destroy_banner", "load_rewarded_ad",
                                                     "request_user_consent", "load_rewarded_ad"}));
}

}  // namespace
