#include "game/LapEnded.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/App.h"
#include "game/HistoryRecorder.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/RaceLauncher.h"
#include "game/RaceRules.h"
#include "game/tracks/Track.h"
#include "game/ui/MarbleNames.h"
#include "game/ui/Shop.h"
#include "game/ui/Texts.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// The map, reached through the App that owns it.
engine::Node* map_node(const App& app) {
    return app.map_template();
}

// The followed marble's final place as the race-end line shows it: English
// ordinals ("3rd") in English; the other languages' sentences are written for
// the plain number ("Platz 3").
std::string final_place_text(const App& app, int place) {
    if (engine::Localisation::language_of(app.localisation().locale()) == "en")
        return race_rules::ordinal_suffix(place);
    return std::to_string(place);
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Puts the map's current track back into its enabled arrangement.
void enable_teleports(const App& app) {
    if (engine::Node* map = map_node(app))
        if (auto* track = map->find_as<Track>("Track")) track->enable_teleports();
}

void start_lap(const App& app, double delay) {
    if (auto* map = dynamic_cast<MapTemplate*>(map_node(app))) map->start_lap(delay);
}

// A new marble for `code` added to the app's Marbles at a world position;
// nullptr when the code has no scene.
engine::PhysicsBody* add_marble(App& app, const std::string& code, engine::Vec2 at) {
    auto body = Catalogue::create_marble(app.tree()->resources(), code);
    if (!body || !app.marbles()) return nullptr;
    auto* raw = app.marbles()->add(std::move(body));
    raw->set_global_position(at);
    return raw;
}

}  // namespace

LapEnded::LapEnded(std::string name) : engine::Control(std::move(name)) {}

App* LapEnded::app() const {
    return App::of(this);
}

engine::ChildDeclarations LapEnded::declared_children() const {
    return {
        child<engine::Control>("LapOptions"),
        child<engine::Button>("LapOptions/B_NextLap"),
        child<engine::Button>("LapOptions/B_ReplayLap"),
        child<engine::Button>("LapOptions/B_Menu"),
        child<engine::Label>("LapOptions/L_Eliminated"),
        child<engine::Button>("LapOptions/B_CopyResults"),
        child<engine::Control>("Reward"),
        child<engine::Button>("B_Menu2"),
    };
}

void LapEnded::ready() {
    lap_options_ = find_as<engine::Control>("LapOptions");
    b_next_lap_ = find_as<engine::Button>("LapOptions/B_NextLap");
    b_replay_lap_ = find_as<engine::Button>("LapOptions/B_ReplayLap");
    b_menu_ = find_as<engine::Button>("LapOptions/B_Menu");
    l_eliminated_ = find_as<engine::Label>("LapOptions/L_Eliminated");
    reward_ = find_as<engine::Control>("Reward");
    b_menu2_ = find_as<engine::Button>("B_Menu2");
    b_copy_results_ = find_as<engine::Button>("LapOptions/B_CopyResults");
    if (App* a = app()) {
        RaceModel& model = a->race_model();
        model_links_.add(model, model.lap_ended,
                         [this](const RaceModel::LapEnd& end) { show_lap_end(end); });
        model_links_.add(model, model.race_ended, [this] { show_race_end(); });
    }

    if (b_next_lap_) b_next_lap_->pressed.connect([this] { next_lap(); });
    if (b_replay_lap_) b_replay_lap_->pressed.connect([this] { replay_lap(); });
    if (b_menu_) b_menu_->pressed.connect([this] { menu(); });
    if (b_copy_results_) b_copy_results_->pressed.connect([this] { copy_results(); });
    if (b_menu2_) {
        b_menu2_->set_text(Texts::tr(this, "BUTTON_M"));
        b_menu2_->pressed.connect([this] { menu2(); });
    }
}

void LapEnded::next_lap() {
    App* a = app();
    if (!a) return;
    RaceModel& model = a->race_model();
    if (Leaderboard* board = a->leaderboard()) board->clear_list();
    model.next_lap();
    enable_teleports(*a);
    start_lap(*a, next_lap_delay);
    model.lap_set_up();

    UiLayer::dismiss(*this);
    show(l_eliminated_, false);
    show(b_replay_lap_, false);
    if (a->ui()) show(a->ui()->find("B_Pause"), true);

    if (a->settings().random_tracks && a->raceable_tracks().size() > 1) change_track();
    a->autosave();
}

void LapEnded::show_lap_end(const RaceModel::LapEnd& end) {
    App* a = app();
    if (!a) return;
    const RaceState& race = a->race();
    if (a->ui()) show(a->ui()->find("B_Pause"), false);
    UiLayer::raise(*this);
    if (race.final_lap && b_next_lap_) b_next_lap_->set_text(Texts::tr(this, "MAP_FL"));
    if (end.race_over) return;
    const std::string sel = a->settings().sel_country_iso.value_or("");
    const auto lap_index = static_cast<std::size_t>(std::max(0, end.lap - 1));
    if (race.player_eliminated && !sel.empty() && lap_index < race.results.size() &&
        contains(race.results[lap_index], sel)) {
        show(l_eliminated_, true);
        show(b_replay_lap_, true);
    }
}

void LapEnded::show_race_end() {
    App* a = app();
    if (!a) return;
    const RaceState& race = a->race();
    show(b_next_lap_, false);
    show(b_menu_, true);
    if (b_copy_results_) {
        b_copy_results_->set_text(Texts::tr(this, "LAP_COPY"));
        b_copy_results_->set_visible(true);
    }
    const std::string sel = a->settings().sel_country_iso.value_or("");
    if (!sel.empty() && !race.results.empty() && contains(race.results.front(), sel)) {
        if (l_eliminated_) {
            l_eliminated_->set_text(Texts::tr(this, "LAP_YMF") + " " +
                                    final_place_text(*a, race.player_result) + "!");
            l_eliminated_->set_visible(true);
        }
        if (race.player_result != 1) show(b_replay_lap_, true);
    }
    if (b_menu_) b_menu_->set_text(Texts::tr(this, "BUTTON_C"));
}

void LapEnded::change_track() {
    App* a = app();
    if (!a) return;
    engine::Node* map = map_node(*a);
    if (map)
        if (engine::Node* old = map->find("Track")) {
            old->set_name("-");
            old->queue_free();
        }

    if (const auto id = a->race_model().draw_track()) RaceLauncher::attach_track(*a, *id);
}

engine::Task LapEnded::replay_lap() {
    App* a = app();
    if (!a) co_return;
    set_visible(false);

    // The heart is spent from the file, which another copy of the game may
    // have spent from too.
    if (a->settings().hearts <= 0 || !a->add_hearts(-1)) {
        if (a->ui()) {
            // The shop opens over this screen, which a step back returns to.
            if (auto* shop = a->ui()->find_as<Shop>("Shop")) shop->show_counter_only();
            show(a->ui()->find("B_Back"), true);
        }
        co_return;
    }

    UiLayer::dismiss(*this);
    if (a->ui()) show(a->ui()->find("B_Pause"), true);
    if (a->leaderboard()) a->leaderboard()->clear_list();

    if (engine::Node* map = map_node(*a))
        if (auto* barrier = map->find_as<engine::Node2D>("SB_StartBarrier"))
            barrier->set_position(MapTemplate::kBarrierReplay);

    const std::string sel = a->settings().sel_country_iso.value_or("");
    if (!sel.empty())
        if (auto* followed = add_marble(*a, sel, replay_followed_pos);
            followed && a->settings().highlight_country)
            a->add_highlight(followed);

    RaceModel& model = a->race_model();
    if (a->race().race_ended) {
        float x = replay_followed_pos.x;
        if (!a->race().results.empty())
            for (const auto& code : a->race().results.front()) {
                if (code == sel) continue;
                x += replay_finalist_spacing;
                add_marble(*a, code, {x, replay_followed_pos.y});
            }
        model.undo_lap_end();
    } else {
        model.undo_lap_end();
        const auto replayed = static_cast<std::size_t>(std::max(0, a->race().current_lap - 1));
        const std::vector<std::string> eliminated = replayed < a->race().results.size()
                                                        ? a->race().results[replayed]
                                                        : std::vector<std::string>{};
        for (const auto& code : eliminated) {
            if (code == sel) continue;
            add_marble(*a, code, replay_drop_pos);
            co_await engine::wait(this, replay_spawn_interval);
        }
    }

    model.restart_lap();
    enable_teleports(*a);
    start_lap(*a, replay_delay);
    model.lap_set_up();
    show(l_eliminated_, false);
    show(b_replay_lap_, false);
}

void LapEnded::menu() {
    App* a = app();
    if (!a) return;
    if (b_menu_ && b_menu_->text() == Texts::tr(this, "BUTTON_M")) {
        a->delete_autosave();
        reload_game();
        return;
    }
    if (b_menu_) b_menu_->set_text(Texts::tr(this, "BUTTON_M"));
    show(b_replay_lap_, false);
    show(l_eliminated_, false);
    if (a->leaderboard()) a->leaderboard()->clear_list();
    // The finale books the race; only then does the autosave go, so that a
    // crash in between leaves the race booked or still to be continued. A
    // race that could not be booked stays continued-able.
    a->spawn_marbles_end_race();
    if (!a->history_recorder().booking_failed()) a->delete_autosave();
    check_reward();
}

void LapEnded::menu2() {
    reload_game();
}

std::string LapEnded::results_text() const {
    const App* a = app();
    if (!a) return {};
    const MarbleNames names(*a);
    std::string text;
    const std::vector<std::string>& ranking = a->race().final_results;
    for (std::size_t i = 0; i < ranking.size(); ++i)
        text += std::to_string(i + 1) + '\t' + ranking[i] + '\t' + names.of(ranking[i]) + '\n';
    return text;
}

void LapEnded::copy_results() {
    const std::string text = results_text();
    if (text.empty() || !tree()) return;
    tree()->services().device().set_clipboard_text(text);
    if (b_copy_results_) b_copy_results_->set_text(Texts::tr(this, "LAP_COPIED"));
}

void LapEnded::reload_game() {
    if (engine::SceneTree* t = tree()) t->reload_current_scene();
}

void LapEnded::check_reward() {
    App* a = app();
    if (!a || a->race().current_lap < long_race_laps) return;
    show(lap_options_, false);
    show(reward_, true);
    show(b_menu2_, true);  // the way back while the options are hidden
    a->add_hearts(1);
}

}  // namespace game
