/*
 * Runs the screen between laps and after the race. The race model's lap_ended and race_ended
 * signals make it show the offers that fit, and its buttons call RaceFlow, whose answer decides
 * what is shown next. After the final lap the menu button first opens the finale, with the
 * followed marble's place, a draw's winner and perhaps the reward. Labels and buttons keep their
 * state between laps, so the handlers that move on also hide what the last lap showed.
 */
#include "game/LapEnded.h"

#include <algorithm>
#include <string_view>

#include "engine/core/SceneTree.h"
#include "engine/locale/Localisation.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/Catalogue.h"
#include "game/GameSettings.h"
#include "game/HistoryRecorder.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/RaceFlow.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"
#include "game/names/NamedField.h"
#include "game/names/ShareLink.h"
#include "game/tracks/Track.h"
#include "game/ui/MarbleNames.h"
#include "game/ui/Shop.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// The followed marble's final place as the race-end line shows it: English
// ordinals ("3rd") in English; the other languages' sentences are written for
// the plain number ("Platz 3").
std::string final_place_text(const engine::Localisation& texts, int place) {
    if (engine::Localisation::language_of(texts.locale()) == "en")
        return race_rules::ordinal_suffix(place);
    return std::to_string(place);
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty, as an empty string is found at every position and the
// loop would not end.
void replace_all(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

LapEnded::LapEnded(std::string name) : engine::Control(std::move(name)) {}

// Child nodes and the game context are each tested before use, so a scene lacking one of them
// still gets the rest connected.
void LapEnded::ready() {
    if (game()) {
        RaceModel& model = game()->race_model;
        model_links_.add(model, model.lap_ended,
                         [this](const RaceModel::LapEnd& end) { show_lap_end(end); });
        model_links_.add(model, model.race_ended, [this] { show_race_end(); });
    }

    if (b_next_lap_) b_next_lap_->pressed.connect([this] { next_lap(); });
    if (b_replay_lap_) b_replay_lap_->pressed.connect([this] { replay_lap(); });
    if (b_menu_) b_menu_->pressed.connect([this] { menu(); });
    if (b_copy_results_) b_copy_results_->pressed.connect([this] { copy_results(); });
    if (b_menu2_) {
        b_menu2_->set_text(tr("BUTTON_M"));
        b_menu2_->pressed.connect([this] { menu2(); });
    }
}

void LapEnded::next_lap() {
    if (!game()) return;
    game()->flow.next_lap();
    UiLayer::dismiss(*this);
    // show_lap_end() only turns these two on, so they have to be turned off here or they would
    // still be showing at the next lap's end.
    show(l_eliminated_, false);
    show(b_replay_lap_, false);
    if (UiLayer* layer = UiLayer::of(this)) show(layer->pause_button(), true);
}

void LapEnded::show_lap_end(const RaceModel::LapEnd& end) {
    if (!game()) return;
    const RaceState& race = game()->race;
    if (UiLayer* layer = UiLayer::of(this)) show(layer->pause_button(), false);
    UiLayer::raise(*this);
    if (race.final_lap && b_next_lap_) b_next_lap_->set_text(tr("MAP_FL"));
    // For the last lap the rest is left to show_race_end(), which has its own texts and its own
    // test for the replay.
    if (end.race_over) return;
    const std::string sel = game()->settings.sel_country_iso.value_or("");
    // Laps count from 1 and the lists from 0, so lap 3 reads index 2. The max keeps a lap of 0
    // from turning into a huge unsigned index.
    const auto lap_index = static_cast<std::size_t>(std::max(0, end.lap - 1));
    // Being eliminated is not enough: the marble must be in this lap's own list, so one lost in an
    // earlier lap brings no offer now. The size test has to come before the indexing.
    if (race.player_eliminated && !sel.empty() && lap_index < race.results.size() &&
        contains(race.results[lap_index], sel)) {
        show(l_eliminated_, true);
        show(b_replay_lap_, true);
    }
}

void LapEnded::show_race_end() {
    if (!game()) return;
    const RaceState& race = game()->race;
    show(b_next_lap_, false);
    show(b_menu_, true);
    if (b_copy_results_) {
        b_copy_results_->set_text(tr("LAP_COPY"));
        b_copy_results_->set_visible(true);
    }
    const std::string sel = game()->settings.sel_country_iso.value_or("");
    // By now the results are reversed, so the front list is the final lap's, unlike in
    // show_lap_end(), which indexes them by lap.
    if (!sel.empty() && !race.results.empty() && contains(race.results.front(), sel)) {
        if (l_eliminated_) {
            l_eliminated_->set_text(tr("LAP_YMF") + " " +
                                    final_place_text(game()->localisation, race.player_result) +
                                    "!");
            l_eliminated_->set_visible(true);
        }
        // A followed marble that came first gets no replay offer; with any other place it does.
        if (race.player_result != 1) show(b_replay_lap_, true);
    }
    if (b_menu_) b_menu_->set_text(tr("BUTTON_C"));
}

// The screen is only hidden at first and is dismissed once the flow has granted the replay.
// Without a heart the method returns before that, leaving the label and the replay button as they
// were, so the offer still stands when the player comes back from the shop.
void LapEnded::replay_lap() {
    if (!game()) return;
    set_visible(false);
    if (game()->flow.replay_lap() == RaceFlow::Replay::NoHeart) {
        if (UiLayer* layer = UiLayer::of(this)) {
            // The shop opens over this screen, which a step back returns to.
            if (Shop* shop = layer->shop()) shop->show_counter_only();
            show(layer->back_button(), true);
        }
        return;
    }
    UiLayer::dismiss(*this);
    if (UiLayer* layer = UiLayer::of(this)) show(layer->pause_button(), true);
    show(l_eliminated_, false);
    show(b_replay_lap_, false);
}

// One button with two uses: while the flow's stage is RaceOver a press opens the finale, and at
// any other stage it leaves the race.
void LapEnded::menu() {
    if (!game()) return;
    RaceFlow& flow = game()->flow;
    if (flow.stage() != RaceFlow::Stage::RaceOver) {
        flow.leave();
        return;
    }
    if (b_menu_) b_menu_->set_text(tr("BUTTON_M"));
    show(b_replay_lap_, false);
    // Cleared before show_final_place(), which shows the label again only when the followed marble
    // is ranked; otherwise the race-end line would stay on in the finale.
    show(l_eliminated_, false);
    // A new screen: the copy button offers to copy again.
    if (b_copy_results_) b_copy_results_->set_text(tr("LAP_COPY"));
    const bool rewarded = flow.finale();
    show_final_place();
    show_draw_winner();
    // Comes last because it hides LapOptions, and with it the place label and the menu button
    // inside.
    if (rewarded) show_reward();
}

void LapEnded::show_final_place() {
    if (!game() || !l_eliminated_) return;
    const RaceState& race = game()->race;
    const std::string sel = game()->settings.sel_country_iso.value_or("");
    // Without a followed marble, a ranking that holds it, or a place of at least 1, the label
    // stays hidden.
    if (sel.empty() || !contains(race.final_results, sel) || race.player_result < 1) return;
    std::string text = tr("LAP_YOUR_PLACE");
    // The translation sets where the numbers stand. Place 3 of 44 fills in "3rd" and "44" in
    // English, "3" and "44" in other languages.
    replace_all(text, "{place}", final_place_text(game()->localisation, race.player_result));
    replace_all(text, "{count}", std::to_string(race.final_results.size()));
    l_eliminated_->set_text(text);
    l_eliminated_->set_visible(true);
}

void LapEnded::show_draw_winner() {
    if (!game() || !l_draw_winner_) return;
    const RaceState& race = game()->race;
    if (!race.draw) return;
    // The draw's rule picks from the final ranking; an empty code means no winner, and the label
    // is left untouched.
    const std::string code = race.draw->winner(race.final_results);
    if (code.empty()) return;
    std::string text = tr("DRAW_WINNER");
    replace_all(text, "{name}", std::string(NamedField::name_of(code)));
    l_draw_winner_->set_text(text);
    l_draw_winner_->set_visible(true);
}

void LapEnded::menu2() {
    reload_game();
}

// A marble entered by name gives two columns, place and name; any other gives three, with its code
// in between. The share link, when there is one, follows as a last line.
std::string LapEnded::results_text() const {
    if (!game() || !tree()) return {};
    const MarbleNames names(game()->catalogue, tree()->resources());
    std::string text;
    const std::vector<std::string>& ranking = game()->race.final_results;
    for (std::size_t i = 0; i < ranking.size(); ++i)
        text += std::to_string(i + 1) + '\t' +
                (NamedField::is_name_code(ranking[i]) ? std::string(NamedField::name_of(ranking[i]))
                                                      : ranking[i] + '\t' + names.of(ranking[i])) +
                '\n';
    // A race of names alone, on one track, is shared by the link that
    // replays it in the browser build.
    const RaceState& race = game()->race;
    // all_of is true for an empty list, hence the separate test that there is a ranking.
    const bool names_only =
        !ranking.empty() && std::all_of(ranking.begin(), ranking.end(), [](const std::string& c) {
            return NamedField::is_name_code(c);
        });
    if (names_only && race.replayed_by_link && !game()->settings.random_tracks) {
        ShareLink::Race shared;
        // The names go in as the field's entries list them, not in finishing order.
        for (const auto& e : race.named.entries()) shared.names.push_back(e.name);
        shared.seed = race.seed;
        shared.track = race.current_track_id;
        shared.elim_per_lap = game()->settings.elim_per_lap;
        shared.drum_steps = race.drum_steps;
        shared.draw = race.draw;
        // When no query can be made, the text is the ranking alone.
        if (const auto query = ShareLink::query(shared))
            text += tr("NAMES_LINK") + " " + *query + '\n';
    }
    return text;
}

// With nothing to copy, the clipboard and the button's text stay as they are. After a copy the
// button says so until menu() opens the finale and resets it.
void LapEnded::copy_results() {
    const std::string text = results_text();
    if (text.empty() || !tree()) return;
    tree()->services().device().set_clipboard_text(text);
    if (b_copy_results_) b_copy_results_->set_text(tr("LAP_COPIED"));
}

void LapEnded::reload_game() {
    if (game()) game()->flow.leave();
}

// Hiding LapOptions takes its menu button along, so B_Menu2, which sits outside it, is shown
// instead; its press leaves through reload_game().
void LapEnded::show_reward() {
    show(lap_options_, false);
    show(reward_, true);
    show(b_menu2_, true);  // the way back while the options are hidden
}

}  // namespace game
