#include "game/RaceFlow.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/CountryMarble.h"
#include "game/HistoryRecorder.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/RaceEntrant.h"
#include "game/RaceRules.h"
#include "game/names/NamedMarbles.h"
#include "game/ui/PlayOptions.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

void show_ui(engine::Node* node, bool visible) {
    if (node) node->set_visible(visible);
}

// The floating buttons once a race runs: no Back, no chest, a pause button.
void enter_race_mode(App& app) {
    app.race().race_started = true;
    auto* layer = dynamic_cast<UiLayer*>(app.ui());
    if (!layer) return;
    layer->close_all();
    show_ui(layer->back_button(), false);
    show_ui(layer->chest_button(), false);
    show_ui(layer->pause_button(), true);
}

// A new marble for `code` added to the app's Marbles at a world position;
// nullptr when the code has no scene.
engine::PhysicsBody* add_marble(App& app, const std::string& code, engine::Vec2 at) {
    auto body = app.create_marble(code);
    if (!body || !app.marbles()) return nullptr;
    auto* raw = app.marbles()->add(std::move(body));
    raw->set_global_position(at);
    return raw;
}

bool is_subdivision(const std::string& code) {
    return code.find("US-") != std::string::npos || code.find("CA-") != std::string::npos ||
           code.find("GB-") != std::string::npos;
}

}  // namespace

RaceFlow::RaceFlow(App& app) : app_(app) {
    RaceModel& model = app_.race_model();
    model_links_.add(model, model.lap_ended,
                     [this](const RaceModel::LapEnd& end) { lap_ended(end); });
}

void RaceFlow::enter(Stage stage) {
    if (stage == stage_) return;
    stage_ = stage;
    stage_changed.emit(stage);
}

void RaceFlow::set_participants(int count) {
    app_.race_model().set_participants(count);
    if (app_.mixer()) app_.mixer()->marbles_left = count;
}

std::unique_ptr<engine::Node> RaceFlow::build_track(const std::string& id) const {
    if (!app_.map_template()) {
        app_.tree()->services().print("track " + id + " cannot be attached: the scene has no map");
        return nullptr;
    }
    std::string why;
    auto track = app_.tree()->resources().instantiate("scenes/tracks/" + id + "/track.scene", &why);
    if (!track) app_.tree()->services().print("track " + id + " cannot be built: " + why);
    return track;
}

engine::Node* RaceFlow::add_track(std::unique_ptr<engine::Node> track) {
    track->set_name(MapTemplate::kTrackName);
    if (auto* raced = dynamic_cast<Track*>(track.get())) raced->join_race(*this, app_.race());
    if (auto* t2d = dynamic_cast<engine::Node2D*>(track.get())) t2d->set_z_index(-1);
    return app_.map_template()->add_child(std::move(track));
}

engine::Node* RaceFlow::attach_track(const std::string& id) {
    auto track = build_track(id);
    return track ? add_track(std::move(track)) : nullptr;
}

void RaceFlow::track_failed() const {
    if (auto* layer = dynamic_cast<UiLayer*>(app_.ui()))
        layer->show_note(kTrackFailedNote, &app_.watch_clock());
}

Track* RaceFlow::track() const {
    const MapTemplate* map = app_.map_template();
    return map ? map->track() : nullptr;
}

bool RaceFlow::launch(const std::vector<std::string>& codes) {
    // Built before anything changes, so that a track that cannot be built
    // leaves the setup as it was; it joins the world where it always did.
    auto track = build_track(app_.settings().sel_track_id);
    if (!track) {
        track_failed();
        return false;
    }
    if (auto* layer = dynamic_cast<UiLayer*>(app_.ui())) show_ui(layer->select_track(), false);
    enter_race_mode(app_);

    // Country marbles that do not take part leave the mixer.
    const std::unordered_set<std::string> chosen(codes.begin(), codes.end());
    if (app_.marbles())
        for (const auto& child : app_.marbles()->children())
            if (!chosen.contains(CountryMarble::code_of(*child))) child->queue_free();

    // Subdivision participants join the mixer now.
    for (const auto& code : codes) {
        if (!is_subdivision(code)) continue;
        auto marble = Catalogue::create_marble(app_.tree()->resources(), code, true);
        if (!marble || !app_.marbles()) continue;
        const double dx = app_.rng().randf_range(-100, 100);
        const double dy = app_.rng().randf_range(-100, 100);
        const engine::Vec2 p = marble->position();
        marble->set_position({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)});
        app_.marbles()->add_child(std::move(marble));
    }

    // Names join it too, each at the spot of the packaged marble of its place.
    const NamedField& named = app_.race().named;
    for (std::size_t i = 0; i < named.size() && app_.marbles(); ++i) {
        const std::string code = NamedField::code_of(named.entries()[i].name);
        if (!chosen.contains(code)) continue;
        auto marble = app_.create_marble(code);
        if (!marble) continue;
        const double dx = app_.rng().randf_range(-10, 10);
        const double dy = app_.rng().randf_range(-10, 10);
        const engine::Vec2 p =
            NamedMarbles::drum_spot(app_.tree()->resources(), app_.catalogue(), i);
        marble->set_position({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)});
        app_.marbles()->add_child(std::move(marble));
    }

    add_track(std::move(track));

    if (app_.settings().highlight_country && app_.settings().sel_country_iso && app_.marbles()) {
        for (const auto& child : app_.marbles()->children()) {
            if (child->is_queued_for_deletion()) continue;
            if (CountryMarble::code_of(*child) != *app_.settings().sel_country_iso) continue;
            if (auto* body = dynamic_cast<engine::PhysicsBody*>(child.get())) {
                app_.add_highlight(body);
                break;
            }
        }
    }

    app_.race_model().start_race();
    launched_ = ClipRequest{};
    launched_->seed = app_.seed();
    launched_->participants = codes;
    launched_->follow = app_.settings().sel_country_iso.value_or("");
    launched_->track = app_.settings().sel_track_id;
    launched_->random_tracks = app_.settings().random_tracks;
    launched_->unlocked_tracks = app_.settings().unlocked_tracks;
    launched_->elim_per_lap = app_.settings().elim_per_lap;
    launched_->drum_steps = app_.scene_steps();
    launched_->music_volume = app_.settings().music_volume;
    launched_->sfx_volume = app_.settings().sfx_volume;
    replayed_ = false;
    // Saved at once, so that a game closed during the first lap offers to
    // continue from its start as from any later lap's.
    RaceState& race = app_.race();
    race.current_lap_order.clear();
    if (app_.marbles())
        for (const auto& child : app_.marbles()->children())
            if (!child->is_queued_for_deletion() && CountryMarble::races(*child))
                race.current_lap_order.push_back(CountryMarble::code_of(*child));
    race.current_track_id = app_.settings().sel_track_id;
    race.seed = app_.seed();
    race.drum_steps = static_cast<int>(launched_->drum_steps);
    app_.watch_clock().set_speed(1);
    enter(Stage::LapRunning);
    app_.autosave();
    if (app_.mixer()) app_.mixer()->release_marbles();
    return true;
}

bool RaceFlow::continue_saved() {
    // Without a saved race that can run there is nothing to continue: the
    // caller goes on as if there were none.
    // What the saved race replaces, put back when its track cannot be built.
    const RaceState before = app_.race();
    const ProbeCounts counts_before = app_.probe().counts();
    const int speed_before = app_.watch_clock().speed();
    if (!app_.load_autosave()) return false;
    const bool bagged = app_.settings().random_tracks && app_.find_lap_ended();
    // A saved track without a scene gives way to one that exists, which the
    // bag then treats as the lap's.
    const std::string track_id = app_.track_or_fallback(bagged ? app_.race().current_track_id
                                                               : app_.settings().sel_track_id);
    auto track = build_track(track_id);
    if (!track) {
        app_.race() = before;
        app_.probe().counts() = counts_before;
        app_.watch_clock().set_speed(speed_before);
        track_failed();
        return false;
    }
    if (bagged) app_.race().current_track_id = track_id;
    if (auto* layer = dynamic_cast<UiLayer*>(app_.ui())) show_ui(layer->play_options(), false);
    enter_race_mode(app_);
    if (app_.marbles())
        for (const auto& child : app_.marbles()->children()) child->queue_free();
    add_track(std::move(track));
    app_.race_model().lap_set_up();
    enter(Stage::LapRunning);
    app_.move_cam_to_track();
    if (app_.mixer()) app_.mixer()->move_cam = true;
    app_.spawn_marbles_continue_race();
    return true;
}

void RaceFlow::marble_finished(Track& track, engine::PhysicsBody* body, bool every_time) {
    app_.race_model().marble_ended(dynamic_cast<RaceEntrant*>(body));
    const RaceState& race = app_.race();
    using Arrangement = Track::Arrangement;
    if (race.spots_left < 2 && race.final_lap)
        track.arrange(Arrangement::Final);
    else if (race.spots_left <= 0 && (every_time || track.arrangement() == Arrangement::Enabled))
        track.arrange(Arrangement::Eliminating);
}

void RaceFlow::lap_ended(const RaceModel::LapEnd& end) {
    lap_end_step_ = app_.scene_steps();
    enter(end.race_over ? Stage::RaceOver : Stage::BetweenLaps);
}

void RaceFlow::next_lap() {
    if (launched_) launched_->lap_waits.push_back(app_.scene_steps() - lap_end_step_);
    RaceModel& model = app_.race_model();
    if (Leaderboard* board = app_.leaderboard()) board->clear_list();
    model.next_lap();
    if (Track* t = track()) t->arrange(Track::Arrangement::Enabled);
    if (auto* map = app_.map_template()) map->start_lap(next_lap_delay);
    model.lap_set_up();
    enter(Stage::LapRunning);
    if (app_.settings().random_tracks && app_.raceable_tracks().size() > 1) change_track();
    app_.autosave();
}

void RaceFlow::change_track() {
    if (const MapTemplate* map = app_.map_template())
        if (engine::Node* old = map->find(MapTemplate::kTrackName)) {
            old->set_name("-");
            old->queue_free();
        }
    if (const auto id = app_.race_model().draw_track()) attach_track(*id);
}

std::optional<ClipRequest> RaceFlow::clip_request() const {
    if (!launched_ || replayed_) return std::nullopt;
    if (stage_ != Stage::BetweenLaps && stage_ != Stage::RaceOver && stage_ != Stage::Finale)
        return std::nullopt;
    ClipRequest request = *launched_;
    request.lap = app_.race().current_lap;
    // The volumes as the player has them now, changed since the launch or not.
    request.music_volume = app_.settings().music_volume;
    request.sfx_volume = app_.settings().sfx_volume;
    request.finale = stage_ == Stage::Finale;
    return request;
}

RaceFlow::Replay RaceFlow::replay_lap() {
    // The heart is spent from the file, which another copy of the game may
    // have spent from too.
    if (app_.settings().hearts <= 0 || !app_.add_hearts(-1)) return Replay::NoHeart;
    replayed_ = true;
    if (app_.leaderboard()) app_.leaderboard()->clear_list();
    replay_marbles();
    return Replay::Started;
}

engine::Task RaceFlow::replay_marbles() {
    if (auto* map = app_.map_template())
        if (engine::Node2D* barrier = map->sb_startbarrier)
            barrier->set_position(MapTemplate::kBarrierReplay);

    const std::string sel = app_.settings().sel_country_iso.value_or("");
    if (!sel.empty())
        if (auto* followed = add_marble(app_, sel, replay_followed_pos);
            followed && app_.settings().highlight_country)
            app_.add_highlight(followed);

    RaceModel& model = app_.race_model();
    if (app_.race().race_ended) {
        float x = replay_followed_pos.x;
        if (!app_.race().results.empty())
            for (const auto& code : app_.race().results.front()) {
                if (code == sel) continue;
                x += replay_finalist_spacing;
                add_marble(app_, code, {x, replay_followed_pos.y});
            }
        model.undo_lap_end();
    } else {
        model.undo_lap_end();
        const auto replayed = static_cast<std::size_t>(std::max(0, app_.race().current_lap - 1));
        const std::vector<std::string> eliminated = replayed < app_.race().results.size()
                                                        ? app_.race().results[replayed]
                                                        : std::vector<std::string>{};
        for (const auto& code : eliminated) {
            if (code == sel) continue;
            add_marble(app_, code, replay_drop_pos);
            co_await engine::wait(&app_, replay_spawn_interval);
        }
    }

    model.restart_lap();
    if (Track* t = track()) t->arrange(Track::Arrangement::Enabled);
    if (auto* map = app_.map_template()) map->start_lap(replay_delay);
    model.lap_set_up();
    enter(Stage::LapRunning);
}

bool RaceFlow::finale() {
    if (app_.leaderboard()) app_.leaderboard()->clear_list();
    // The finale books the race; only then does the autosave go, so that a
    // crash in between leaves the race booked or still to be continued. A
    // race that could not be booked stays continued-able.
    app_.spawn_marbles_end_race();
    if (!app_.history_recorder().booking_failed()) app_.delete_autosave();
    enter(Stage::Finale);
    if (app_.race().current_lap < long_race_laps) return false;
    app_.add_hearts(1);
    return true;
}

void RaceFlow::choose_speed(int speed) {
    app_.watch_clock().set_speed(speed);
    // Once the finale has removed the saved race there is none to keep it.
    if (stage_ == Stage::LapRunning || stage_ == Stage::BetweenLaps || stage_ == Stage::RaceOver)
        app_.autosave_speed();
}

void RaceFlow::leave() {
    // After a finale whose booking failed the race stays to be continued.
    if (stage_ != Stage::Finale || !app_.history_recorder().booking_failed())
        app_.delete_autosave();
    if (engine::SceneTree* t = app_.tree()) t->reload_current_scene();
}

}  // namespace game
