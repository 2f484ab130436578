#include "game/LapEnded.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/App.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/RaceLauncher.h"
#include "game/tracks/Track.h"
#include "game/ui/Shop.h"
#include "game/ui/Texts.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// The map (MapTemplate) as a plain node.
engine::Node* map_node(const App& app) {
    return app.find("MapTemplate");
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
    auto body = App::create_marble(code);
    if (!body || !app.marbles) return nullptr;
    auto* raw = app.marbles->add(std::move(body));
    raw->set_global_position(at);
    return raw;
}

}  // namespace

LapEnded::LapEnded(std::string name) : engine::Control(std::move(name)) {}

App* LapEnded::app() const {
    return App::of(this);
}

void LapEnded::ready() {
    lap_options_ = find_as<engine::Control>("LapOptions");
    b_next_lap_ = find_as<engine::Button>("LapOptions/B_NextLap");
    b_replay_lap_ = find_as<engine::Button>("LapOptions/B_ReplayLap");
    b_menu_ = find_as<engine::Button>("LapOptions/B_Menu");
    l_eliminated_ = find_as<engine::Label>("LapOptions/L_Eliminated");
    reward_ = find_as<engine::Control>("Reward");
    b_menu2_ = find_as<engine::Button>("B_Menu2");

    if (b_next_lap_) b_next_lap_->pressed.connect([this] { next_lap(); });
    if (b_replay_lap_) b_replay_lap_->pressed.connect([this] { replay_lap(); });
    if (b_menu_) b_menu_->pressed.connect([this] { menu(); });
    if (b_menu2_) {
        b_menu2_->set_text(Texts::tr(this, "BUTTON_M"));
        b_menu2_->pressed.connect([this] { menu2(); });
    }
}

void LapEnded::next_lap() {
    App* a = app();
    if (!a) return;
    Leaderboard* board = a->leaderboard;

    // The qualifiers of the lap just ended, in finishing order: the lime rows.
    a->current_lap_order.clear();
    if (board && board->results()) {
        const auto& rows = board->results()->children();
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const engine::Node* row = rows[i].get();
            if (row->is_queued_for_deletion()) continue;
            const auto* pos = row->find_as<engine::Label>("L_Position");
            const auto* iso = row->find_as<engine::Label>("L_ISO");
            if (pos && iso && pos->modulate() == Leaderboard::lime)
                a->current_lap_order.push_back(iso->text());
        }
    }
    if (board) board->clear_list();

    a->current_lap += 1;
    a->results.emplace_back();
    a->finished = 0;
    if (board) board->set_border_color(Leaderboard::lime);
    enable_teleports(*a);
    start_lap(*a, next_lap_delay);
    if (a->final_lap) a->race_ended = true;
    if (board) {
        board->update_lap_info();
        board->update_spots_left();
    }

    UiLayer::dismiss(*this);
    show(l_eliminated_, false);
    show(b_replay_lap_, false);
    if (a->ui) show(a->ui->find("B_Pause"), true);

    if (a->random_tracks && a->raceable_tracks().size() > 1) change_track();
    a->autosave();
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

    // Only tracks with a scene go into the bag, so every draw attaches one.
    std::erase_if(track_ids, [](const std::string& id) { return !App::track_exists(id); });
    if (!track_ids.empty()) std::erase(track_ids, current_track_id);
    if (track_ids.empty()) {
        track_ids = a->raceable_tracks();
        // A fresh draw for every cycle; taken from the game's generator so that
        // a fixed seed still fixes the whole race.
        if (engine::SceneTree* t = tree()) {
            t->random().set_seed(a->rng.next_u64());
            t->random().shuffle(track_ids);
        }
        if (a->current_lap == 2) {
            std::erase(track_ids, a->sel_track_id);
        } else if (!track_ids.empty() && track_ids.front() == current_track_id) {
            std::reverse(track_ids.begin(), track_ids.end());
        }
    }
    if (track_ids.empty()) return;
    current_track_id = track_ids.front();

    RaceLauncher::attach_track(*a, current_track_id);
}

engine::Task LapEnded::replay_lap() {
    App* a = app();
    if (!a) co_return;
    set_visible(false);

    if (a->hearts <= 0) {
        if (a->ui) {
            // The shop opens over this screen, which a step back returns to.
            if (auto* shop = a->ui->find_as<Shop>("Shop")) shop->show_counter_only();
            show(a->ui->find("B_Back"), true);
        }
        co_return;
    }

    UiLayer::dismiss(*this);
    if (a->ui) show(a->ui->find("B_Pause"), true);
    a->hearts -= 1;
    a->save_hearts();
    if (a->leaderboard) a->leaderboard->clear_list();

    if (engine::Node* map = map_node(*a))
        if (auto* barrier = map->find_as<engine::Node2D>("SB_StartBarrier"))
            barrier->set_position(MapTemplate::kBarrierReplay);

    const std::string sel = a->sel_country_iso.value_or("");
    if (!sel.empty())
        if (auto* followed = add_marble(*a, sel, replay_followed_pos);
            followed && a->highlight_country)
            a->add_highlight(followed);

    if (a->race_ended) {
        float x = replay_followed_pos.x;
        if (!a->results.empty())
            for (const auto& code : a->results.front()) {
                if (code == sel) continue;
                x += replay_finalist_spacing;
                add_marble(*a, code, {x, replay_followed_pos.y});
            }
        std::reverse(a->results.begin(), a->results.end());
    } else {
        a->final_lap = false;
        const auto replayed = static_cast<std::size_t>(std::max(0, a->current_lap - 1));
        const std::vector<std::string> eliminated =
            replayed < a->results.size() ? a->results[replayed] : std::vector<std::string>{};
        for (const auto& code : eliminated) {
            if (code == sel) continue;
            add_marble(*a, code, replay_drop_pos);
            co_await engine::wait(this, replay_spawn_interval);
        }
    }

    const auto lap = static_cast<std::size_t>(std::max(0, a->current_lap - 1));
    if (lap < a->results.size()) a->results[lap].clear();
    a->countries_left = countries_left_backup;
    a->spots_left = spots_left_backup;
    a->player_eliminated = false;
    a->finished = 0;
    if (a->leaderboard) a->leaderboard->set_border_color(Leaderboard::lime);
    enable_teleports(*a);
    start_lap(*a, replay_delay);
    if (a->leaderboard) {
        a->leaderboard->update_lap_info();
        a->leaderboard->update_spots_left();
    }
    show(l_eliminated_, false);
    show(b_replay_lap_, false);
}

void LapEnded::menu() {
    App* a = app();
    if (!a) return;
    a->delete_autosave();
    if (b_menu_ && b_menu_->text() == Texts::tr(this, "BUTTON_M")) {
        reload_game();
        return;
    }
    if (b_menu_) b_menu_->set_text(Texts::tr(this, "BUTTON_M"));
    show(b_replay_lap_, false);
    show(l_eliminated_, false);
    if (a->leaderboard) a->leaderboard->clear_list();
    a->spawn_marbles_end_race();
    check_reward();
}

void LapEnded::menu2() {
    reload_game();
}

void LapEnded::reload_game() {
    if (engine::SceneTree* t = tree()) t->reload_current_scene();
}

void LapEnded::check_reward() {
    App* a = app();
    if (!a || a->current_lap < long_race_laps) return;
    show(lap_options_, false);
    show(reward_, true);
    show(b_menu2_, true);  // the way back while the options are hidden
    a->hearts += 1;
    a->save_hearts();
}

}  // namespace game
