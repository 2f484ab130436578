/*
 * Turns a chosen setup or a saved race into a running one: it hides the setup screen, switches the
 * floating buttons, sorts out which marbles are in the world, attaches the track under the map and
 * hands over to the RaceModel. The functions keep nothing of their own; what passes between them
 * lives in the App, its race state and its settings. set_participants has to come before
 * start_race, because the model decides from the stored count whether the first lap is also the
 * last.
 */
#include "game/RaceLauncher.h"

#include <unordered_set>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Control.h"
#include "game/App.h"
#include "game/LapEnded.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/RaceModel.h"
#include "game/RaceRules.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// Does nothing when there is no UI layer or no node of that name, so callers need not check for
// either.
void show_ui(App& app, const char* name, bool visible) {
    if (!app.ui()) return;
    if (engine::Node* n = app.ui()->find(name)) n->set_visible(visible);
}

// The floating buttons once a race runs: no Back, no chest, a pause button.
void enter_race_mode(App& app) {
    app.race().race_started = true;
    if (auto* layer = dynamic_cast<UiLayer*>(app.ui())) layer->close_all();
    show_ui(app, "B_Back", false);
    show_ui(app, "TB_Chest", false);
    show_ui(app, "B_Pause", true);
}

// The map, reached through the App that owns it.
engine::Node* map_node(App& app) {
    return app.map_template();
}

}  // namespace

// The mixer keeps a count of its own beside the model's, so both are set here to stay equal.
void RaceLauncher::set_participants(App& app, int count) {
    app.race_model().set_participants(count);
    if (app.mixer()) app.mixer()->marbles_left = count;
}

// The returned pointer does not own the track: the map does once add_child has taken it. A missing
// map fails silently, while a scene that cannot be built is printed with its reason.
engine::Node* RaceLauncher::attach_track(App& app, const std::string& id) {
    engine::Node* map = map_node(app);
    if (!map) return nullptr;
    std::string why;
    auto track = app.tree()->resources().instantiate("scenes/tracks/" + id + "/track.scene", &why);
    if (!track) {
        app.tree()->services().print("track " + id + " cannot be built: " + why);
        return nullptr;
    }
    track->set_name("Track");
    if (auto* t2d = dynamic_cast<engine::Node2D*>(track.get())) t2d->set_z_index(-1);
    return map->add_child(std::move(track));
}

void RaceLauncher::start_race(App& app, const std::vector<std::string>& selected_isos) {
    if (app.ui())
        if (engine::Node* screen = app.ui()->find("SelectTrack")) screen->set_visible(false);
    enter_race_mode(app);

    // Country marbles that do not take part leave the mixer.
    const std::unordered_set<std::string> chosen(selected_isos.begin(), selected_isos.end());
    // queue_free leaves the child in the list for now, so the loop can go on over it; the search
    // for the followed marble below has to skip such children.
    if (app.marbles())
        for (const auto& child : app.marbles()->children())
            if (!chosen.contains(race_rules::marble_code(child->scene_path()))) child->queue_free();

    // Subdivision participants join the mixer now.
    for (const auto& code : selected_isos) {
        // Only codes holding one of these prefixes are created: "US-TX" is, while "FR" or a plain
        // "US" is passed over as a country marble.
        if (code.find("US-") == std::string::npos && code.find("CA-") == std::string::npos &&
            code.find("GB-") == std::string::npos)
            continue;
        auto marble = Catalogue::create_marble(app.tree()->resources(), code, true);
        if (!marble || !app.marbles()) continue;
        // Each new marble is shifted by up to 100 units either way on both axes, so that those
        // sharing a start position do not all land on one spot.
        const double dx = app.rng().randf_range(-100, 100);
        const double dy = app.rng().randf_range(-100, 100);
        const engine::Vec2 p = marble->position();
        marble->set_position({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)});
        app.marbles()->add_child(std::move(marble));
    }

    attach_track(app, app.settings().sel_track_id);

    // Runs after the subdivisions have joined, so a followed subdivision is found as well. The
    // first match that is a physics body gets the highlight and ends the search.
    if (app.settings().highlight_country && app.settings().sel_country_iso && app.marbles()) {
        for (const auto& child : app.marbles()->children()) {
            if (child->is_queued_for_deletion()) continue;
            if (race_rules::marble_code(child->scene_path()) != *app.settings().sel_country_iso)
                continue;
            if (auto* body = dynamic_cast<engine::PhysicsBody*>(child.get())) {
                app.add_highlight(body);
                break;
            }
        }
    }

    // The model settles the lap's numbers before the marbles are let go, so no finish can be
    // booked against unset spots.
    app.race_model().start_race();

    if (app.mixer()) app.mixer()->release_marbles();
}

// load_autosave comes first because everything after it reads the race state and settings; on
// false neither the screens nor the marbles have been touched here.
bool RaceLauncher::continue_race(App& app) {
    // Without a saved race that can run there is nothing to continue: the
    // caller goes on as if there were none.
    if (!app.load_autosave()) return false;
    if (app.ui())
        if (engine::Node* screen = app.ui()->find("PlayOptions")) screen->set_visible(false);
    enter_race_mode(app);
    if (app.marbles())
        for (const auto& child : app.marbles()->children()) child->queue_free();
    std::string track_id;
    if (app.settings().random_tracks && app.find_lap_ended()) {
        // A saved track without a scene gives way to one that exists, which
        // the bag then treats as the lap's.
        track_id = app.track_or_fallback(app.race().current_track_id);
        app.race().current_track_id = track_id;
    } else {
        // The fallback serves this attachment only: sel_track_id keeps its value, unlike
        // current_track_id in the branch above.
        track_id = app.track_or_fallback(app.settings().sel_track_id);
    }
    attach_track(app, track_id);
    // lap_set_up rather than start_race: the race is already under way, and start_race would judge
    // again from num_countries whether this is a single final lap.
    app.race_model().lap_set_up();
    app.move_cam_to_track();
    if (app.mixer()) app.mixer()->move_cam = true;
    app.spawn_marbles_continue_race();
    return true;
}

}  // namespace game
