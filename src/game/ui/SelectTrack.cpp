/*
 * Fills a grid with one image button per track of the catalogue and keeps one of them selected.
 * Child nodes of the button hold its state: TR_Padlock means locked and TR_Selected means chosen,
 * so the code looks for these markers instead of keeping flags. A tap goes to select_track, which
 * ignores it, opens the unlock dialog or hands over to ready_to_select. That one moves the outline
 * and saves the id in the shared settings. The grid has to wait for start-up, while B_StartRace is
 * connected as soon as the node is ready.
 */
#include "game/ui/SelectTrack.h"
#include "game/ui/SelectCountry.h"

#include <algorithm>

#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "game/Catalogue.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/RaceFlow.h"
#include "game/ui/LockedTrackInfo.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// The price tag a locked track's button gets.
constexpr char kPriceTag[] = "P_Price";

std::unique_ptr<engine::TextureRect> marker_image(const char* name, const char* texture,
                                                  engine::Vec2 position, float side) {
    auto image = std::make_unique<engine::TextureRect>(name);
    image->texture = texture;
    image->stretch_mode = engine::StretchMode::Scale;
    image->set_position(position);
    image->set_size({side, side});
    return image;
}

std::unique_ptr<engine::Label> name_label(const std::string& key, std::string text) {
    auto label = std::make_unique<engine::Label>("L_Name");
    // The label starts 4 px below the image and ends level with the button: 300 + 4 + (64 - 4) =
    // 364 = kButtonSize + kNameHeight.
    label->set_rect({{0, SelectTrack::kButtonSize + 4},
                     {SelectTrack::kButtonSize, SelectTrack::kNameHeight - 4}});
    label->set_align(engine::HAlign::Center);
    label->set_valign(engine::VAlign::Center);
    label->set_font_size(36);
    label->set_font_color(engine::colors::kWhite);
    label->set_text_key(key);  // re-texted with the layout on a change of language
    label->set_text(std::move(text));
    return label;
}

// The price of a locked track: a heart and the count on a dark tag at the
// image's bottom right, where the padlock leaves room.
std::unique_ptr<engine::Panel> price_tag(int hearts) {
    constexpr engine::Vec2 kTag{128, 64};
    auto tag = std::make_unique<engine::Panel>(kPriceTag);
    // With a 128 x 64 tag the corner is at (300 - 128 - 8, 300 - 64 - 8) = (164, 228). The padlock
    // spans 75 to 225 on both axes, so the two miss each other by 3 px.
    tag->set_rect(
        {{SelectTrack::kButtonSize - kTag.x - 8, SelectTrack::kButtonSize - kTag.y - 8}, kTag});
    tag->set_bg_color(engine::Color::rgb8(0x16, 0x1a, 0x33).with_alpha(0.85f));
    tag->set_border_color(engine::Color::rgb8(0xff, 0xd2, 0x3f));
    tag->set_border_width(3);
    // The tag takes no mouse input itself, so it does not get in the way of a tap on the button
    // below it.
    tag->set_mouse_filter(engine::MouseFilter::Ignore);
    auto heart = std::make_unique<engine::TextureRect>("TR_Heart");
    heart->texture = "textures/heart.png";
    heart->stretch_mode = engine::StretchMode::KeepAspectCentered;
    heart->set_rect({{10, 10}, {44, 44}});
    tag->add(std::move(heart));
    auto count = std::make_unique<engine::Label>("L_Price");
    count->set_rect({{56, 0}, {kTag.x - 64, kTag.y}});
    count->set_align(engine::HAlign::Center);
    count->set_valign(engine::VAlign::Center);
    count->set_font_size(40);
    count->set_font_color(engine::colors::kWhite);
    count->set_text(std::to_string(hearts));
    tag->add(std::move(count));
    return tag;
}

// True when the button carries a padlock or an outline. The icon is the button's own texture, the
// name is a Label, and the heart sits one level deeper inside the price panel, so none of them
// counts here. A marker already queued for deletion does not count either, so a button can be
// selected in the same frame its marker goes.
bool has_live_image(const engine::Node* button) {
    return std::any_of(button->children().begin(), button->children().end(), [](const auto& c) {
        return !c->is_queued_for_deletion() && dynamic_cast<engine::TextureRect*>(c.get());
    });
}

void remove_marker(engine::Node* button, const char* name) {
    if (engine::Control* m = SelectTrack::marker(button, name)) {
        m->set_name("-");  // a new marker may take the name this frame
        m->queue_free();
    }
}

}  // namespace

SelectTrack::SelectTrack(std::string name) : engine::Control(std::move(name)) {}

void SelectTrack::ready() {
    if (b_startrace) b_startrace->pressed.connect([this] { start_race(); });
    if (game()) game()->root.when_started_up([this] { start_up(); });
}

void SelectTrack::start_up() {
    if (!game() || !gc_tracks) return;
    const GameSettings& settings = game()->settings;
    for (const auto& id : game()->catalogue.track_folders_ids()) {
        // The node name is the track id. track_button finds the button by it, and selecting or
        // unlocking reads the id back from it.
        auto button = std::make_unique<engine::TextureButton>(id);
        button->texture_normal = icon_path(id);
        button->expand = true;
        button->image_size = {kButtonSize, kButtonSize};
        // The name is part of the button: a tap on it picks the track, and
        // the grid's last row ends below it, so scrolling shows it whole.
        button->set_size({kButtonSize, kButtonSize + kNameHeight});
        button->set_custom_minimum_size({kButtonSize, kButtonSize + kNameHeight});
        button->add_child(name_label(name_key(id), tr(name_key(id))));
        // The unlocked list is read here, while the grid is built. From then on the TR_Padlock
        // child alone tells this class that a track is locked.
        const bool locked =
            std::find(settings.unlocked_tracks.begin(), settings.unlocked_tracks.end(), id) ==
            settings.unlocked_tracks.end();
        if (locked) {
            button->add_child(marker_image("TR_Padlock", padlock_texture,
                                           {kButtonSize / 4, kButtonSize / 4}, kPadlockSize));
            button->add_child(price_tag(LockedTrackInfo::kCost));
        }
        // The grid takes ownership, so the handler keeps the raw pointer that add returns.
        engine::TextureButton* raw = gc_tracks->add(std::move(button));
        raw->pressed.connect([this, raw] { select_track(raw); });
    }
    // The saved track becomes the selected one and is saved again. A saved
    // track that is locked (a hand-edited file) would open the unlock dialog
    // over the main menu; the first unlocked track is selected instead.
    engine::TextureButton* saved = track_button(settings.sel_track_id);
    if (saved && marker(saved, "TR_Padlock")) {
        saved = nullptr;
        for (const auto& id : game()->catalogue.track_folders_ids())
            if (auto* b = track_button(id); b && !marker(b, "TR_Padlock")) {
                saved = b;
                break;
            }
    }
    // When the saved id has no button, or no track is unlocked, saved is null and nothing gets
    // selected.
    if (saved) select_track(saved);
}

LockedTrackInfo* SelectTrack::dialog() const {
    const UiLayer* layer = UiLayer::of(this);
    return layer ? layer->locked_track_info() : nullptr;
}

engine::TextureButton* SelectTrack::track_button(const std::string& id) const {
    return gc_tracks ? dynamic_cast<engine::TextureButton*>(gc_tracks->find_live_child(id))
                     : nullptr;
}

std::string SelectTrack::icon_path(const std::string& id) {
    return "scenes/tracks/" + id + "/icon.png";
}

std::string SelectTrack::name_key(const std::string& id) {
    return "TRACK_NAME_" + id;
}

void SelectTrack::remove_price(engine::Node* button) {
    if (engine::Node* tag = button ? button->find_live_child(kPriceTag) : nullptr) {
        tag->set_name("-");
        tag->queue_free();
    }
}

engine::Control* SelectTrack::marker(const engine::Node* button, const char* name) {
    return button ? dynamic_cast<engine::Control*>(button->find_live_child(name)) : nullptr;
}

void SelectTrack::select_track(engine::TextureButton* button, bool select) {
    if (!button) return;
    if (!select) {
        remove_marker(button, "TR_Selected");
        return;
    }
    LockedTrackInfo* info = dialog();
    // While an unlock is running, a tap must change neither the selection nor the track shown in
    // the dialog.
    if (info && info->unlocking) return;
    // Any marker ends the call here. A padlock opens the dialog if there is one, and an outline
    // means the track is already selected, so nothing is saved again.
    if (has_live_image(button)) {
        if (marker(button, "TR_Padlock") && info) {
            if (b_startrace) b_startrace->set_visible(false);
            info->update_track_to_unlock(button->name());
            UiLayer::raise(*info, UiLayer::Cover::Over);
        }
        return;
    }
    ready_to_select(button);
}

// Does not look for a padlock: select_track filters locked tracks before it gets here, and a
// direct caller must make sure the track is unlocked.
void SelectTrack::ready_to_select(engine::TextureButton* button) {
    if (!button || !game()) return;
    GameSettings& settings = game()->settings;
    if (!marker(button, "TR_Selected"))
        button->add_child(marker_image("TR_Selected", outline_texture, {0, 0}, kButtonSize));
    // The old outline is found through the previous id, so this must run before sel_track_id is
    // overwritten. If the id is unchanged, as for the saved track at start-up, old and new are the
    // same button and removing would take off the outline just added.
    if (settings.sel_track_id != button->name())
        if (engine::TextureButton* old = track_button(settings.sel_track_id))
            remove_marker(old, "TR_Selected");
    settings.sel_track_id = button->name();
    save_selected_track();
}

// Clears the outlines only. sel_track_id keeps its value, and with its outline gone that track can
// be selected again by a tap.
void SelectTrack::deselect_tracks() {
    if (!gc_tracks) return;
    for (const auto& c : gc_tracks->children())
        if (auto* b = dynamic_cast<engine::TextureButton*>(c.get())) select_track(b, false);
}

void SelectTrack::save_selected_track() const {
    if (game()) game()->root.save_settings({"sel_track_id"});
}

void SelectTrack::start_race() {
    const UiLayer* layer = UiLayer::of(this);
    if (!game() || !layer) return;
    ParticipantSelection* participants = layer->select_country();
    if (!participants) return;  // nobody to race
    // Only the participants' codes are passed on; the chosen track is already in the settings as
    // sel_track_id.
    game()->flow.launch(participants->race_codes());
}

}  // namespace game
