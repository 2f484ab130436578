/*
 * Shows the saved season as a table, a chart and a final podium, starts its races and books their
 * results. The season file is the link between these parts: reload reads it into saved_ when the
 * screen opens, and fill paints everything from that copy. next_race marks the race as running in
 * the file before it launches. While season_race_ is set, the race model's events read the file
 * afresh, change it and write it back, so saved_ catches up at the next opening.
 */
#include "game/ui/ChampionshipStandings.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unordered_set>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Panel.h"
#include "game/App.h"
#include "game/GameRoot.h"
#include "game/GameSettings.h"
#include "game/RaceFlow.h"
#include "game/RaceHistory.h"
#include "game/RaceState.h"
#include "game/ui/ChampionshipSetup.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

constexpr engine::Color kRowColour = engine::Color::rgb8(0x1b, 0x21, 0x40);
constexpr engine::Color kText = engine::colors::kWhite;
constexpr engine::Color kGold = engine::Color::rgb8(0xff, 0xd2, 0x3f);
constexpr engine::Color kUp = engine::Color::rgb8(0x4c, 0xd9, 0x64);
constexpr engine::Color kDown = engine::Color::rgb8(0xff, 0x5a, 0x5a);
constexpr engine::Color kQuiet = engine::Color::rgb8(0xb4, 0xb8, 0xcc);
// The chart's lines other than the followed marble's gold.
constexpr engine::Color kLineColours[] = {
    engine::Color::rgb8(0x22, 0xc3, 0xa6), engine::Color::rgb8(0x6b, 0x9b, 0xff),
    engine::Color::rgb8(0xff, 0x7a, 0xc6), engine::Color::rgb8(0xff, 0x9f, 0x43),
    engine::Color::rgb8(0xb3, 0x88, 0xff), engine::Color::rgb8(0x9b, 0xe1, 0x5d),
    engine::Color::rgb8(0x4f, 0xd1, 0xf0), engine::Color::rgb8(0xf0, 0xe6, 0x8c),
    engine::Color::rgb8(0xff, 0x6b, 0x6b), engine::Color::rgb8(0xd0, 0xd0, 0xd0)};

// The table's columns: left edge and width in a row, px.
struct ColumnBox {
    float x, width;
};
constexpr ColumnBox kPosition{0, 56};
constexpr ColumnBox kMovement{56, 64};
constexpr engine::Rect2 kFlagBox{{124, 6}, {54, 36}};
constexpr ColumnBox kName{184, 220};
constexpr ColumnBox kPoints{404, 80};
// Place columns follow the points column, which ends at 484. Race 1 starts at 490 and race 16 at
// 490 + 15 * 35 = 1015, ending at 1050.
constexpr float kPlacesX = 490;
// Each race's place column; sixteen fill the row.
constexpr float kPlaceWidth = 35;

std::string flag_path(const std::string& code) {
    return "textures/flags/rect/" + code + ".png";
}

// The text is inset by 4 px on each side so that neighbouring columns do not touch: the points box
// of 404 and 80 gives a label at 408, 72 wide. The row owns the label that is returned.
engine::Label* add_cell(engine::Control& row, std::string name, ColumnBox box, engine::HAlign align,
                        std::string text, engine::Color colour, int font_size = 26) {
    auto label = std::make_unique<engine::Label>(std::move(name));
    label->set_rect({{box.x + 4, 0}, {box.width - 8, ChampionshipStandings::kRowSize.y}});
    label->set_font_size(font_size);
    label->set_font_color(colour);
    label->set_align(align);
    label->set_valign(engine::VAlign::Center);
    label->set_text(std::move(text));
    return row.add(std::move(label));
}

// The arrow stands for the sign, so 2 gives an up arrow and "2", and -3 a down arrow and "3". No
// movement gives an empty cell.
std::string movement_text(int movement) {
    if (movement > 0) return "\u25b2" + std::to_string(movement);
    if (movement < 0) return "\u25bc" + std::to_string(-movement);
    return "";
}

}  // namespace

ChampionshipStandings::ChampionshipStandings(std::string name) : Screen(std::move(name)) {}

ChampionshipStandings::~ChampionshipStandings() {
    // The confetti is a child of the game's world, not of this screen, so it would not go away
    // with the screen by itself.
    stop_confetti();
}

void ChampionshipStandings::ready() {
    const std::pair<engine::BaseButton*, std::function<void()>> buttons[] = {
        {b_next_race_, [this] { next_race(); }},
        {b_copy_, [this] { copy_standings(); }},
        {b_end_, [this] { end_season(); }},
        {b_new_, [this] { new_season(); }},
    };
    for (const auto& [button, press] : buttons)
        if (button) button->pressed.connect(press);
    // The links below need the race model and the root, so without a game only the buttons work.
    if (!game()) return;
    RaceModel& model = game()->race_model;
    model_links_.add(model, model.finish_booked,
                     [this](const RaceModel::Finish& f) { on_finish(f); });
    model_links_.add(model, model.lap_ended, [this](const RaceModel::LapEnd& e) { on_lap_end(e); });
    model_links_.add(model, model.race_ended, [this] { on_race_end(); });
    game()->root.when_started_up([this] { show_unseen(); });
}

void ChampionshipStandings::set_visible(bool on) {
    const bool opening = on && !visible();
    engine::Control::set_visible(on);
    // Each opening reads the file again, which is how results booked by on_race_end since the last
    // visit reach the table.
    if (opening && is_ready()) reload();
    if (!on) stop_confetti();
}

void ChampionshipStandings::close() {
    UiLayer::dismiss(*this);
}

// Gives the season in the file, or nothing when the reading holds none. A file that is set aside
// or unusable is reported in the log and, where there is a layer, to the player. saved_ is left
// alone, so callers decide what to do with the copy.
std::optional<ChampionshipFile::Saved> ChampionshipStandings::read_saved() const {
    if (!tree()) return std::nullopt;
    const engine::Resources& res = tree()->resources();
    auto reading = ChampionshipFile::read(ChampionshipFile::default_path(res),
                                          RaceHistory::packaged_marbles(res),
                                          ChampionshipFile::packaged_tracks(res));
    if (reading.state == ChampionshipFile::Reading::State::SetAside ||
        reading.state == ChampionshipFile::Reading::State::Unusable) {
        tree()->services().print("championship.json is not a season (" + reading.problem +
                                 "): kept aside");
        if (UiLayer* layer = UiLayer::of(this)) layer->show_note("CHAMP_SET_ASIDE");
    }
    // The move is written out because returning a member of a local variable would otherwise copy
    // it.
    return std::move(reading.saved);
}

bool ChampionshipStandings::write(const ChampionshipFile::Saved& saved) const {
    if (!game() || !tree()) return false;
    return game()->root.check_write(
        SaveProblems::File::Championship,
        ChampionshipFile::write(ChampionshipFile::default_path(tree()->resources()), saved));
}

void ChampionshipStandings::open_from_menu() {
    UiLayer* layer = UiLayer::of(this);
    if (!layer) return;
    // The reading only decides which screen opens; this screen takes its own copy in reload.
    if (read_saved()) {
        layer->open(*this);
        return;
    }
    if (auto* setup = layer->screen_as<ChampionshipSetup>("ChampionshipSetup")) layer->open(*setup);
}

void ChampionshipStandings::show_unseen() {
    const auto saved = read_saved();
    // With three races run and standings_shown at 2 the last result has not been seen, so the
    // screen opens. Once reload has stored 3, it does not open again until another race is booked.
    if (!saved || saved->standings_shown >= saved->season.races_run()) return;
    // Only over the main menu: a race set up otherwise (a headless runner's)
    // comes first.
    UiLayer* layer = UiLayer::of(this);
    engine::Node* menu = layer ? layer->main_menu() : nullptr;
    if (!menu || !menu->visible() || (game() && game()->race.race_started)) return;
    layer->open(*this);
}

void ChampionshipStandings::reload() {
    saved_ = read_saved();
    if (game() && tree()) names_ = MarbleNames(game()->catalogue, tree()->resources());
    // Opening the screen counts as having seen the standings. If this write fails, the file keeps
    // the older number and show_unseen finds the result unseen at the next start.
    if (saved_ && saved_->standings_shown < saved_->season.races_run()) {
        saved_->standings_shown = saved_->season.races_run();
        write(*saved_);
    }
    fill();
}

std::string ChampionshipStandings::with(std::string text, std::string_view field,
                                        const std::string& value) const {
    // The search goes on behind the inserted value, so a value that contains the field itself
    // cannot loop for ever. The braces keep similar fields apart: replacing {race} by 3 in "{race}
    // of {races}" gives "3 of {races}".
    for (auto at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

void ChampionshipStandings::fill() {
    // fill_table and fill_chart append to these lists, so they have to be empty before each fill.
    row_codes_.clear();
    chart_codes_.clear();
    // The fill functions further down use saved_ without testing it, so a missing season must not
    // get past this point.
    if (!saved_) {
        if (rows_)
            for (const auto& c : rows_->children()) c->queue_free();
        return;
    }
    const Championship& season = saved_->season;
    if (l_title_) {
        const std::string races = std::to_string(season.race_count());
        if (season.finished())
            l_title_->set_text(
                with(tr("CHAMP_CHAMPION"), "{name}", name_of(season.standings().front().code)));
        else if (season.races_run() == 0)
            l_title_->set_text(with(tr("CHAMP_BEFORE"), "{races}", races));
        else
            l_title_->set_text(
                with(with(tr("CHAMP_AFTER"), "{race}", std::to_string(season.races_run())),
                     "{races}", races));
    }
    fill_table();
    fill_chart();
    fill_buttons();
    fill_finale();
}

void ChampionshipStandings::fill_table() {
    const Championship& season = saved_->season;
    const std::string& followed = season.setup().followed;
    if (header_) {
        for (const auto& c : header_->children()) {
            // The old cells are renamed because the new ones take the same names while the old are
            // still queued for freeing.
            c->set_name("-");
            c->queue_free();
        }
        add_cell(*header_, "L_Points", kPoints, engine::HAlign::Right, tr("CHAMP_PTS"), kGold, 22);
        // Every race of the season gets its number here, gold for those already run and grey for
        // those to come. After 2 of 5 races, 1 and 2 are gold.
        for (int i = 0; i < season.race_count(); ++i)
            add_cell(*header_, "L_Race" + std::to_string(i + 1),
                     {kPlacesX + kPlaceWidth * static_cast<float>(i), kPlaceWidth},
                     engine::HAlign::Center, std::to_string(i + 1),
                     i < season.races_run() ? kGold : kQuiet, 20);
    }
    const auto standings = season.standings();
    // Collected before the test for rows_, so the order is known even when the scene has no table.
    for (const auto& s : standings) row_codes_.push_back(s.code);
    if (!rows_) return;
    for (const auto& c : rows_->children()) {
        c->set_name("-");
        c->queue_free();
    }
    for (const auto& s : standings) {
        const bool is_followed = s.code == followed;
        const engine::Color ink = is_followed ? kGold : kText;
        auto row = std::make_unique<engine::Panel>("P_" + s.code);
        row->set_custom_minimum_size(kRowSize);
        row->set_size(kRowSize);
        row->set_bg_color(kRowColour);
        row->set_border_width(is_followed ? 2 : 0);
        row->set_border_color(kGold);
        add_cell(*row, "L_Position", kPosition, engine::HAlign::Right, std::to_string(s.position),
                 ink);
        // The colour for a fall is also given to a marble that has not moved, which does not show
        // because its text is empty.
        add_cell(*row, "L_Movement", kMovement, engine::HAlign::Center, movement_text(s.movement()),
                 s.movement() > 0 ? kUp : kDown, 22);
        auto flag = std::make_unique<engine::TextureRect>("TR_Flag");
        flag->texture = flag_path(s.code);
        flag->stretch_mode = engine::StretchMode::KeepAspectCentered;
        flag->set_rect(kFlagBox);
        row->add(std::move(flag));
        add_cell(*row, "L_Name", kName, engine::HAlign::Left, name_of(s.code), ink, 24);
        add_cell(*row, "L_Points", kPoints, engine::HAlign::Right, std::to_string(s.points), ink);
        // A place of 0 is shown as a dash and a win in gold. Column i uses the same offset as the
        // header's race number, so both must change together.
        for (std::size_t i = 0; i < s.places.size(); ++i)
            add_cell(*row, "L_Place" + std::to_string(i + 1),
                     {kPlacesX + kPlaceWidth * static_cast<float>(i), kPlaceWidth},
                     engine::HAlign::Center, s.places[i] ? std::to_string(s.places[i]) : "-",
                     s.places[i] == 1 ? kGold : kQuiet, 18);
        rows_->add(std::move(row));
    }
}

void ChampionshipStandings::fill_chart() {
    const Championship& season = saved_->season;
    const auto standings = season.standings();
    // The count is limited to the size of the standings, since a small field would otherwise be
    // read past its end.
    std::vector<Championship::Standing> top(
        standings.begin(),
        standings.begin() + static_cast<std::ptrdiff_t>(std::min(kChartMarbles, standings.size())));
    // The followed marble's line is the main one, drawn on top in gold.
    const std::string& followed = season.setup().followed;
    // The partition is stable, so the others keep their table order: A, B, F, D with F followed
    // becomes F, A, B, D. A followed marble ranked below the top group is not added, and the
    // leader then stays first.
    std::stable_partition(top.begin(), top.end(),
                          [&](const Championship::Standing& s) { return s.code == followed; });
    const bool followed_shown = !top.empty() && top.front().code == followed;
    const auto series = season.points_over_races(top);
    for (const auto& s : top) chart_codes_.push_back(s.code);
    if (chart_) {
        chart_->set_visible(season.races_run() > 0);
        std::vector<engine::Chart::Series> more;
        // Series 0 is the main line, so the others start at 1 and take colours from 0: series 1
        // gets colour 0, series 10 gets colour 9 and series 11 begins again at 0.
        for (std::size_t i = 1; i < series.size(); ++i)
            more.push_back({std::vector<double>(series[i].begin(), series[i].end()),
                            kLineColours[(i - 1) % std::size(kLineColours)]});
        chart_->set_values(series.empty()
                               ? std::vector<double>{}
                               : std::vector<double>(series[0].begin(), series[0].end()));
        chart_->set_line_color(followed_shown ? kGold : kLineColours[std::size(kLineColours) - 1]);
        chart_->set_more_series(std::move(more));
    }
    if (legend_) {
        for (const auto& c : legend_->children()) {
            c->set_name("-");
            c->queue_free();
        }
        // Before the first race the legend stays empty, just as the chart is hidden.
        for (std::size_t i = 0; i < top.size() && season.races_run() > 0; ++i) {
            auto label = std::make_unique<engine::Label>("L_" + top[i].code);
            label->set_custom_minimum_size({340, 30});
            label->set_size({340, 30});
            label->set_font_size(22);
            // These colours must follow the same rule as the chart's lines above. Index 9 is the
            // last of the ten line colours, which the chart picks through the size of the list.
            label->set_font_color(i == 0 ? (followed_shown ? kGold : kLineColours[9])
                                         : kLineColours[(i - 1) % std::size(kLineColours)]);
            label->set_text("\u25cf " + std::to_string(top[i].position) + ". " +
                            name_of(top[i].code) + " (" + std::to_string(top[i].points) + ")");
            legend_->add(std::move(label));
        }
    }
}

// Tells whether the autosave can be taken up as this season's race. The season must have a race
// marked as running, and the autosave must have as many marbles as the field and name none from
// outside it. An autosave of 16 marbles does not match a field of 32.
bool ChampionshipStandings::continues_saved_race() const {
    if (!saved_ || !saved_->race_running || !tree()) return false;
    const auto race = App::read_autosave(tree()->resources());
    if (!race) return false;
    // Only a saved race of this field is the season's.
    const auto& field = saved_->season.setup().field;
    if (race->num_countries != static_cast<int>(field.size())) return false;
    const std::unordered_set<std::string> codes(field.begin(), field.end());
    return std::all_of(race->current_lap_order.begin(), race->current_lap_order.end(),
                       [&](const std::string& c) { return codes.count(c) > 0; });
}

void ChampionshipStandings::fill_buttons() {
    const Championship& season = saved_->season;
    const bool over = season.finished();
    const std::string race = std::to_string(season.races_run() + 1);
    if (l_next_) {
        l_next_->set_visible(!over);
        // Asked only while the season goes on, since a finished one has no next track to name.
        if (!over)
            l_next_->set_text(with(with(with(tr("CHAMP_NEXT"), "{race}", race), "{races}",
                                        std::to_string(season.race_count())),
                                   "{track}", tr(SelectTrack::name_key(season.next_track()))));
    }
    if (b_next_race_) {
        b_next_race_->set_visible(!over);
        b_next_race_->set_text(
            with(tr(continues_saved_race() ? "CHAMP_CONTINUE_RACE" : "CHAMP_START_RACE"), "{race}",
                 race));
    }
    // Also undoes the "copied" text that copy_standings leaves on the button.
    if (b_copy_) b_copy_->set_text(tr("CHAMP_COPY"));
    if (b_end_) b_end_->set_visible(!over);
    if (b_new_) b_new_->set_visible(over);
    if (side_) side_->set_visible(!over);
}

void ChampionshipStandings::fill_finale() {
    const Championship& season = saved_->season;
    const bool over = season.finished();
    if (podium_) podium_->set_visible(over);
    if (!over) {
        // The confetti of a finished season must not fall over one that is still going on.
        stop_confetti();
        return;
    }
    const auto standings = season.standings();
    // A field of fewer than three marbles leaves the remaining steps of the podium hidden.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool placed = i < standings.size();
        if (engine::TextureRect* flag = podium_flags_[i]) {
            flag->set_visible(placed);
            if (placed) flag->texture = flag_path(standings[i].code);
        }
        if (engine::Label* name = podium_names_[i]) {
            name->set_visible(placed);
            if (placed)
                name->set_text(name_of(standings[i].code) + "\n" +
                               std::to_string(standings[i].points) + " " + tr("CHAMP_PTS"));
        }
    }
    start_confetti();
}

void ChampionshipStandings::start_confetti() {
    // One burst at a time: filling the screen again while a burst is still held does not add a
    // second.
    if (!game() || confetti_) return;
    engine::Camera2D* cam = game()->root.cam();
    if (!cam) return;
    auto burst = std::make_unique<engine::ParticleBurst>("ChampionshipConfetti");
    burst->set_seed(kConfettiSeed);
    burst->set_lifetime(4.5f);
    // Under the podium, which stands over the world on the screen's right.
    const float zoom = cam->zoom() > 0 ? cam->zoom() : 1;
    // Distances in the world are scaled by the zoom on screen, so the offset and the speed below
    // are divided by it. At zoom 2 the offset is 260, 280 and the speed 750, which look the same
    // as 520, 560 and 1500 at zoom 1.
    burst->set_position(cam->global_position() + engine::Vec2{520, 560} / zoom);
    burst->set_z_index(100);
    // The world takes ownership of the burst, so only a plain pointer is kept for stopping it
    // later.
    auto* raw =
        static_cast<engine::ParticleBurst*>(game()->root.world().add_child(std::move(burst)));
    raw->burst(kConfettiPieces, 1500 / zoom, 0.6f);
    confetti_ = raw;
}

void ChampionshipStandings::stop_confetti() {
    // Queues the burst if one is still held and does nothing otherwise, so it can be called on
    // hiding, on refilling and from the destructor alike.
    if (engine::ParticleBurst* burst = confetti_.get()) burst->queue_free();
    confetti_ = nullptr;
}

bool ChampionshipStandings::next_race() {
    if (!game() || !saved_ || saved_->season.finished()) return false;
    const Championship::Setup& setup = saved_->season.setup();
    // The season's race on the game's own setup, for this scene only: the
    // settings file keeps the player's choices.
    GameSettings& settings = game()->settings;
    settings.sel_track_id = saved_->season.next_track();
    settings.random_tracks = false;
    settings.elim_per_lap = setup.elim_per_lap;
    settings.sel_country_iso =
        setup.followed.empty() ? std::nullopt : std::optional<std::string>(setup.followed);
    // Has to be asked before race_running is set below. That flag is part of the test, so an older
    // autosave with the same marbles would otherwise pass as the race about to start.
    const bool continuing = continues_saved_race();
    if (!continuing) {
        saved_->race_running = true;
        saved_->running_lap_one_first.clear();
        // The event handlers ignore a race that the file does not mark as running, so without this
        // write its result could not be booked and the race is not started.
        if (!write(*saved_)) return false;
    }
    // A continued race gets back the marble that on_lap_end stored after lap 1; a new race starts
    // with none.
    lap_one_first_ = saved_->running_lap_one_first;
    // Set ahead of the launch so that events raised while the race starts already count for the
    // season. It is taken back below if the race does not start.
    season_race_ = true;
    bool started = false;
    if (continuing) {
        started = game()->flow.continue_saved();
    } else {
        game()->flow.set_participants(static_cast<int>(setup.field.size()));
        started = game()->flow.launch(setup.field);
    }
    season_race_ = started;
    return started;
}

void ChampionshipStandings::copy_standings() {
    if (!saved_ || !tree()) return;
    tree()->services().device().set_clipboard_text(
        saved_->season.standings_tsv([this](const std::string& code) { return name_of(code); }));
    if (b_copy_) b_copy_->set_text(tr("CHAMP_COPIED"));
}

void ChampionshipStandings::end_season() {
    if (!tree()) return;
    // The autosave is deleted only when it belongs to this season, so a separate race stays
    // available. The test needs saved_, which is why it comes before the reset.
    if (saved_ && saved_->race_running && continues_saved_race() && game())
        game()->root.delete_autosave();
    ChampionshipFile::remove(ChampionshipFile::default_path(tree()->resources()));
    saved_.reset();
    close();
}

// The finished season stays in its file here. It is replaced when the setup's start writes the new
// one to the same path, so leaving the setup without starting keeps the old standings.
void ChampionshipStandings::new_season() {
    UiLayer* layer = UiLayer::of(this);
    auto* setup = layer ? layer->screen_as<ChampionshipSetup>("ChampionshipSetup") : nullptr;
    if (setup)
        layer->replace(*this, *setup);
    else
        close();
}

void ChampionshipStandings::on_finish(const RaceModel::Finish& finish) {
    // A replayed lap 1 books its first finisher again.
    if (season_race_ && game() && game()->race.current_lap == 1 && finish.position == 1)
        lap_one_first_ = finish.code;
}

void ChampionshipStandings::on_lap_end(const RaceModel::LapEnd& end) {
    // When the race ends with lap 1, nothing needs storing, as on_race_end takes lap_one_first_
    // straight from memory.
    if (!season_race_ || end.lap != 1 || end.race_over) return;
    // Kept in the file: a race continued after the game closed still knows it.
    auto saved = read_saved();
    if (!saved || !saved->race_running) return;
    saved->running_lap_one_first = lap_one_first_;
    write(*saved);
}

void ChampionshipStandings::on_race_end() {
    if (!season_race_ || !game()) return;
    // Cleared first, so a race is booked at most once per launch, whichever way this function
    // returns.
    season_race_ = false;
    auto saved = read_saved();
    if (!saved || !saved->race_running) return;
    Championship::RaceResult result;
    // Asked before add_result, because the result moves the season on to its next race.
    result.track = saved->season.next_track();
    result.ranking = game()->race.final_results;
    result.lap_one_first = lap_one_first_;
    if (!saved->season.add_result(std::move(result))) return;
    // Without this the file would still announce a running race, and the same race could be taken
    // up and booked again.
    saved->race_running = false;
    saved->running_lap_one_first.clear();
    write(*saved);
    // Reached with the result that completes the season, so the season enters the history once,
    // after its own file has been written.
    if (saved->season.finished() && tree()) {
        const engine::Resources& res = tree()->resources();
        game()->root.check_write(SaveProblems::File::History,
                                 RaceHistory::record_season(RaceHistory::default_path(res),
                                                            RaceHistory::season_from(saved->season),
                                                            RaceHistory::packaged_marbles(res)));
    }
}

}  // namespace game
