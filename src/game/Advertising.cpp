#include "game/Advertising.h"

#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/Console.h"
#include "game/DeviceServices.h"
#include "game/HeartsCounter.h"
#include "game/ui/Rewarded.h"

namespace game {

Advertising::Advertising(std::string name) : engine::Node(std::move(name)) {}

Advertising::~Advertising() {
    stop_listening();
}

void Advertising::ready() {
    service().set_listener(this);
}

void Advertising::exit_tree() {
    stop_listening();
}

void Advertising::stop_listening() {
    if (service().listener() == this) service().set_listener(nullptr);
}

void Advertising::initialization_complete(int /*status*/, const std::string& /*adapter_name*/) {
    service().request_user_consent();
    if (App* app = App::of(this)) app->probe().load_ads();
}

void Advertising::banner_loaded() {
    Console::print("banner_loaded");
}

void Advertising::banner_failed_to_load(int error_code) {
    Console::print("banner_failed_to_load, error_code " + std::to_string(error_code));
    service().destroy_banner();
}

void Advertising::banner_opened() {
    Console::print("banner_opened");
}

void Advertising::banner_clicked() {
    Console::print("banner_clicked");
}

void Advertising::banner_closed() {
    Console::print("banner_closed");
}

void Advertising::banner_recorded_impression() {
    Console::print("banner_recorded_impression");
}

void Advertising::banner_destroyed() {
    Console::print("banner_destroyed");
}

void Advertising::rewarded_ad_failed_to_load(int error_code) {
    Console::print("rewarded_ad_failed_to_load, error_code " + std::to_string(error_code));
}

void Advertising::rewarded_ad_loaded() {
    Console::print("rewarded_ad_loaded");
}

void Advertising::rewarded_ad_failed_to_show(int error_code) {
    Console::print("rewarded_ad_failed_to_show, error_code " + std::to_string(error_code));
}

void Advertising::rewarded_ad_opened() {
    Console::print("rewarded_ad_opened");
}

void Advertising::rewarded_ad_closed() {
    Console::print("rewarded_ad_closed");
    service().load_rewarded_ad();
    hide_keyboard_next_frame();
}

engine::Task Advertising::hide_keyboard_next_frame() {
    co_await engine::next_frame(this);
    DeviceServices::get().hide_virtual_keyboard();
}

void Advertising::user_earned_reward(const std::string& /*currency*/, int /*amount*/) {
    App* app = App::of(this);
    if (!app) return;
    engine::Control* ui = app->ui();
    if (ui)
        if (auto* dialog = ui->find_as<Rewarded>("Rewarded")) dialog->show_reward_view();
    app->settings().hearts += 1;  // one heart per viewing, whatever the service says
    app->save_hearts();
    if (ui) {
        if (engine::Node* chest = ui->find("TB_Chest")) chest->set_visible(false);
        if (auto* shop = dynamic_cast<HeartsCounter*>(ui->find("Shop")))
            shop->update_hearts_label();
    }
}

}  // namespace game
