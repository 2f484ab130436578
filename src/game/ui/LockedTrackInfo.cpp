/*
 * Sells a locked track for hearts, then plays the unlocking on the track's button in the grid.
 * unlock() checks the offer, pays, dismisses the dialog and starts play_unlock(), a coroutine that
 * opens the padlock, waits out its fade and hands the button over for selection. If the payment
 * fails, the shop's counter opens, or the grid returns when there is no shop.
 */
#include "game/ui/LockedTrackInfo.h"

#include <algorithm>

#include "engine/settings/ConfigFile.h"
#include "engine/time/Tween.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/Shop.h"
#include "game/ui/UiLayer.h"

namespace game {

LockedTrackInfo::LockedTrackInfo(std::string name) : Screen(std::move(name)) {}

void LockedTrackInfo::ready() {
    set_processing(true);
    if (engine::BaseButton* b = b_unlock_) b->pressed.connect([this] { unlock(); });
}

SelectTrack* LockedTrackInfo::select_track() const {
    const UiLayer* layer = UiLayer::of(this);
    return layer ? layer->select_track() : nullptr;
}

bool LockedTrackInfo::back() {
    if (SelectTrack* screen = select_track(); screen && screen->b_startrace)
        screen->b_startrace->set_visible(true);
    // Only the start button is handled here; false leaves the closing to the caller, and
    // close_to_grid() does that itself.
    return false;
}

void LockedTrackInfo::close_to_grid() {
    back();
    UiLayer::dismiss(*this);
}

void LockedTrackInfo::process(double /*dt*/) {
    if (!l_hearts || !game()) return;
    // Built at each step, but set only when it differs from the label's text.
    std::string text = tr("TRACK_HEARTS") + ": " + std::to_string(game()->settings.hearts);
    if (text != l_hearts->text()) l_hearts->set_text(std::move(text));
}

void LockedTrackInfo::update_track_to_unlock(const std::string& id) {
    track_to_unlock = id;
    if (tr_track) tr_track->texture = SelectTrack::icon_path(id);
    // Brings the hearts up to date at once; the step length is not used.
    process(0);
}

void LockedTrackInfo::unlock() {
    if (!game()) return;
    const GameSettings& settings = game()->settings;
    SelectTrack* screen = select_track();

    // Nothing offered, or offered twice: nothing to spend on.
    if (track_to_unlock.empty() ||
        std::find(settings.unlocked_tracks.begin(), settings.unlocked_tracks.end(),
                  track_to_unlock) != settings.unlocked_tracks.end()) {
        close_to_grid();
        return;
    }

    // The count is tested first, so with 4 hearts and a cost of 5 no payment is tried. A payment
    // that returns false takes the same path.
    if (settings.hearts < kCost ||
        !game()->root.unlock_with_hearts("unlocked_tracks", track_to_unlock, kCost)) {
        // The dialog stays open under the shop, which hides it and the grid.
        if (UiLayer* layer = UiLayer::of(this))
            if (Shop* shop = layer->shop()) {
                shop->show_counter_only();
                return;
            }
        close_to_grid();  // no shop to earn hearts in
        return;
    }

    UiLayer::dismiss(*this);
    if (screen) screen->deselect_tracks();
    // Set before the coroutine starts and cleared after its two waits, 0.5 s and 3 s.
    unlocking = true;
    play_unlock(track_to_unlock);
}

// The id is taken by value because the coroutine outlasts the call, and track_to_unlock may change
// during its waits.
engine::Task LockedTrackInfo::play_unlock(std::string id) {
    co_await engine::wait(this, kOpenDelay);
    SelectTrack* screen = select_track();
    engine::TextureButton* button = screen ? screen->track_button(id) : nullptr;
    auto* padlock = dynamic_cast<engine::TextureRect*>(SelectTrack::marker(button, "TR_Padlock"));
    if (padlock) {
        padlock->texture = unlocked_texture;
        if (t_unlock) {
            // Changes only the alpha, from 1 to 0, and keeps the padlock's tint.
            t_unlock->interpolate_float(
                [padlock](float alpha) {
                    engine::Color c = padlock->modulate();
                    c.a = alpha;
                    padlock->set_modulate(c);
                },
                1.0f, 0.0f, kFadeSeconds, engine::Easing::Linear, 0, padlock);
            t_unlock->start();
        }
    }
    SelectTrack::remove_price(button);  // the price goes as the padlock opens
    co_await engine::wait(this, kFadeSeconds);

    // Cleared before the early return below, so the flag cannot stay set when the grid is gone.
    unlocking = false;
    // Looked up again: the grid outlives the dialog, but be safe.
    screen = select_track();
    button = screen ? screen->track_button(id) : nullptr;
    if (engine::Control* p = SelectTrack::marker(button, "TR_Padlock")) {
        // The tween's callback holds a plain pointer to the padlock, so it is dropped before the
        // node is freed. The new name keeps lookups of TR_Padlock from finding the node while its
        // release is queued.
        if (t_unlock) t_unlock->remove_target(p);
        p->set_name("-");
        p->queue_free();
    }
    if (!screen) co_return;
    if (screen->b_startrace) screen->b_startrace->set_visible(true);
    if (button) screen->ready_to_select(button);
}

}  // namespace game
