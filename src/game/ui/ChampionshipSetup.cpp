/*
 * Lets the player put a season together and start it. The choices are held in setup_: the handlers
 * change that struct and then call refresh, which writes it back to the labels and rebuilds the
 * track buttons. The points field is the exception, as its text is parsed when start runs. Opening
 * the screen calls reset, so nothing carries over from an earlier visit. start checks the setup,
 * writes the season file and then hands over to the standings.
 */
#include "game/ui/ChampionshipSetup.h"

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>

#include "engine/core/SceneTree.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/Catalogue.h"
#include "game/ChampionshipFile.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/RaceHistory.h"
#include "game/ui/ChampionshipStandings.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/SelectionChoosers.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

constexpr engine::Vec2 kTrackButtonSize{314, 52};

std::string points_text(const std::vector<int>& points) {
    std::string text;
    for (int p : points) {
        if (!text.empty()) text += ',';
        text += std::to_string(p);
    }
    return text;
}

}  // namespace

ChampionshipSetup::ChampionshipSetup(std::string name) : Screen(std::move(name)) {}

void ChampionshipSetup::ready() {
    const std::pair<engine::BaseButton*, std::function<void()>> buttons[] = {
        {b_races_less_, [this] { change_races(-1); }},
        {b_races_more_, [this] { change_races(1); }},
        {b_elim_less_, [this] { change_elim(-1); }},
        {b_elim_more_, [this] { change_elim(1); }},
        {b_lap_point_, [this] { toggle_lap_point(); }},
        {b_draw_, [this] { draw_tracks(); }},
        {b_start_, [this] { start(); }},
    };
    for (const auto& [button, press] : buttons)
        if (button) button->pressed.connect(press);
    if (ob_field_) ob_field_->item_selected.connect([this](int i) { choose_field(i); });
    if (tree()) presets_ = ParticipantPresets::load(tree()->resources());
    // A screen that is visible from the beginning is filled here, because set_visible skips its
    // reset until the node is ready.
    if (visible()) reset();
}

void ChampionshipSetup::set_visible(bool on) {
    // Worked out before the base call changes visible(), so showing a screen that is already open
    // does not wipe the player's choices.
    const bool opening = on && !visible();
    engine::Control::set_visible(on);
    if (opening && is_ready()) reset();
}

void ChampionshipSetup::close() {
    UiLayer::dismiss(*this);
}

void ChampionshipSetup::reset() {
    setup_ = {};
    // With a fixed seed each opening draws the same tracks from the same unlocked list, since
    // draws_ also restarts at 0.
    if (tree()) setup_.seed = tree()->services().fixed_seed().value_or(std::random_device{}());
    unlocked_.clear();
    if (game() && tree())
        unlocked_ =
            Catalogue::raceable_tracks(tree()->resources(), game()->settings.unlocked_tracks);
    if (unlocked_.empty()) unlocked_ = {"1"};
    if (game()) setup_.elim_per_lap = game()->settings.elim_per_lap;
    if (ob_field_) {
        ob_field_->clear();
        for (const char* key : SelectionChoosers::kPresetKeys) ob_field_->add_item(tr(key));
    }
    draws_ = 0;
    // draw_tracks takes the number of races from the size of this list, so the empty entries must
    // be in place before the first draw.
    setup_.tracks.assign(kDefaultRaces, "");
    draw_tracks();
    choose_field(0);
    if (le_points_) le_points_->set_text(points_text(setup_.points));
}

void ChampionshipSetup::choose_field(int preset) {
    preset_ = std::clamp(preset, 0, ParticipantPresets::kPresetCount - 1);
    setup_.field = presets_.preset_codes(preset_);
    // The followed marble runs the season when it is in the field.
    setup_.followed.clear();
    const auto followed = game() ? game()->settings.sel_country_iso : std::nullopt;
    if (followed &&
        std::find(setup_.field.begin(), setup_.field.end(), *followed) != setup_.field.end())
        setup_.followed = *followed;
    const int field = static_cast<int>(setup_.field.size());
    // std::clamp needs an upper bound that is not below the lower one, so an empty field still
    // gives the range 1 to 1. With 4 marbles a setting of 6 becomes 4, and stays 4 when a larger
    // field is chosen afterwards.
    setup_.elim_per_lap = std::clamp(setup_.elim_per_lap, 1, std::max(1, field));
    if (ob_field_) ob_field_->select(preset_);
    refresh();
}

void ChampionshipSetup::change_races(int delta) {
    const int races = std::clamp(static_cast<int>(setup_.tracks.size()) + delta,
                                 Championship::kMinRaces, Championship::kMaxRaces);
    // Races added are drawn on from those kept, so the kept ones stay.
    if (races > static_cast<int>(setup_.tracks.size())) {
        const auto more = Championship::draw_tracks(unlocked_, races, setup_.seed + draws_);
        // The draw is asked for the full new count and only its tail is used: going from 5 races
        // to 6 appends from index 5 on.
        for (std::size_t i = setup_.tracks.size(); i < more.size(); ++i)
            setup_.tracks.push_back(more[i]);
    } else {
        setup_.tracks.resize(static_cast<std::size_t>(races));
    }
    refresh();
}

void ChampionshipSetup::change_elim(int delta) {
    const int field = static_cast<int>(setup_.field.size());
    setup_.elim_per_lap = std::clamp(setup_.elim_per_lap + delta, 1, std::max(1, field));
    refresh();
}

void ChampionshipSetup::draw_tracks() {
    // Each draw moves the seed on by one: seed + 0 when the screen opens, seed + 1 at the next
    // draw. The number of races stays the same.
    setup_.tracks = Championship::draw_tracks(unlocked_, static_cast<int>(setup_.tracks.size()),
                                              setup_.seed + draws_++);
    refresh();
}

void ChampionshipSetup::next_track_of(int index) {
    if (index < 0 || index >= static_cast<int>(setup_.tracks.size()) || unlocked_.empty()) return;
    std::string& track = setup_.tracks[static_cast<std::size_t>(index)];
    const auto at = std::find(unlocked_.begin(), unlocked_.end(), track);
    // Wraps round: with 1, 2 and 3 unlocked, a race on 3 goes to 1. A track that is not in the
    // list also goes to the first one.
    track = at == unlocked_.end() || at + 1 == unlocked_.end() ? unlocked_.front() : *(at + 1);
    refresh();
}

void ChampionshipSetup::toggle_lap_point() {
    setup_.fastest_lap_point = !setup_.fastest_lap_point;
    refresh();
}

// Blanks around a number and empty parts are skipped, so " 10, 8,,6 " gives 10, 8 and 6, and an
// empty field gives an empty table. One bad part rejects the whole text.
std::optional<std::vector<int>> ChampionshipSetup::typed_points() const {
    if (!le_points_) return setup_.points;
    std::vector<int> points;
    std::stringstream in(le_points_->text());
    for (std::string word; std::getline(in, word, ',');) {
        word.erase(0, word.find_first_not_of(' '));
        word.erase(word.find_last_not_of(' ') + 1);
        if (word.empty()) continue;
        // The limit of four characters keeps std::stoi at 9999 or below, so it cannot overflow. A
        // minus sign or a blank inside a number is rejected here too.
        if (word.size() > 4 || !std::all_of(word.begin(), word.end(), ::isdigit))
            return std::nullopt;
        const int v = std::stoi(word);
        if (v > Championship::kMaxPlacePoints) return std::nullopt;
        points.push_back(v);
    }
    if (points.size() > Championship::kMaxScoredPlaces) return std::nullopt;
    return points;
}

bool ChampionshipSetup::start() {
    if (!game() || !tree()) return false;
    UiLayer* layer = UiLayer::of(this);
    const auto points = typed_points();
    if (!points) {
        if (layer) layer->show_note("CHAMP_BAD_POINTS");
        return false;
    }
    setup_.points = *points;
    if (!Championship::check(setup_).empty()) return false;
    ChampionshipFile::Saved saved;
    saved.season = Championship(setup_);
    saved.started_utc = RaceHistory::now_utc();
    const std::string path = ChampionshipFile::default_path(tree()->resources());
    // The file has to be written before the screens change, because the standings read their
    // season from it. On failure this screen stays open with its choices.
    if (!game()->root.check_write(SaveProblems::File::Championship,
                                  ChampionshipFile::write(path, saved)))
        return false;
    auto* standings =
        layer ? layer->screen_as<ChampionshipStandings>("ChampionshipStandings") : nullptr;
    if (standings)
        layer->replace(*this, *standings);
    else
        close();
    return true;
}

void ChampionshipSetup::refresh() {
    if (l_field_count_) {
        std::string text = tr("CHAMP_FIELD");
        const auto at = text.find("{count}");
        if (at != std::string::npos) text.replace(at, 7, std::to_string(setup_.field.size()));
        l_field_count_->set_text(text);
    }
    if (l_races_) l_races_->set_text(std::to_string(setup_.tracks.size()));
    if (l_elim_) l_elim_->set_text(std::to_string(setup_.elim_per_lap));
    if (b_lap_point_)
        b_lap_point_->set_text(
            tr(setup_.fastest_lap_point ? "CHAMP_LAP_POINT_ON" : "CHAMP_LAP_POINT_OFF"));
    if (b_start_) b_start_->set_disabled(!Championship::check(setup_).empty());
    fill_track_buttons();
}

void ChampionshipSetup::fill_track_buttons() {
    if (!gc_tracks_) return;
    for (const auto& c : gc_tracks_->children()) {
        // The old button gives up its name so that the new B_Race1 does not share it. Freeing is
        // queued because a press on one of these buttons leads back here through next_track_of and
        // refresh.
        c->set_name("-");
        c->queue_free();
    }
    for (std::size_t i = 0; i < setup_.tracks.size(); ++i) {
        auto button = std::make_unique<engine::Button>("B_Race" + std::to_string(i + 1));
        button->set_style("button");
        button->set_font_size(24);
        button->set_size(kTrackButtonSize);
        button->set_custom_minimum_size(kTrackButtonSize);
        button->set_text(std::to_string(i + 1) + ". " +
                         tr(SelectTrack::name_key(setup_.tracks[i])));
        engine::Button* raw = gc_tracks_->add(std::move(button));
        raw->pressed.connect([this, i] { next_track_of(static_cast<int>(i)); });
    }
}

}  // namespace game
