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
#include "engine/services/AdService.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/settings/FolderLock.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Advertising.h"
#include "game/AudioPlayer.h"
#include "game/CountryMarble.h"
#include "game/GameServices.h"
#include "game/HttpRequest.h"
#include "game/LapEnded.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/RaceRules.h"
#include "game/SavedRace.h"
#include "game/ServicesConfig.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/Options.h"
#include "game/ui/Texts.h"

namespace game {
namespace {

constexpr const char* kSettingsFile = "settings.cfg";
constexpr const char* kAutosaveFile = "autosave.cfg";
constexpr const char* kCountriesDir = "scenes/countries";
constexpr const char* kStatesDir = "scenes/states";
constexpr const char* kTracksDir = "scenes/tracks";
constexpr const char* kSceneExt = ".scene";

bool has_scene_ext(const std::string& name) {
    return name.size() > std::string_view(kSceneExt).size() && name.ends_with(kSceneExt);
}

// Scene files of a packaged folder, sorted by the root names of the scenes.
std::vector<std::string> sorted_marble_files(const std::string& dir) {
    auto& res = engine::Resources::global();
    std::vector<std::pair<std::string, std::string>> pairs;  // (root name, file name)
    for (const auto& name : App::get_dir_files(dir)) {
        if (!has_scene_ext(name)) continue;
        const auto scene = res.load_scene(dir + "/" + name);
        if (!scene) continue;
        pairs.emplace_back(scene->root_name(), name);
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return race_rules::display_name_less(a.first, b.first);
    });
    std::vector<std::string> files;
    files.reserve(pairs.size());
    for (auto& p : pairs) files.push_back(std::move(p.second));
    return files;
}

const char* trend_name(int diff) {
    return diff < 0 ? "down" : diff == 0 ? "right" : "up";
}

}  // namespace

App::App() {
    set_name("App");
}

App::~App() = default;

App* App::of(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->parent())
        if (auto* app = dynamic_cast<const App*>(n)) return const_cast<App*>(app);
    return nullptr;
}

std::unique_ptr<App> App::instantiate_scene() {
    const auto scene = engine::Resources::global().load_scene(game_scene);
    return scene ? scene->instantiate_as<App>() : nullptr;
}

void App::enter_tree() {
    engine::Node2D::enter_tree();
    // The tables are there before any child is made ready, so that screens
    // and the board that text themselves at start-up find their messages.
    localisation.set_device_locale(tree()->services().device_locale());
    localisation.load(engine::Resources::global());
}

void App::ready() {
    ui = find_as<engine::Control>("UI");
    cam = find_as<engine::Camera2D>("Camera");
    asp_music = find_as<AudioPlayer>("ASP_Music");
    asp_sfx = find_as<AudioPlayer>("ASP_SFX");
    asp_sfx2 = find_as<AudioPlayer>("ASP_SFX2");
    asp_sfx3 = find_as<AudioPlayer>("ASP_SFX3");
    marbles = find_as<engine::Node2D>("Marbles");
    t_cam = find_as<engine::Tween>("T_Cam");
    game_services = find_as<GameServices>("GameServices");
    advertising = find_as<Advertising>("Advertising");
    http_request = find_as<HttpRequest>("HTTPRequest");
    timer_check_internet = find_as<engine::Timer>("Timer_CheckInternet");
    {
        const ServicesConfig services = ServicesConfig::load();
        probe_url = services.probe_url;
        if (timer_check_internet) {
            timer_check_internet->timeout.connect([this] { check_internet(); });
            timer_check_internet->start(services.check_internet_period);
        }
    }
    if (http_request)
        http_request->request_completed.connect(
            [this](engine::HttpResult result, int code) { probe_completed(result, code); });
    mixer = find_as<Mixer>("Mixer");
    map_template = find_as<MapTemplate>("MapTemplate");
    leaderboard = find_as<Leaderboard>("MapTemplate/Leaderboard");
    if (asp_music) asp_music->finished.connect([this] { play_next_song(); });
    start_up();
}

void App::start_up() {
    // 1. Random sources.
    std::uint64_t seed = 0;
    if (tree() && tree()->services().fixed_seed()) {
        seed = *tree()->services().fixed_seed();
    } else {
        seed = static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
    rng.set_seed(seed);
    if (tree()) tree()->random().set_seed(seed ^ 0x9E3779B97F4A7C15ull);

    // 2. Settings (the language tables are loaded on entering the tree).
    load_settings();
    if (ui) Texts::apply_layout_texts(*ui);
    // 3. Connectivity probe.
    check_internet();

    // 4. Countries.
    country_scene_files = sorted_marble_files(kCountriesDir);
    translate_country_names();

    // 5. Subdivisions, folder by folder in listing order.
    for (const auto& folder : get_dir_files(kStatesDir)) {
        const std::string dir = std::string(kStatesDir) + "/" + folder;
        if (!engine::Resources::global().is_dir(dir)) continue;
        state_scene_files.emplace_back(folder, sorted_marble_files(dir));
    }

    // 6. Tracks, by numeric id.
    std::vector<long long> ids;
    for (const auto& name : get_dir_files(kTracksDir)) {
        if (name.empty() ||
            !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        ids.push_back(std::stoll(name));
    }
    std::sort(ids.begin(), ids.end());
    track_folders_ids.clear();
    for (long long id : ids) track_folders_ids.push_back(std::to_string(id));

    // 7. Every country marble into the mixer.
    spawn_marbles();

    // 8. Music.
    songs.clear();
    for (const auto& name : get_dir_files("audio/music"))
        if (name.ends_with(".ogg")) songs.push_back("audio/music/" + name);
    if (tree()) tree()->random().shuffle(songs);
    song_idx = 0;
    play_next_song();

    // 9. Done.
    started_up_ = true;
    startup_finished.emit();
}

std::vector<std::string> App::get_dir_files(const std::string& path) {
    return engine::Resources::global().list_dir(path);
}

bool App::sort_countries_alphabetically(const std::string& name_a, const std::string& name_b) {
    return race_rules::display_name_less(name_a, name_b);
}

std::optional<std::string> App::marble_scene_path(const std::string& code, bool subdivision_only) {
    auto& res = engine::Resources::global();
    if (code.empty()) return std::nullopt;
    if (!subdivision_only) {
        std::string p = std::string(kCountriesDir) + "/" + code + kSceneExt;
        if (res.exists(p)) return p;
    }
    const char* folder = nullptr;
    if (code.find("US-") != std::string::npos)
        folder = "usa";
    else if (code.find("CA-") != std::string::npos)
        folder = "can";
    else if (code.find("GB-") != std::string::npos)
        folder = "eng";
    if (!folder) return std::nullopt;
    std::string p = std::string(kStatesDir) + "/" + folder + "/" + code + kSceneExt;
    if (!res.exists(p)) return std::nullopt;
    return p;
}

std::string App::round_flag_texture(const engine::PackedScene& marble_scene) {
    for (const auto& shape : marble_scene.root().children) {
        if (shape->name != "ColShape") continue;
        for (const auto& sprite : shape->children) {
            if (sprite->name != "S_Round") continue;
            const auto it = sprite->props.find("texture");
            if (it != sprite->props.end() && it->is_string()) return it->get<std::string>();
        }
    }
    return {};
}

void App::when_started_up(std::function<void()> fn) {
    if (started_up_)
        fn();
    else
        startup_finished.connect(std::move(fn));
}

std::unique_ptr<engine::PhysicsBody> App::create_marble(const std::string& code,
                                                        bool subdivision_only) {
    const auto path = marble_scene_path(code, subdivision_only);
    if (!path) return nullptr;
    const auto scene = engine::Resources::global().load_scene(*path);
    if (!scene) return nullptr;
    return scene->instantiate_as<engine::PhysicsBody>();
}

void App::add_highlight(engine::PhysicsBody* marble) const {
    if (!marble) return;
    engine::Node* shape = marble->find("ColShape");
    if (!shape || shape->find("S_Outline")) return;
    auto outline = std::make_unique<engine::Sprite>("S_Outline");
    outline->load_texture(target_texture);
    outline->set_scale({0.085f, 0.085f});
    outline->set_z_index(1);
    shape->add_child(std::move(outline));
}

void App::spawn_marbles() {
    if (!marbles) return;
    for (const auto& file : country_scene_files) {
        const auto scene =
            engine::Resources::global().load_scene(std::string(kCountriesDir) + "/" + file);
        if (!scene) continue;
        auto marble = scene->instantiate_as<engine::PhysicsBody>();
        if (!marble) continue;
        const double dx = rng.randf_range(-10, 10);
        const double dy = rng.randf_range(-10, 10);
        const engine::Vec2 p = marble->position();
        marble->set_position({p.x + static_cast<float>(dx), p.y + static_cast<float>(dy)});
        marbles->add_child(std::move(marble));
    }
}

void App::marble_ended(engine::PhysicsBody* body) {
    // 1. Only marbles are booked.
    if (!body || !race_rules::is_marble_scene_path(body->scene_path())) return;
    // A marble reported by a second teleport in the step that booked it (or
    // already leaving the world) has finished once only.
    if (body->is_queued_for_deletion()) return;
    auto* marble = dynamic_cast<CountryMarble*>(body);
    const std::uint64_t step = tree() ? tree()->steps() : 0;
    if (marble && tree()) {
        if (marble->booked_step == step) return;
        marble->booked_step = step;
    }
    // 2. The finish.
    spots_left -= 1;
    finished += 1;
    const int position = finished;
    // 3. Flag and code.
    std::string flag;
    if (auto* rect = body->find_as<engine::Sprite>("ColShape/S_Rectangle"))
        flag = rect->texture_path();
    const std::string code = race_rules::marble_code(body->scene_path());
    const bool followed = sel_country_iso && *sel_country_iso == code;
    // 4. Trend.
    std::string trend = "up";
    if (marble) {
        marble->result = position;
        const int diff = marble->last_result - marble->result;
        trend = trend_name(diff);
        if (diff == 0 && followed && num_countries >= 197 && game_services)
            game_services->unlock_achievement(game_services->a_odds);
        marble->last_result = marble->result;
    }
    // 5 and 6. The board.
    if (leaderboard) {
        leaderboard->add_result(position, flag, code, trend);
        leaderboard->update_spots_left(/*after_booking=*/true);
    }
    // 7. Qualify or leave the race.
    if (spots_left >= 0 && !final_lap) {
        body->set_linear_velocity({0, 0});
        const auto target = marbles_tp_position();
        if (auto* marble = dynamic_cast<CountryMarble*>(body))
            marble->request_move(target);
        else
            body->request_teleport(target);
    } else {
        if (current_lap < 1) current_lap = 1;
        if (results.size() < static_cast<std::size_t>(current_lap)) results.resize(current_lap);
        results[current_lap - 1].push_back(code);
        body->queue_free();
    }
    // 8. Sound, or the followed marble's elimination.
    if (spots_left >= 0 || final_lap) {
        play_sfx("pop");
    } else if (followed) {
        player_eliminated = true;
        if (current_lap == 1 && num_countries >= 197 && game_services)
            game_services->unlock_achievement(game_services->a_unlucky);
    }
}

std::string App::ordinal_suffix(int n) {
    return race_rules::ordinal_suffix(n);
}

engine::Task App::spawn_marbles_continue_race() {
    const std::vector<std::string> order = current_lap_order;
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto marble = create_marble(order[i]);
        if (!marble) continue;
        if (auto* cm = dynamic_cast<CountryMarble*>(marble.get()))
            cm->last_result = static_cast<int>(i) + 1;
        engine::PhysicsBody* raw = marble.get();
        if (!add_at_marbles_tp(std::move(marble))) co_return;
        if (highlight_country && sel_country_iso && *sel_country_iso == order[i])
            add_highlight(raw);
        co_await engine::wait(this, 0.25);
    }
    if (map_template) map_template->start_lap(5.0);
}

engine::Task App::spawn_marbles_end_race() {
    if (leaderboard) {
        leaderboard->set_border_color(Leaderboard::white);
        if (auto* l = leaderboard->l_lap()) l->set_text(localisation.tr("MAP_RR"));
        if (auto* l = leaderboard->l_countries()) l->set_visible(false);
        if (auto* r = leaderboard->printer_result()) r->set_visible(false);
        if (auto* l = leaderboard->l_spots_left()) {
            l->set_visible(true);
            l->set_text("QUANDREL");
        }
    }
    if (game_services) {
        game_services->unlock_achievement(game_services->a_quandrel);
        if (num_countries >= 197) {
            if (player_result <= 100) {
                game_services->unlock_achievement(game_services->a_top100);
                if (player_result <= 50) {
                    game_services->unlock_achievement(game_services->a_top50);
                    if (player_result <= 10)
                        game_services->unlock_achievement(game_services->a_top10);
                }
            }
            if (player_result == 3) game_services->unlock_achievement(game_services->a_bronze);
            if (player_result == 2) game_services->unlock_achievement(game_services->a_silver);
            if (player_result == 1) game_services->unlock_achievement(game_services->a_gold);
        }
    }
    show_medals = true;
    const std::vector<std::string> ranking = final_results;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        auto marble = create_marble(ranking[i]);
        if (!marble) continue;
        std::string flag;
        if (auto* rect = marble->find_as<engine::Sprite>("ColShape/S_Rectangle"))
            flag = rect->texture_path();
        if (!add_at_marbles_tp(std::move(marble))) co_return;
        if (leaderboard) leaderboard->add_result(static_cast<int>(i) + 1, flag, ranking[i], "");
        co_await engine::wait(this, 0.25);
    }
    if (leaderboard)
        for (int k = 0; k < 22; ++k) leaderboard->add_result(0, "", "", "", true);
}

void App::move_cam_to_track() {
    if (!t_cam || !cam) return;
    t_cam->interpolate_position(cam, {960, 540}, {960, -1620}, 3.0, engine::Easing::SineInOut);
    t_cam->start();
}

// ---- Settings and autosave.

namespace {

// Every key of settings.cfg that start-up assigns to a field, with the field
// and its valid range ("version" and "language" are handled by
// load_settings itself). Race progress is not among them: it comes from the
// autosave only.
struct SettingsKey {
    std::string_view key;
    void (*read)(App& app, const engine::Variant& value);
};

template <typename T>
void set_if(T& field, std::optional<T> value) {
    if (value) field = std::move(*value);
}

constexpr int kIntMax = std::numeric_limits<int>::max();

const SettingsKey kSettingsKeys[] = {
    {"hearts",
     [](App& a, const auto& v) {
         set_if(a.hearts, engine::as_int_clamped(v, 0, App::max_hearts));
     }},
    {"ob_presets_idx",
     [](App& a, const auto& v) {
         if (auto i = engine::as_int_clamped(v, 0, 8)) a.saved_presets_idx = *i;
     }},
    {"selected_isos",
     [](App& a, const auto& v) {
         if (auto l = engine::as_string_list(v)) a.saved_selected_isos = std::move(*l);
     }},
    {"sel_country_iso",
     [](App& a, const auto& v) {
         if (auto s = engine::as_string(v)) a.sel_country_iso = std::move(*s);
     }},
    {"sel_track_id", [](App& a, const auto& v) { set_if(a.sel_track_id, engine::as_string(v)); }},
    {"unlocked_tracks",
     [](App& a, const auto& v) { set_if(a.unlocked_tracks, engine::as_string_list(v)); }},
    {"unlocked_states_isos",
     [](App& a, const auto& v) { set_if(a.unlocked_states_isos, engine::as_string_list(v)); }},
    // The upper end is the mode settings' slider's, applied with it.
    {"elim_per_lap",
     [](App& a, const auto& v) { set_if(a.elim_per_lap, engine::as_int_clamped(v, 1, kIntMax)); }},
    {"random_tracks", [](App& a, const auto& v) { set_if(a.random_tracks, engine::as_truth(v)); }},
    {"highlight_country",
     [](App& a, const auto& v) { set_if(a.highlight_country, engine::as_bool(v)); }},
    {"music_volume",
     [](App& a, const auto& v) { set_if(a.music_volume, engine::as_real_clamped(v, 0, 100)); }},
    {"sfx_volume",
     [](App& a, const auto& v) { set_if(a.sfx_volume, engine::as_real_clamped(v, 0, 100)); }},
};

}  // namespace

bool App::assign_setting(const std::string& key, const engine::Variant& value) {
    for (const SettingsKey& k : kSettingsKeys) {
        if (k.key != key) continue;
        k.read(*this, value);
        return true;
    }
    return false;
}

bool App::track_exists(const std::string& id) {
    if (id.empty() ||
        !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return engine::Resources::global().exists(std::string(kTracksDir) + "/" + id + "/track.scene");
}

std::vector<std::string> App::raceable_tracks() const {
    std::vector<std::string> out;
    for (const auto& id : unlocked_tracks)
        if (track_exists(id) && std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    return out;
}

std::string App::track_or_fallback(const std::string& id) const {
    if (track_exists(id)) return id;
    const auto tracks = raceable_tracks();
    return tracks.empty() ? "1" : tracks.front();
}

std::string App::settings_path() {
    return engine::Resources::global().user_path(kSettingsFile);
}
std::string App::autosave_path() {
    return engine::Resources::global().user_path(kAutosaveFile);
}

void App::load_settings() {
    using engine::ConfigFile;
    bool language_stored = false;
    ConfigFile file;
    if (const auto path = settings_path(); !path.empty()) {
        // A file that is there but yields nothing (unreadable, or not one
        // line of it readable) is kept aside before start-up writes a new
        // one; under the folder's lock, so that a file another process has
        // just written is never the one moved.
        const engine::FolderLock lock(path);
        std::error_code ec;
        const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
        const bool read = file.load(path);
        if (present && (!read || (file.skipped_lines() > 0 &&
                                  file.section_keys(ConfigFile::kSettingsSection).empty())))
            ConfigFile::set_aside(path);
    }
    const auto section = ConfigFile::kSettingsSection;
    for (const auto& key : file.section_keys(section)) {
        const auto value = file.get_value(section, key);
        if (!value || key == "version") continue;
        if (key == "language") {
            if (auto locale = engine::as_string(*value)) {
                language_stored = true;
                localisation.set_locale(*locale);
            }
            continue;
        }
        assign_setting(key, *value);
    }
    // Track ids without a scene are ignored; the selected track falls back
    // to an unlocked one that exists.
    unlocked_tracks = raceable_tracks();
    if (unlocked_tracks.empty()) unlocked_tracks = {"1"};
    sel_track_id = track_or_fallback(sel_track_id);
    // 2. The options' highlight toggle.
    if (!highlight_country && ui)
        if (auto* tb = ui->find_descendant<engine::BaseButton>("TB_Highlight"))
            tb->set_pressed(false);
    // 3. Volumes: sliders, buses and labels through the options' handlers.
    auto* options = ui ? ui->find_as<Options>("Options") : nullptr;
    if (options) {
        options->set_volumes(music_volume / 100.0, sfx_volume / 100.0);
    } else {
        apply_volume("Music", music_volume / 100.0);
        apply_volume("SFX", sfx_volume / 100.0);
    }
    // 4 and 5. Mode settings.
    if (ui) {
        if (auto* hs = ui->find_descendant<engine::Slider>("HS_Eliminations"))
            elim_per_lap = static_cast<int>(
                std::clamp<double>(elim_per_lap, hs->min_value(), hs->max_value()));
        if (auto* mode = ui->find_as<ModeSettings>("ModeSettings"))
            mode->set_eliminations(elim_per_lap);
        else if (auto* hs = ui->find_descendant<engine::Slider>("HS_Eliminations"))
            hs->set_value(elim_per_lap);
        if (random_tracks)
            if (auto* tb = ui->find_descendant<engine::BaseButton>("TB_RandomTracks"))
                tb->set_pressed(true);
    }
    // 6. A language other than English selects its list item (and re-texts
    // the scene); a device locale other than English is stored at the first
    // start, listed or not.
    if (localisation.locale() != "en" && options) options->select_locale(localisation.locale());
    const auto path = settings_path();
    if (path.empty()) return;
    if (localisation.locale() != "en" && !language_stored)
        ConfigFile::write_keys(path, {{"language", localisation.locale()}});
    // 7. The format version.
    ConfigFile::write_keys(path, {{"version", current_version}});
}

void App::apply_volume(std::string_view bus, double v) {
    const double db = v > 0 ? 20.0 * std::log10(v) : -std::numeric_limits<double>::infinity();
    if (tree()) tree()->services().audio().set_bus_volume_db(bus, db);
    if (bus == "Music")
        music_volume = v * 100.0;
    else
        sfx_volume = v * 100.0;
}

void App::save_hearts() {
    if (const auto path = settings_path(); !path.empty())
        engine::ConfigFile::write_keys(path, {{"hearts", hearts}});
}

void App::autosave() {
    if (const auto path = autosave_path(); !path.empty())
        engine::ConfigFile::write_keys(path, SavedRace::of(*this).keys());
}

std::optional<SavedRace> App::read_autosave() {
    const auto path = autosave_path();
    if (path.empty()) return std::nullopt;
    const engine::FolderLock lock(path);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
    engine::ConfigFile file;
    std::optional<SavedRace> race;
    if (file.load(path)) race = SavedRace::read(file);
    if (!race) engine::ConfigFile::set_aside(path);
    return race;
}

bool App::load_autosave() {
    const auto race = read_autosave();
    if (!race) return false;
    race->apply_to(*this);
    return true;
}

void App::delete_autosave() {
    const auto path = autosave_path();
    if (path.empty()) return;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::filesystem::remove(path, ec);
}

void App::translate_country_names() {
    country_names.clear();
    for (std::size_t i = 0; i < country_scene_files.size(); ++i)
        country_names.push_back(localisation.tr("COUNTRY_" + std::to_string(i + 1)));
}

// ---- Audio.

void App::play_sfx(const std::string& name) {
    const std::string stream = "audio/sfx/" + name + ".wav";
    if (!engine::Resources::global().exists(stream)) return;
    AudioPlayer* player = nullptr;
    if (asp_sfx && !asp_sfx->is_playing())
        player = asp_sfx;
    else if (asp_sfx2 && !asp_sfx2->is_playing())
        player = asp_sfx2;
    else
        player = asp_sfx3;
    if (!player) return;
    player->set_stream(stream);
    player->play();
}

void App::play_sfx_preview() {
    if (!asp_sfx) return;
    asp_sfx->set_stream("audio/sfx/pop.wav");
    asp_sfx->play();
}

void App::play_next_song() {
    if (songs.empty() || !asp_music) return;
    song_idx += 1;
    if (song_idx > static_cast<int>(songs.size()) - 1) song_idx = 0;
    asp_music->set_stream(songs[song_idx]);
    asp_music->play();
}

engine::Node2D* App::p_marbles_tp() const {
    return find_as<engine::Node2D>("MapTemplate/P_MarblesTP");
}

engine::Vec2 App::marbles_tp_position() const {
    if (auto* p = p_marbles_tp()) return p->global_position();
    return {};
}

bool App::add_at_marbles_tp(std::unique_ptr<engine::PhysicsBody> marble) {
    engine::Node2D* p = p_marbles_tp();
    if (!p) return false;
    marble->set_position({0, 0});
    marble->set_rotation(0);
    p->add_child(std::move(marble));
    return true;
}

LapEnded* App::find_lap_ended() const {
    return ui ? ui->find_as<LapEnded>("LapEnded") : nullptr;
}

void App::check_internet() {
    if (!http_request || !http_request->is_idle()) return;
    if (http_request->request(probe_url)) http_req_count += 1;
}

void App::probe_completed(engine::HttpResult result, int response_code) {
    if (result != engine::HttpResult::Success || response_code != 200 ||
        http_req_success >= http_req_count)
        return;
    http_req_success += 1;
    engine::AdService& ads = tree()->services().ads();
    if (ads.is_initialized())
        load_ads();
    else
        ads.initialize();
}

void App::load_ads() {
    engine::AdService& ads = tree()->services().ads();
    if (!ads.is_rewarded_ad_loaded()) {
        ads.load_rewarded_ad();
        return;
    }
    if (race_started || !ui) return;
    if (engine::Node* chest = ui->find("TB_Chest")) chest->set_visible(true);
}

}  // namespace game
