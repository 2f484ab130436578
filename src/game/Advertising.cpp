/*
 * Reacts to advertising events while the node is in the tree: ready registers it as the service's
 * listener, and leaving the tree takes it off again. Many events just print a console line, while
 * others call back into the service. An earned reward goes through the game context to the hearts
 * and, when the screen layer is there, on to its dialog, chest button and shop.
 */
#include "game/Advertising.h"
#include "game/ui/Shop.h"
#include "game/ui/UiLayer.h"

#include "engine/core/SceneTree.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Control.h"
#include "game/ConnectivityProbe.h"
#include "game/Console.h"
#include "game/GameRoot.h"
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

// service() reaches the advertising service through tree(), so the tree check has to come before
// it.
void Advertising::stop_listening() {
    // Outside a tree it either never listened or stopped on leaving it.
    if (!is_inside_tree()) return;
    // Just this node's own registration is cleared; a listener that registered later stays in
    // place.
    if (service().listener() == this) service().set_listener(nullptr);
}

void Advertising::initialization_complete(int /*status*/, const std::string& /*adapter_name*/) {
    // Consent is requested before load_ads is called; no answer is checked here.
    service().request_user_consent();
    if (game()) game()->probe.load_ads();
}

void Advertising::banner_loaded() {
    Console::print(*this, "banner_loaded");
}

void Advertising::banner_failed_to_load(int error_code) {
    Console::print(*this, "banner_failed_to_load, error_code " + std::to_string(error_code));
    service().destroy_banner();
}

void Advertising::banner_opened() {
    Console::print(*this, "banner_opened");
}

void Advertising::banner_clicked() {
    Console::print(*this, "banner_clicked");
}

void Advertising::banner_closed() {
    Console::print(*this, "banner_closed");
}

void Advertising::banner_recorded_impression() {
    Console::print(*this, "banner_recorded_impression");
}

void Advertising::banner_destroyed() {
    Console::print(*this, "banner_destroyed");
}

void Advertising::rewarded_ad_failed_to_load(int error_code) {
    Console::print(*this, "rewarded_ad_failed_to_load, error_code " + std::to_string(error_code));
}

void Advertising::rewarded_ad_loaded() {
    Console::print(*this, "rewarded_ad_loaded");
}

void Advertising::rewarded_ad_failed_to_show(int error_code) {
    Console::print(*this, "rewarded_ad_failed_to_show, error_code " + std::to_string(error_code));
}

void Advertising::rewarded_ad_opened() {
    Console::print(*this, "rewarded_ad_opened");
}

void Advertising::rewarded_ad_closed() {
    Console::print(*this, "rewarded_ad_closed");
    service().load_rewarded_ad();
    hide_keyboard_next_frame();
}

engine::Task Advertising::hide_keyboard_next_frame() {
    // Waiting a frame puts the hiding after the rest of the close event's handling.
    co_await engine::next_frame(this);
    tree()->services().device().hide_virtual_keyboard();
}

void Advertising::user_earned_reward(const std::string& /*currency*/, int /*amount*/) {
    if (!game()) return;
    // The layer may be missing or of another type. The heart is added all the same, and the
    // dialog, chest button and shop label are skipped.
    auto* ui = dynamic_cast<UiLayer*>(game()->root.ui());
    if (ui)
        if (Rewarded* dialog = ui->rewarded()) dialog->show_reward_view();
    game()->root.add_hearts(1);  // one heart per viewing, whatever the service says
    if (ui) {
        if (engine::Node* chest = ui->chest_button()) chest->set_visible(false);
        // Refreshed after add_hearts, so that the label can pick up the new total.
        if (HeartsCounter* shop = ui->shop()) shop->update_hearts_label();
    }
}

}  // namespace game
