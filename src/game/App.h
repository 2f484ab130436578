#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/locale/Localisation.h"
#include "engine/math/Random.h"
#include "engine/services/HttpClient.h"
#include "engine/settings/Variant.h"
#include "engine/time/Task.h"

namespace engine {
class Camera2D;
class PackedScene;
class Timer;
class Control;
class PhysicsBody;
class Tween;
}  // namespace engine

namespace game {

class Advertising;
class AudioPlayer;
class GameServices;
class HttpRequest;
class LapEnded;
class Leaderboard;
class MapTemplate;
class Mixer;
struct SavedRace;

// The root of the game scene. It owns every field of the game state (options,
// selections, hearts, the progress of the running race); every other object
// reaches it as the scene's root and reads or writes these fields directly.
// Its start-up seeds the random sources, loads the settings, scans the
// packaged marble and track folders into the catalogue and drops every country
// marble into the mixer. Reloading the game scene makes a new App.
class App : public engine::Node2D {
public:
    // Written to the settings file as "version".
    static constexpr int current_version = 9;
    // Shown in the credits.
    static constexpr const char* version_name = "1.4";
    // The most hearts a settings file can hold: far more than a player
    // earns, and room to add to without overflow.
    static constexpr int max_hearts = 1'000'000;

    App();
    ~App() override;
    std::string_view type_name() const override { return "App"; }

    // The App of the tree `node` belongs to (its scene's root), or nullptr.
    static App* of(const engine::Node* node);

    // ---- Named children, found at ready().
    engine::Control* ui = nullptr;                  // UI
    engine::Camera2D* cam = nullptr;                // Camera
    AudioPlayer* asp_music = nullptr;               // ASP_Music
    AudioPlayer* asp_sfx = nullptr;                 // ASP_SFX
    AudioPlayer* asp_sfx2 = nullptr;                // ASP_SFX2
    AudioPlayer* asp_sfx3 = nullptr;                // ASP_SFX3
    Mixer* mixer = nullptr;                         // Mixer
    MapTemplate* map_template = nullptr;            // MapTemplate
    engine::Node2D* marbles = nullptr;              // Marbles
    engine::Tween* t_cam = nullptr;                 // T_Cam
    Leaderboard* leaderboard = nullptr;             // MapTemplate/Leaderboard
    GameServices* game_services = nullptr;          // GameServices
    HttpRequest* http_request = nullptr;            // HTTPRequest
    Advertising* advertising = nullptr;             // Advertising
    engine::Timer* timer_check_internet = nullptr;  // Timer_CheckInternet

    // Packaged resources the scene uses.
    static constexpr const char* target_texture = "textures/target.png";
    static constexpr const char* selected_texture = "textures/item_selected.png";
    static constexpr const char* tb_grid_marble = "scenes/ui/TB_GridMarble.scene";

    // ---- Catalogue, built once at start-up.
    std::vector<std::string> country_scene_files;  // file names in catalogue order
    std::vector<std::string> country_names;        // "COUNTRY_<i+1>" in the current language
    // (folder name, file names sorted like the countries) per subdivision folder.
    std::vector<std::pair<std::string, std::vector<std::string>>> state_scene_files;
    std::vector<std::string> track_folders_ids;  // ascending numeric order

    // ---- Selections and options (persisted in settings.cfg unless noted).
    int hearts = 1;
    std::optional<int> sel_country_id;  // not persisted
    std::optional<std::string> sel_country_iso;
    std::string sel_track_id = "1";
    std::vector<std::string> unlocked_tracks{"1"};
    std::vector<std::string> unlocked_states_isos;
    int elim_per_lap = 20;
    bool random_tracks = false;
    bool highlight_country = true;
    bool race_started = false;  // not persisted

    // ---- Race progress (persisted in autosave.cfg unless noted).
    int num_countries = 197;
    int countries_left = 197;
    int spots_left = 180;
    int current_lap = 1;
    int finished = 0;  // not persisted
    bool final_lap = false;
    bool race_ended = false;
    std::vector<std::vector<std::string>> results{{}};
    std::vector<std::string> current_lap_order;
    std::vector<std::string> final_results;
    int player_result = 0;
    bool player_eliminated = false;
    bool show_medals = false;  // not persisted

    // ---- Services.
    engine::Random rng;
    int http_req_count = 0;          // connectivity probes started
    int http_req_success = 0;        // probes answered with 200
    std::string probe_url;           // from config/services.cfg
    std::vector<std::string> songs;  // packaged paths of the playlist
    int song_idx = 0;
    double music_volume = 50;
    double sfx_volume = 100;
    // Message tables and the current locale of this game scene.
    engine::Localisation localisation;

    // The participant selection found in settings.cfg ("ob_presets_idx",
    // "selected_isos"), kept for the marble selection screen to take.
    std::optional<int> saved_presets_idx;
    std::optional<std::vector<std::string>> saved_selected_isos;

    // Emitted once when start-up has run to its end; screens that build grids
    // from the catalogue wait for it.
    engine::Signal<> startup_finished;
    bool has_started_up() const { return started_up_; }
    // Runs `fn` now when start-up has finished, else when it finishes.
    void when_started_up(std::function<void()> fn);

    // ---- Operations.
    // Entries of a packaged folder under their whole names (see Resources::list_dir).
    static std::vector<std::string> get_dir_files(const std::string& path);
    // Catalogue order: by the root names of the scenes, compared by code point.
    static bool sort_countries_alphabetically(const std::string& name_a, const std::string& name_b);
    // The packaged scene path of a marble code, or nullopt when it has none.
    // With subdivision_only, the countries folder is not tried.
    static std::optional<std::string> marble_scene_path(const std::string& code,
                                                        bool subdivision_only = false);
    // The texture of a marble scene's round flag (ColShape/S_Round), read
    // from the parsed file without building the marble; empty when it has none.
    static std::string round_flag_texture(const engine::PackedScene& marble_scene);
    // A new marble body for a code (nullptr when the code has no scene).
    static std::unique_ptr<engine::PhysicsBody> create_marble(const std::string& code,
                                                              bool subdivision_only = false);
    // Adds the highlight outline to a marble.
    void add_highlight(engine::PhysicsBody* marble) const;

    void spawn_marbles();
    void marble_ended(engine::PhysicsBody* body);
    static std::string ordinal_suffix(int n);
    engine::Task spawn_marbles_continue_race();
    engine::Task spawn_marbles_end_race();
    void move_cam_to_track();

    void load_settings();
    void save_hearts();
    void autosave();
    // The race in autosave.cfg when the file holds one that can run (see
    // SavedRace::read). A file that is there but cannot be used is moved
    // aside to "autosave.cfg.bad", and the game goes on as without one.
    static std::optional<SavedRace> read_autosave();
    // read_autosave() into the fields; false, changing nothing, without a
    // usable saved race.
    bool load_autosave();
    void delete_autosave();
    void translate_country_names();
    // Plays audio/sfx/<name>.wav on the first of ASP_SFX, ASP_SFX2 that is
    // free, else restarts ASP_SFX3 with it; nothing for a name without a file.
    void play_sfx(const std::string& name);
    // The options' preview: pop on ASP_SFX from the start, whatever it played.
    void play_sfx_preview();
    // Advances song_idx (wrapping to 0) and plays that song on ASP_Music.
    void play_next_song();
    // Starts a connectivity probe unless one is under way.
    void check_internet();
    // A probe ended: result and HTTP response code.
    void probe_completed(engine::HttpResult result, int response_code);
    // Shows the chest when a rewarded advertisement is loaded (before any
    // race of this scene), else asks the advertising service for one.
    void load_ads();

    // The packaged game scene: App with the mixer, the map, the screen layer
    // and the rest of the world. instantiate_scene() builds it (not yet in a
    // tree); nullptr when it cannot be built.
    static constexpr const char* game_scene = "scenes/game.scene";
    static std::unique_ptr<App> instantiate_scene();

    // Full paths of the two files in the per-user data folder (empty when no
    // folder is set).
    static std::string settings_path();
    static std::string autosave_path();

    // Assigns a value of settings.cfg to the field its key names; false for
    // any other key (race progress comes from the autosave only). A value of
    // the wrong type leaves the field alone; a number out of the field's
    // range is brought into it.
    bool assign_setting(const std::string& key, const engine::Variant& value);
    // Whether a track id names a packaged track scene.
    static bool track_exists(const std::string& id);
    // The unlocked tracks a race can run on: those with a scene, each once,
    // in the order of unlocked_tracks.
    std::vector<std::string> raceable_tracks() const;
    // The track a race attaches when `id` has no scene: `id` itself when it
    // has one, else the first raceable track, else "1".
    std::string track_or_fallback(const std::string& id) const;
    // The volume handler without its label: bus volume from v (0..1) and
    // music_volume or sfx_volume = v * 100.
    void apply_volume(std::string_view bus, double v);

    // MapTemplate's teleport point, and its world position.
    engine::Node2D* p_marbles_tp() const;
    engine::Vec2 marbles_tp_position() const;
    // Adds a new marble under P_MarblesTP, placed on it; false without the map.
    bool add_at_marbles_tp(std::unique_ptr<engine::PhysicsBody> marble);
    // The between-laps screen under UI, or nullptr.
    LapEnded* find_lap_ended() const;

    void enter_tree() override;
    void ready() override;

private:
    void start_up();
    bool started_up_ = false;
};

}  // namespace game
