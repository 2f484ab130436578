/*
 * Joins the parts of a game scene and runs it from start-up to finale. Entering the tree loads the
 * message tables and hands the context to the nodes; ready() then wires audio, probe and services
 * and ends in start_up(), which takes seed, settings, catalogue and marbles in that order. After
 * that the physics steps drive the race model. Continued races and finales bring their marbles in
 * through coroutines that pause after each one. The settings and autosave writes made here pass
 * their result to check_write, which reports failures.
 */
#include "game/App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/Services.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/ConfigFile.h"
#include "engine/settings/FolderLock.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Control.h"
#include "game/Advertising.h"
#include "game/AudioPlayer.h"
#include "game/CountryMarble.h"
#include "game/GameServices.h"
#include "game/HistoryRecorder.h"
#include "game/HttpRequest.h"
#include "game/LapEnded.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/MarbleTag.h"
#include "game/Mixer.h"
#include "game/RaceAchievements.h"
#include "game/RaceCamera.h"
#include "game/RaceFlow.h"
#include "game/RaceModel.h"
#include "game/RaceRules.h"
#include "game/SceneRaceWorld.h"
#include "game/ServicesConfig.h"
#include "game/TakesGameContext.h"
#include "game/names/NamedMarbles.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/Options.h"
#include "game/ui/Texts.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

constexpr const char* kSettingsFile = "settings.cfg";
constexpr const char* kAutosaveFile = "autosave.cfg";

}  // namespace

// Members are built in the order the header declares them, whatever the order of this list. The
// helpers are given an App still under construction, so their constructors must not use parts
// declared after them, such as catalogue_ or rng_.
App::App()
    : race_world_(std::make_unique<SceneRaceWorld>(*this)),
      race_model_(std::make_unique<RaceModel>(race_, settings_, *race_world_)),
      achievements_(std::make_unique<RaceAchievements>(*this)),
      history_recorder_(std::make_unique<HistoryRecorder>(*this)),
      race_flow_(std::make_unique<RaceFlow>(*this)),
      context_{.settings = settings_,
               .race = race_,
               .race_model = *race_model_,
               .flow = *race_flow_,
               .catalogue = catalogue_,
               .localisation = localisation_,
               .watch_clock = watch_clock_,
               .sound_effects = sound_effects_,
               .probe = probe_,
               .rng = rng_,
               .root = *this} {
    set_name("App");
    // A booked marble that stays in the race pops.
    race_model_->finish_booked.connect([this](const RaceModel::Finish& f) {
        if (!f.eliminated) sound_effects_.play("pop");
    });
    probe_.set_on_ad_loaded([this] {
        // The advertisement may finish loading at any moment, so the state is checked when the
        // callback runs: during a race, or without a screen layer, the chest button stays as it
        // is.
        if (race_.race_started || !ui_) return;
        if (auto* layer = dynamic_cast<UiLayer*>(ui_.get()))
            if (engine::Node* chest = layer->chest_button()) chest->set_visible(true);
    });
}

App::~App() = default;

std::unique_ptr<App> App::instantiate_scene(engine::Resources& resources, std::string* why) {
    auto node = resources.instantiate(game_scene, why);
    if (node && !dynamic_cast<App*>(node.get())) {
        if (why) *why = std::string(game_scene) + ": the root is not the game (App)";
        return nullptr;
    }
    // The dynamic_cast above has settled the type, so static_cast is enough to pass the ownership
    // on. A scene that could not be built arrives here as null and is returned as null.
    return std::unique_ptr<App>(static_cast<App*>(node.release()));
}

void App::enter_tree() {
    engine::Node2D::enter_tree();
    // The tables are there before any child is made ready, so that screens
    // and the board that text themselves at start-up find their messages.
    localisation_.set_device_locale(tree()->services().device_locale());
    localisation_.load(tree()->resources());
    // Before any node of the scene is ready: they find their state at ready().
    TakesGameContext::hand_in(*this, context_);
}

void App::find_children() {}

void App::ready() {
    find_children();
    if (map_template_) map_template_->join_race(*race_model_, rng_, sound_effects_);
    {
        const ServicesConfig services = ServicesConfig::load(tree()->resources());
        probe_.attach(http_request_, timer_check_internet_, services.probe_url,
                      services.check_internet_period);
    }
    if (game_services_)
        game_services_->record_failed.connect([this](const engine::WriteResult& written) {
            // Counted as a failure of the settings file, so it shares the once-per-session note
            // with App's own settings writes.
            check_write(SaveProblems::File::Settings, written);
        });
    sound_effects_.set_players(asp_sfx_, asp_sfx2_, asp_sfx3_);
    music_.set_player(asp_music_);
    // The end of a song asks for the next one, so the first play_next_song in start_up() is enough
    // to keep the music going.
    if (asp_music_) asp_music_->finished.connect([this] { music_.play_next_song(); });
    // The referee closes laps in the physics step.
    set_physics_processing(true);
    // Has to come last: start_up() already checks the probe and plays the first song, which need
    // the connections made above.
    start_up();
}

void App::physics_process(double /*dt*/) {
    // Counted first: a lap that ends in this step ends at its number.
    ++scene_steps_;
    race_model_->physics_step();
}

void App::start_up() {
    // Random sources: a fixed seed, or the clock.
    std::uint64_t seed = 0;
    if (tree() && tree()->services().fixed_seed()) {
        seed = *tree()->services().fixed_seed();
    } else {
        seed = static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
    seed_ = seed;
    rng_.set_seed(seed);
    // The tree's generator gets the seed with some bits flipped, so the two generators do not
    // start from the same value, yet both repeat when the seed is fixed.
    if (tree()) tree()->random().set_seed(seed ^ 0x9E3779B97F4A7C15ull);

    // Settings (the language tables are loaded on entering the tree).
    load_settings();
    // Texts are applied after load_settings, because a stored language may have replaced the
    // device's locale.
    if (ui_) Texts::apply_layout_texts(*ui_, localisation_);
    if (auto* layer = dynamic_cast<UiLayer*>(ui_.get()))
        layer->follow_reading_direction(Texts::right_to_left(localisation_));
    probe_.check();

    // Built before the next two calls, which work from its entries: one translates the country
    // names, the other goes through the scene files.
    catalogue_.build(tree()->resources());
    translate_country_names();
    spawn_marbles();

    // The playlist is handed the tree's generator, which must have been seeded by now for a fixed
    // seed to have its effect.
    if (tree()) music_.load_playlist(tree()->resources(), tree()->random());
    music_.play_next_song();

    // Set before the signal goes out: a handler that calls when_started_up from inside it is then
    // run at once, instead of waiting for a signal that will not come again.
    started_up_ = true;
    startup_finished.emit();
}

void App::when_started_up(std::function<void()> fn) {
    if (started_up_)
        fn();
    else
        startup_finished.connect(std::move(fn));
}

// ---- The world.

void App::add_highlight(engine::PhysicsBody* marble) {
    if (!marble) return;
    engine::Node* shape = marble->find(CountryMarble::kShape);
    // A marble that already has its outline is left alone, so a repeated call does not stack a
    // second sprite on it.
    if (!shape || shape->find("S_Outline")) return;
    auto outline = std::make_unique<engine::Sprite>("S_Outline");
    outline->load_texture(target_texture, tree()->resources());
    outline->set_scale({0.085f, 0.085f});
    outline->set_z_index(1);
    shape->add_child(std::move(outline));
    // The outline turns with the marble and shrinks with the view: the tag
    // stays upright and readable.
    MarbleTag* tag = marble_tag();
    if (!tag) {
        auto made = std::make_unique<MarbleTag>();
        // The tag is made at the first highlight, long after enter_tree handed the context to the
        // scene's nodes, so it is given the context here before it joins the tree.
        made->take_game_context(context_);
        tag = add(std::move(made));
    }
    tag->follow(marble, CountryMarble::code_of(*marble));
}

MarbleTag* App::marble_tag() const {
    return find_as<MarbleTag>("MarbleTag");
}

void App::spawn_marbles() {
    if (!marbles_) return;
    for (const auto& file : catalogue_.country_scene_files()) {
        const auto scene = tree()->resources().load_scene(Catalogue::country_scene_path(file));
        if (!scene) continue;
        auto marble = scene->instantiate_as<engine::PhysicsBody>();
        if (!marble) continue;
        // Up to 10 units of shift each way keep marbles whose scenes share a position from
        // starting exactly on top of each other: x = 100 with dx = -4 becomes 96. The draws follow
        // the file order, and a scene that fails to load draws nothing, so the same seed repeats
        // the layout as long as the same scenes load.
        const double dx = rng_.randf_range(-10, 10);
        const double dy = rng_.randf_range(-10, 10);
        const engine::Vec2 p = marble->position();
        marble->set_position({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)});
        marbles_->add_child(std::move(marble));
    }
}

std::unique_ptr<engine::PhysicsBody> App::create_marble(const std::string& code) {
    // Name codes are looked up in race_.named, so the race state must be in place before such a
    // marble is made.
    if (NamedField::is_name_code(code))
        return NamedMarbles::create(tree()->resources(), race_.named, code);
    return Catalogue::create_marble(tree()->resources(), code);
}

engine::Task App::spawn_marbles_continue_race() {
    // A copy, because the coroutine waits between marbles and the race state may change during
    // those waits.
    const std::vector<std::string> order = race_.current_lap_order;
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto marble = create_marble(order[i]);
        if (!marble) continue;
        // In the first lap no marble has a place yet to compare with.
        if (auto* cm = dynamic_cast<CountryMarble*>(marble.get()); cm && race_.current_lap > 1)
            cm->last_result = static_cast<int>(i) + 1;
        // Taken before the move gives the marble to the tree. It is used before the next wait and
        // not kept beyond it, since the marble may be gone by then.
        engine::PhysicsBody* raw = marble.get();
        // Without the teleport point no later marble could be placed either, so the task ends here
        // and the lap is not started.
        if (!add_at_marbles_tp(std::move(marble))) co_return;
        if (settings_.highlight_country && settings_.sel_country_iso &&
            *settings_.sel_country_iso == order[i])
            add_highlight(raw);
        // The wait follows the last marble too: 20 marbles take 20 * 0.25 = 5 s before the lap is
        // started.
        co_await engine::wait(this, 0.25);
    }
    if (map_template_) map_template_->start_lap(5.0);
}

engine::Task App::spawn_marbles_end_race() {
    race_model_->show_finale();
    // Copied for the same reason as the lap order above: the loop waits between rows.
    const std::vector<std::string> ranking = race_.final_results;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        auto marble = create_marble(ranking[i]);
        if (!marble) continue;
        // The flag's path is read while the marble is still owned here. It stays empty when the
        // marble has no flag sprite, and the row is added without one.
        std::string flag;
        if (auto* rect = marble->find_as<engine::Sprite>(CountryMarble::kFlag))
            flag = rect->texture_path();
        if (!add_at_marbles_tp(std::move(marble))) co_return;
        // The place comes from the position in the ranking, not from the number of rows added: if
        // the second of three marbles cannot be made, the board shows places 1 and 3.
        if (leaderboard_) leaderboard_->add_result(static_cast<int>(i) + 1, flag, ranking[i], "");
        co_await engine::wait(this, finale_row_interval);
    }
    if (leaderboard_) {
        // The blank rows go in without waits, so they all follow the last place before the board
        // is told to rest at its top.
        for (int k = 0; k < 22; ++k) leaderboard_->add_result(0, "", "", "", true);
        // The whole ranking is in: the board shows its top, the medals.
        leaderboard_->rest_at_top();
    }
}

void App::move_cam_to_track() {
    if (!t_cam_ || !cam_) return;
    // The marbles teleport from the drum into the map's tunnel, so nothing
    // crosses the empty stretch between them: the glide starts with the
    // course mostly in view and rises onto the whole of it.
    t_cam_->interpolate_position(cam_, cam_glide_from, cam_on_course, cam_glide_seconds,
                                 engine::Easing::SineInOut);
    t_cam_->start();
}

void App::stop_cam_glide() {
    if (t_cam_ && t_cam_->is_active()) t_cam_->stop();
}

engine::Node2D* App::p_marbles_tp() const {
    return map_template_ ? map_template_->p_marblestp.get() : nullptr;
}

// Without a map this gives the origin, which looks like a real position; a caller that must tell
// the two apart asks p_marbles_tp() for null.
engine::Vec2 App::marbles_tp_position() const {
    if (auto* p = p_marbles_tp()) return p->global_position();
    return {};
}

// Takes the marble over in either case: when the result is false, it is destroyed on return and a
// raw pointer taken earlier no longer holds.
bool App::add_at_marbles_tp(std::unique_ptr<engine::PhysicsBody> marble) {
    engine::Node2D* p = p_marbles_tp();
    if (!p) return false;
    // The position is relative to the new parent, so zero puts the marble on the teleport point
    // wherever the map stands and drops the place its own scene gave it.
    marble->set_position({0, 0});
    marble->set_rotation(0);
    p->add_child(std::move(marble));
    return true;
}

LapEnded* App::find_lap_ended() const {
    auto* layer = dynamic_cast<UiLayer*>(ui_.get());
    return layer ? layer->lap_ended() : nullptr;
}

// ---- Settings and autosave.

std::vector<std::string> App::raceable_tracks() const {
    return Catalogue::raceable_tracks(tree()->resources(), settings_.unlocked_tracks);
}

std::string App::track_or_fallback(const std::string& id) const {
    if (Catalogue::track_exists(tree()->resources(), id)) return id;
    const auto tracks = raceable_tracks();
    // If "12" has no scene and the raceable tracks are "3" and "5", the race runs on "3".
    return tracks.empty() ? "1" : tracks.front();
}

std::string App::settings_path(const engine::Resources& resources) {
    return resources.user_path(kSettingsFile);
}
std::string App::autosave_path(const engine::Resources& resources) {
    return resources.user_path(kAutosaveFile);
}

// Loads the file, turns its values into ones the game can run with, and then shows them. The write
// at the end stores at most the language and the version, so the corrected track list and
// selection stay in memory until another save includes them.
void App::load_settings() {
    using engine::ConfigFile;
    // The lock lasts for this block alone. A start that does not get it leaves the temporaries for
    // a later one.
    if (const auto& folder = tree()->resources().user_dir(); !folder.empty()) {
        // Temporaries left by a write that was killed midway; only under the
        // lock is none of them another process's write under way.
        const engine::FolderLock lock((folder / kSettingsFile).string());
        if (lock.locked())
            engine::AtomicFile::remove_stale_temporaries(
                folder, {kSettingsFile, kAutosaveFile, RaceHistory::kFileName});
    }
    const auto path = settings_path(tree()->resources());
    const GameSettings::Loaded loaded = settings_.load(path);
    const std::optional<std::string>& language = loaded.language;
    // A stored language takes precedence over the device locale set in enter_tree.
    if (language) localisation_.set_locale(*language);
    for (const auto& key : loaded.unknown_keys) SaveProblems::of(*tree()).unknown_key(path, key);
    // Track ids without a scene are ignored; the selected track falls back
    // to an unlocked one that exists.
    settings_.unlocked_tracks = raceable_tracks();
    // Keeps the list from being empty even when no stored track has a scene, with the same last
    // resort as track_or_fallback.
    if (settings_.unlocked_tracks.empty()) settings_.unlocked_tracks = {"1"};
    settings_.sel_track_id = track_or_fallback(settings_.sel_track_id);
    show_settings();
    // Without a data folder there is nothing to write to, and the values just loaded serve for the
    // session.
    if (path.empty()) return;
    // A device locale other than English is stored at the first start.
    std::vector<std::pair<std::string, engine::Variant>> written;
    // With locale "de" and no language in the file, "de" is stored. With "en" nothing is, so the
    // device's locale decides again at the next start.
    if (localisation_.locale() != "en" && !language)
        written.emplace_back("language", localisation_.locale());
    written.emplace_back("version", current_version);
    check_write(SaveProblems::File::Settings, ConfigFile::write_keys(path, written));
}

bool App::check_write(SaveProblems::File file, const engine::WriteResult& result) const {
    if (result.ok()) return true;
    // Outside a tree there is no SaveProblems to log to, but the caller still learns that the
    // write failed.
    if (!tree()) return false;
    // failed() decides whether the player is told. The result is false either way, so a caller
    // sees repeated failures too.
    if (SaveProblems::of(*tree()).failed(file, result))
        if (auto* layer = dynamic_cast<UiLayer*>(ui_.get()))
            layer->show_note(SaveProblems::note_key(file), &watch_clock_);
    return false;
}

void App::show_settings() {
    // The screens show what was loaded; their handlers set the buses and labels.
    auto* layer = dynamic_cast<UiLayer*>(ui_.get());
    if (ModeSettings* mode = layer ? layer->mode_settings() : nullptr)
        mode->show_settings(settings_);
    if (Options* options = layer ? layer->options() : nullptr) {
        options->show_settings(settings_, localisation_.locale());
    } else {
        // Without an Options screen no handler would set the buses, so the volumes are applied
        // directly. Settings hold percent and apply_volume takes a fraction: 80 is passed as 0.8
        // and stored back as 80.
        apply_volume(engine::AudioBus::Music, settings_.music_volume / 100.0);
        apply_volume(engine::AudioBus::Effects, settings_.sfx_volume / 100.0);
    }
}

bool App::save_settings(std::initializer_list<std::string_view> keys) const {
    return check_write(SaveProblems::File::Settings,
                       settings_.save(settings_path(tree()->resources()), keys));
}

bool App::add_hearts(int delta) {
    const auto change = settings_.add_hearts(settings_path(tree()->resources()), delta);
    check_write(SaveProblems::File::Settings, change.written);
    return change.done;
}

bool App::unlock_with_hearts(std::string_view list_key, const std::string& item, int cost) {
    const auto change = settings_.unlock(settings_path(tree()->resources()), list_key, item, cost);
    check_write(SaveProblems::File::Settings, change.written);
    return change.done;
}

void App::apply_volume(engine::AudioBus bus, double v) {
    // Converts amplitude to decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero or
    // less is set to minus infinity, which is silence, without calling the logarithm.
    const double db = v > 0 ? 20.0 * std::log10(v) : -std::numeric_limits<double>::infinity();
    if (tree()) tree()->services().audio().set_bus_volume_db(bus, db);
    // The setting follows even without a tree to play in, but in memory; writing it to the file is
    // left to save_settings.
    if (bus == engine::AudioBus::Music)
        settings_.music_volume = v * 100.0;
    else
        settings_.sfx_volume = v * 100.0;
}

bool App::autosave() {
    // While a race is watched its speed lives in the clock, so it is copied into the race state
    // before that is saved.
    race_.watch_speed = watch_clock_.speed();
    const auto path = autosave_path(tree()->resources());
    // Having no data folder is not a failure, so true is returned and the player sees no note.
    if (path.empty()) return true;
    return check_write(
        SaveProblems::File::Autosave,
        engine::ConfigFile::write_keys(
            path, race_.saved_keys(probe_.counts(),
                                   settings_.random_tracks && find_lap_ended() != nullptr)));
}

bool App::autosave_speed() {
    race_.watch_speed = watch_clock_.speed();
    const auto path = autosave_path(tree()->resources());
    if (path.empty()) return true;
    // Into a saved race only: the key alone would be no race (and be set
    // aside as unusable at the next start).
    return check_write(
        SaveProblems::File::Autosave,
        engine::ConfigFile::update(path, [this](engine::ConfigFile& store) {
            // The test is made inside update, on the same contents the speed would be added to.
            // Returning false means there is nothing to write.
            if (!store.has_section_key(engine::ConfigFile::kSettingsSection, "current_lap"))
                return false;
            store.set_value(engine::ConfigFile::kSettingsSection, "watch_speed", race_.watch_speed);
            return true;
        }));
}

std::optional<RaceState> App::read_autosave(const engine::Resources& resources,
                                            ProbeCounts* probe) {
    const auto path = autosave_path(resources);
    if (path.empty()) return std::nullopt;
    // Held from the first look to the setting aside, so that the file moved away is the one found
    // unusable and not a new one another process has just put there.
    const engine::FolderLock lock(path);
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone counts as present
    // and is set aside as unusable, rather than taken for no saved race.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    engine::ConfigFile file;
    std::optional<RaceState> race;
    if (file.load(path)) race = RaceState::read_saved(file, resources, probe);
    // Without the lock the unusable file stays where it is; the caller gets no race in both cases.
    if (!race && lock.locked()) engine::ConfigFile::set_aside(path);
    return race;
}

bool App::load_autosave() {
    // Read into a local first, so that a file without a usable race leaves the probe's own counts
    // untouched.
    ProbeCounts counts;
    auto race = read_autosave(tree()->resources(), &counts);
    if (!race) return false;
    // What the file does not keep stays as this scene has it.
    race->race_started = race_.race_started;
    race->finished = race_.finished;
    race->show_medals = race_.show_medals;
    race_ = std::move(*race);
    // Taken from race_, because *race has just been moved from.
    watch_clock_.set_speed(race_.watch_speed);
    probe_.counts() = counts;
    return true;
}

void App::delete_autosave() {
    const auto path = autosave_path(tree()->resources());
    if (path.empty()) return;
    std::error_code ec;
    // The error_code forms report a file system error without throwing, and a race that was never
    // saved is simply nothing to delete.
    if (std::filesystem::exists(path, ec)) std::filesystem::remove(path, ec);
}

void App::translate_country_names() {
    catalogue_.translate_country_names(localisation_);
}

}  // namespace game
