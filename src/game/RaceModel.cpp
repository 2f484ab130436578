/*
 * Keeps the score of a race in the shared RaceState and reports each change by signal once the
 * state is updated. Within a lap, marble_ended books finishes until every marble is in, which sets
 * a due time; physics_step sees it pass and runs end_lap, which works out the next lap or the
 * final ranking. next_lap or restart_lap then prepares the counters, and lap_set_up completes
 * them. note_lap_start must have run before a lap ends, since end_lap and restart_lap both work
 * from the numbers it saved.
 */
#include "game/RaceModel.h"

#include <algorithm>

#include "game/GameSettings.h"
#include "game/RaceEntrant.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"
#include "game/RaceWorld.h"

namespace game {
namespace {

// `diff` is the previous place minus the new one, so going from 5th to 3rd gives 2 and "up", and
// from 3rd to 5th gives -2 and "down".
const char* trend_name(int diff) {
    return diff < 0 ? "down" : diff == 0 ? "right" : "up";
}

// The world's clock advances by whole steps of 1/60 s: a due time within
// this of the clock has come (as a scheduled wait of k steps ends after k).
constexpr double kClockTolerance = 1e-9;

}  // namespace

RaceModel::RaceModel(RaceState& race, const GameSettings& settings, RaceWorld& world)
    : race_(race), settings_(settings), world_(world) {}

void RaceModel::set_participants(int count) {
    RaceState& r = race_;
    r.num_countries = count;
    r.countries_left = count;
    r.spots_left = race_rules::first_lap_spots(count, settings_.elim_per_lap);
    lap_prepared.emit();
}

void RaceModel::start_race() {
    RaceState& r = race_;
    // race_ended is raised as the final lap begins, not when it is over: end_lap reads it to know
    // that this lap closes the race. The zero spots are replaced in lap_set_up, which sees
    // final_lap and counts the marbles instead.
    if (r.num_countries == 2 || r.num_countries == settings_.elim_per_lap) {
        r.final_lap = true;
        r.race_ended = true;
        r.spots_left = 0;
    }
    lap_set_up();
}

void RaceModel::lap_set_up() {
    RaceState& r = race_;
    // Marks where this lap begins for booked_since, so a booking from an earlier lap does not
    // block a marble in this one.
    lap_set_up_step_ = world_.step();
    if (r.final_lap) r.spots_left = r.countries_left;
    lap_prepared.emit();
}

void RaceModel::marble_ended(RaceEntrant* marble) {
    if (!marble || !marble->in_race() || marble->leaving()) return;
    // One place a lap, however often a marble is reported: by a second
    // finish in the step that booked it, or as a qualifier that found its
    // way back onto the course.
    if (marble->booked_since(lap_set_up_step_)) return;
    marble->booked_step = world_.step();
    RaceState& r = race_;
    // Spots may go below zero, and the sign decides: with 3 spots the third finisher leaves 0 and
    // qualifies, the fourth leaves -1 and is eliminated. In the final lap neither flag is set.
    r.spots_left -= 1;
    r.finished += 1;

    Finish f;
    f.position = r.finished;
    f.flag = marble->flag_texture();
    f.code = marble->code();
    const auto& followed = settings_.sel_country_iso;
    f.followed = followed && *followed == f.code;
    marble->result = f.position;
    f.trend = trend_name(marble->last_result - marble->result);
    marble->last_result = marble->result;
    f.qualified = r.spots_left >= 0 && !r.final_lap;
    f.eliminated = r.spots_left < 0 && !r.final_lap;
    rescue_.finish_booked();
    // countries_left stays at the lap's starting count while finishes are booked, so equality
    // means the last marble is in. Booked at 12.5 s, the lap ends at 13.5 s.
    if (r.finished == r.countries_left) {
        rescue_.lap_closed();
        lap_end_at_ = world_.seconds() + lap_end_delay;
    }

    if (f.qualified) {
        marble->send_to_tunnel(world_.tunnel_entry());
    } else {
        // Finishers of the final lap come here too, so its row holds the whole finishing order.
        // The row is created if needed before it is indexed by lap number minus one.
        if (r.current_lap < 1) r.current_lap = 1;
        if (r.results.size() < static_cast<std::size_t>(r.current_lap))
            r.results.resize(r.current_lap);
        r.results[r.current_lap - 1].push_back(f.code);
        marble->leave_race();
    }
    if (f.eliminated && f.followed) r.player_eliminated = true;
    if (!f.eliminated) qualifiers_.push_back(f.code);
    finish_booked.emit(f);
}

void RaceModel::physics_step() {
    // Until the end is due the step goes to the stall rescue. The tolerance lets an end due at
    // 13.5 run when rounding has left the clock a hair below it.
    if (!lap_end_at_ || *lap_end_at_ > world_.seconds() + kClockTolerance) {
        for (const LapRescue::Sighting& s : rescue_.step(world_.course())) marble_rescued.emit(s);
        return;
    }
    // Cleared first, so the end runs once and lap_end_due() is already false for whoever listens
    // to its signals.
    lap_end_at_.reset();
    end_lap();
}

void RaceModel::end_lap() {
    RaceState& r = race_;
    LapEnd end;
    // Copied before the counters below are overwritten with the next lap's.
    end.lap = r.current_lap;
    end.marbles = r.lap_start_countries;
    end.spots = r.lap_start_spots;
    end.race_over = r.race_ended;
    const auto lap_index = static_cast<std::size_t>(std::max(0, r.current_lap - 1));
    if (!r.race_ended && lap_index < r.results.size())
        end.eliminated = static_cast<int>(r.results[lap_index].size());

    // Worked out from the spots the lap started with, as spots_left has been counted down by the
    // finishes.
    const auto next = race_rules::next_lap(r.lap_start_spots, settings_.elim_per_lap);
    r.countries_left = next.marbles;
    r.spots_left = next.spots;
    if (next.final_lap) r.final_lap = true;

    if (r.race_ended) {
        // The final ranking: the last lap's finishers first, then each
        // earlier lap's eliminated in their order.
        std::reverse(r.results.begin(), r.results.end());
        // With D out in lap 1, C in lap 2 and A, B finishing the last, the reversed rows give A,
        // B, C, D, and a followed C gets place 3. The rows stay reversed until undo_lap_end turns
        // them back.
        r.final_results.clear();
        const std::string sel = settings_.sel_country_iso.value_or("");
        for (const auto& lap : r.results) {
            for (const auto& code : lap) {
                r.final_results.push_back(code);
                if (!sel.empty() && code == sel)
                    r.player_result = static_cast<int>(r.final_results.size());
            }
        }
    }
    lap_ended.emit(end);
    // Tested on the copy, so a lap_ended listener that changes the state cannot alter whether this
    // signal follows.
    if (end.race_over) race_ended.emit();
}

void RaceModel::note_lap_start() {
    RaceState& r = race_;
    r.lap_start_countries = r.countries_left;
    r.lap_start_spots = r.spots_left;
}

void RaceModel::lap_opened() {
    rescue_.lap_opened(world_.step());
    lap_started.emit(race_.current_lap);
}

void RaceModel::next_lap() {
    RaceState& r = race_;
    // The clear after the move makes sure the list is empty, since a moved-from vector has no
    // promised content.
    r.current_lap_order = std::move(qualifiers_);
    qualifiers_.clear();
    rescue_.lap_closed();
    r.current_lap += 1;
    r.results.emplace_back();
    r.finished = 0;
    if (r.final_lap) r.race_ended = true;
}

// Has to run before restart_lap, which finds the lap's row by its number and would clear another
// one while the rows are reversed. race_ended stays set, because a replayed final lap is still
// final.
void RaceModel::undo_lap_end() {
    RaceState& r = race_;
    if (r.race_ended)
        std::reverse(r.results.begin(), r.results.end());
    else
        r.final_lap = false;
}

void RaceModel::restart_lap() {
    RaceState& r = race_;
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
    RaceState& r = race_;
    auto& bag = r.track_ids;
    // Only tracks with a scene go into the bag, so every draw attaches one.
    std::erase_if(bag, [&](const std::string& id) { return !world_.track_exists(id); });
    // A drawn track stays at the front of the bag as the current one and is removed here, at the
    // next draw.
    if (!bag.empty()) std::erase(bag, r.current_track_id);
    if (bag.empty()) {
        bag = world_.raceable_tracks();
        world_.shuffle_tracks(bag);
        // Lap 1 ran on the selected track, so a refill for lap 2 leaves that one out. On later
        // laps a refill that starts with the track just raced is reversed: a, b, c after racing a
        // becomes c, b, a and draws c.
        if (r.current_lap == 2) {
            std::erase(bag, settings_.sel_track_id);
        } else if (!bag.empty() && bag.front() == r.current_track_id) {
            std::reverse(bag.begin(), bag.end());
        }
    }
    if (bag.empty()) return std::nullopt;
    r.current_track_id = bag.front();
    return r.current_track_id;
}

void RaceModel::show_finale() {
    race_.show_medals = true;
    finale_started.emit();
}

}  // namespace game
