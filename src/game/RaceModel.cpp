#include "game/RaceModel.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"

namespace game {
namespace {

const char* trend_name(int diff) {
    return diff < 0 ? "down" : diff == 0 ? "right" : "up";
}

}  // namespace

RaceModel::RaceModel(App& app) : app_(app) {}

RaceState& RaceModel::race() const {
    return app_.race();
}

void RaceModel::set_participants(int count) {
    RaceState& r = race();
    r.num_countries = count;
    r.countries_left = count;
    r.spots_left = race_rules::first_lap_spots(count, app_.settings().elim_per_lap);
    lap_prepared.emit();
}

void RaceModel::start_race() {
    RaceState& r = race();
    if (r.num_countries == 2 || r.num_countries == app_.settings().elim_per_lap) {
        r.final_lap = true;
        r.race_ended = true;
        r.spots_left = 0;
    }
    lap_set_up();
}

void RaceModel::lap_set_up() {
    RaceState& r = race();
    if (r.final_lap) r.spots_left = r.countries_left;
    lap_prepared.emit();
}

void RaceModel::marble_ended(engine::PhysicsBody* body) {
    if (!body || !race_rules::is_marble_scene_path(body->scene_path())) return;
    // A marble reported by a second teleport in the step that booked it (or
    // already leaving the world) has finished once only.
    if (body->is_queued_for_deletion()) return;
    auto* marble = dynamic_cast<CountryMarble*>(body);
    engine::SceneTree* tree = app_.tree();
    if (marble && tree) {
        if (marble->booked_step == tree->steps()) return;
        marble->booked_step = tree->steps();
    }
    RaceState& r = race();
    r.spots_left -= 1;
    r.finished += 1;

    Finish f;
    f.position = r.finished;
    if (auto* rect = body->find_as<engine::Sprite>(CountryMarble::kFlag))
        f.flag = rect->texture_path();
    f.code = race_rules::marble_code(body->scene_path());
    const auto& followed = app_.settings().sel_country_iso;
    f.followed = followed && *followed == f.code;
    f.trend = "up";
    if (marble) {
        marble->result = f.position;
        f.trend = trend_name(marble->last_result - marble->result);
        marble->last_result = marble->result;
    }
    f.qualified = r.spots_left >= 0 && !r.final_lap;
    f.eliminated = r.spots_left < 0 && !r.final_lap;
    rescue_.finish_booked();
    if (r.finished == r.countries_left) {
        rescue_.lap_closed();
        end_lap_later();
    }

    if (f.qualified) {
        body->set_linear_velocity({0, 0});
        const auto target = app_.marbles_tp_position();
        if (marble)
            marble->request_move(target);
        else
            body->request_teleport(target);
    } else {
        if (r.current_lap < 1) r.current_lap = 1;
        if (r.results.size() < static_cast<std::size_t>(r.current_lap))
            r.results.resize(r.current_lap);
        r.results[r.current_lap - 1].push_back(f.code);
        body->queue_free();
    }
    if (f.eliminated && f.followed) r.player_eliminated = true;
    if (!f.eliminated) qualifiers_.push_back(f.code);
    finish_booked.emit(f);
}

engine::Task RaceModel::end_lap_later() {
    co_await engine::wait(&app_, lap_end_delay);
    lap_end_due_ = true;
}

void RaceModel::physics_step() {
    if (!lap_end_due_) {
        for (const LapRescue::Sighting& s : rescue_.step(app_)) marble_rescued.emit(s);
        return;
    }
    lap_end_due_ = false;
    end_lap();
}

void RaceModel::end_lap() {
    RaceState& r = race();
    LapEnd end;
    end.lap = r.current_lap;
    end.marbles = r.lap_start_countries;
    end.spots = r.lap_start_spots;
    end.race_over = r.race_ended;
    const auto lap_index = static_cast<std::size_t>(std::max(0, r.current_lap - 1));
    if (!r.race_ended && lap_index < r.results.size())
        end.eliminated = static_cast<int>(r.results[lap_index].size());

    const auto next = race_rules::next_lap(r.lap_start_spots, app_.settings().elim_per_lap);
    r.countries_left = next.marbles;
    r.spots_left = next.spots;
    if (next.final_lap) r.final_lap = true;

    if (r.race_ended) {
        // The final ranking: the last lap's finishers first, then each
        // earlier lap's eliminated in their order.
        std::reverse(r.results.begin(), r.results.end());
        r.final_results.clear();
        const std::string sel = app_.settings().sel_country_iso.value_or("");
        for (const auto& lap : r.results) {
            for (const auto& code : lap) {
                r.final_results.push_back(code);
                if (!sel.empty() && code == sel)
                    r.player_result = static_cast<int>(r.final_results.size());
            }
        }
    }
    lap_ended.emit(end);
    if (end.race_over) race_ended.emit();
}

void RaceModel::note_lap_start() {
    RaceState& r = race();
    r.lap_start_countries = r.countries_left;
    r.lap_start_spots = r.spots_left;
}

void RaceModel::lap_opened() {
    if (engine::SceneTree* t = app_.tree()) rescue_.lap_opened(t->steps());
    lap_started.emit(race().current_lap);
}

void RaceModel::next_lap() {
    RaceState& r = race();
    r.current_lap_order = std::move(qualifiers_);
    qualifiers_.clear();
    rescue_.lap_closed();
    r.current_lap += 1;
    r.results.emplace_back();
    r.finished = 0;
    if (r.final_lap) r.race_ended = true;
}

void RaceModel::undo_lap_end() {
    RaceState& r = race();
    if (r.race_ended)
        std::reverse(r.results.begin(), r.results.end());
    else
        r.final_lap = false;
}

void RaceModel::restart_lap() {
    RaceState& r = race();
    const auto lap = static_cast<std::size_t>(std::max(0, r.current_lap - 1));
    if (lap < r.results.size()) r.results[lap].clear();
    r.countries_left = r.lap_start_countries;
    r.spots_left = r.lap_start_spots;
    r.player_eliminated = false;
    r.finished = 0;
    qualifiers_.clear();
    rescue_.lap_closed();
}

std::optional<std::string> RaceModel::draw_track() {
    RaceState& r = race();
    auto& bag = r.track_ids;
    // Only tracks with a scene go into the bag, so every draw attaches one.
    const engine::Resources& res = app_.tree()->resources();
    std::erase_if(bag, [&](const std::string& id) { return !Catalogue::track_exists(res, id); });
    if (!bag.empty()) std::erase(bag, r.current_track_id);
    if (bag.empty()) {
        bag = app_.raceable_tracks();
        // A fresh draw for every cycle; taken from the game's generator so that
        // a fixed seed still fixes the whole race.
        if (engine::SceneTree* t = app_.tree()) {
            t->random().set_seed(app_.rng().next_u64());
            t->random().shuffle(bag);
        }
        if (r.current_lap == 2) {
            std::erase(bag, app_.settings().sel_track_id);
        } else if (!bag.empty() && bag.front() == r.current_track_id) {
            std::reverse(bag.begin(), bag.end());
        }
    }
    if (bag.empty()) return std::nullopt;
    r.current_track_id = bag.front();
    return r.current_track_id;
}

void RaceModel::show_finale() {
    race().show_medals = true;
    finale_started.emit();
}

}  // namespace game
