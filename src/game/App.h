#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/locale/Localisation.h"
#include "engine/math/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/services/AudioBus.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Control.h"
#include "game/Advertising.h"
#include "game/AudioPlayer.h"
#include "game/Catalogue.h"
#include "game/ConnectivityProbe.h"
#include "game/GameContext.h"
#include "game/GameRoot.h"
#include "game/GameServices.h"
#include "game/GameSettings.h"
#include "game/HttpRequest.h"
#include "game/Leaderboard.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/MusicPlayer.h"
#include "game/RaceCamera.h"
#include "game/RaceState.h"
#include "game/SaveProblems.h"
#include "game/SoundEffects.h"
#include "game/WatchClock.h"

namespace engine {
class PhysicsBody;
class Resources;
}  // namespace engine

namespace game {

class HistoryRecorder;
class LapEnded;
class MarbleTag;
class RaceAchievements;
class RaceFlow;
class RaceModel;
class SceneRaceWorld;

// The root of the game scene and its composition root: it finds the scene's
// named children and holds the parts every other object reaches it for (the
// settings, the race state, its referee and its recorder, the catalogue, the music and
// sound players, the connectivity probe). Its start-up seeds the random
// sources, loads the settings, scans the catalogue and drops every country
// marble into the mixer. Reloading the game scene makes a new App.
// It hands its parts to the nodes it holds (context(), TakesGameContext) as
// the scene enters its tree; they never look it up.
class App : public engine::Node2D, public GameRoot {
public:
    // Written to the settings file as "version".
    static constexpr int current_version = 9;
    // Shown in the credits.
    static constexpr const char* version_name = "1.4";
    static constexpr int max_hearts = GameSettings::max_hearts;

    App();
    ~App() override;
    std::string_view type_name() const override { return "App"; }

    // ---- Named children, found at ready() (nullptr when missing).
    engine::Control* ui() const override { return ui_; }                  // UI
    engine::Camera2D* cam() const override { return cam_; }               // Camera
    Mixer* mixer() const { return mixer_; }                               // Mixer
    RaceCamera* race_camera() const override { return race_camera_; }     // RaceCamera
    engine::Tween* t_cam() const { return t_cam_; }                       // T_Cam
    MapTemplate* map_template() const override { return map_template_; }  // MapTemplate
    engine::Node2D* marbles() const override { return marbles_; }         // Marbles
    Leaderboard* leaderboard() const override { return leaderboard_; }    // MapTemplate/Leaderboard
    GameServices* game_services() const override { return game_services_; }  // GameServices
    HttpRequest* http_request() const { return http_request_; }              // HTTPRequest
    Advertising* advertising() const { return advertising_; }                // Advertising
    AudioPlayer* asp_music() const { return asp_music_; }                    // ASP_Music
    AudioPlayer* asp_sfx() const { return asp_sfx_; }                        // ASP_SFX
    AudioPlayer* asp_sfx2() const { return asp_sfx2_; }                      // ASP_SFX2
    AudioPlayer* asp_sfx3() const { return asp_sfx3_; }                      // ASP_SFX3

    // ---- Parts.
    GameSettings& settings() { return settings_; }
    const GameSettings& settings() const { return settings_; }
    RaceState& race() { return race_; }
    const RaceState& race() const { return race_; }
    RaceModel& race_model() { return *race_model_; }
    // The race's use cases, which the screens and the tracks ask.
    RaceFlow& race_flow() { return *race_flow_; }
    // Books this scene's race into the race history when it ends.
    HistoryRecorder& history_recorder() { return *history_recorder_; }
    const Catalogue& catalogue() const { return catalogue_; }
    MusicPlayer& music() { return music_; }
    SoundEffects& sound_effects() { return sound_effects_; }
    // How fast the race is watched (the front end's frame loop runs it).
    WatchClock& watch_clock() { return watch_clock_; }
    const WatchClock& watch_clock() const { return watch_clock_; }
    ConnectivityProbe& probe() { return probe_; }
    const ConnectivityProbe& probe() const { return probe_; }
    // Message tables and the current locale of this game scene.
    engine::Localisation& localisation() { return localisation_; }
    const engine::Localisation& localisation() const { return localisation_; }
    // The game's own random generator (the tree has the global one).
    engine::Random& rng() { return rng_; }
    // The seed both generators were seeded from at start-up.
    std::uint64_t seed() const { return seed_; }
    // Physics steps this scene has run (a launch notes them: a replay turns
    // the drum as long before it launches).
    std::uint64_t scene_steps() const { return scene_steps_; }
    // Makes clips of this scene's race; the front end's, null without one.
    ClipMaker* clip_maker() const override { return clip_maker_; }
    void set_clip_maker(ClipMaker* maker) { clip_maker_ = maker; }
    // The parts as the scene's nodes are handed them.
    const GameContext& context() const { return context_; }
    engine::Node& world() override { return *this; }

    // Packaged resources the scene uses.
    static constexpr const char* target_texture = "textures/target.png";
    static constexpr const char* selected_texture = "textures/item_selected.png";
    static constexpr const char* tb_grid_marble = "scenes/ui/TB_GridMarble.scene";

    // Emitted once when start-up has run to its end; screens that build grids
    // from the catalogue wait for it.
    engine::Signal<> startup_finished;
    bool has_started_up() const { return started_up_; }
    // Runs `fn` now when start-up has finished, else when it finishes.
    void when_started_up(std::function<void()> fn) override;

    // ---- The world.
    // Adds the highlight outline to a marble, and moves the followed
    // marble's tag (MarbleTag, a child of App) to it.
    void add_highlight(engine::PhysicsBody* marble);
    // The followed marble's tag, once a marble was highlighted.
    MarbleTag* marble_tag() const;
    // Drops every country marble of the catalogue into the mixer.
    void spawn_marbles();
    // A new marble body for a flag's code or a name of the race's field
    // (nullptr when the code has neither).
    std::unique_ptr<engine::PhysicsBody> create_marble(const std::string& code);
    // A continued race: its marbles into the tunnel, in last lap's order.
    engine::Task spawn_marbles_continue_race();
    // Time between two rows of the final ranking poured onto the board, s.
    static constexpr double finale_row_interval = 0.25;
    // The finale: the final ranking on the board, with its marbles.
    engine::Task spawn_marbles_end_race();
    // The camera's move from the drum to the course (T_Cam): from the view
    // with most of the course on screen up to the whole of it.
    static constexpr engine::Vec2 cam_glide_from{960, -1400};
    static constexpr engine::Vec2 cam_on_course{960, -1620};
    static constexpr double cam_glide_seconds = 1.2;
    void move_cam_to_track() override;
    void stop_cam_glide() override;
    // MapTemplate's teleport point, and its world position.
    engine::Node2D* p_marbles_tp() const override;
    engine::Vec2 marbles_tp_position() const;
    // Adds a new marble under P_MarblesTP, placed on it; false without the map.
    bool add_at_marbles_tp(std::unique_ptr<engine::PhysicsBody> marble);
    // The between-laps screen under UI, or nullptr.
    LapEnded* find_lap_ended() const;

    // ---- Settings and autosave.
    void load_settings();
    // Every write of the data folder's files ends here: true when `result`
    // says it was written. A failure is logged with its reason and, the
    // first time `file` fails in this session, shown to the player in the
    // passing note; what the write held stays in memory for the session.
    bool check_write(SaveProblems::File file, const engine::WriteResult& result) const override;
    // Writes the named settings keys (see GameSettings::save); false when
    // that failed (reported through check_write).
    bool save_settings(std::initializer_list<std::string_view> keys) const override;
    // Hearts earned (positive) or spent, and unlocks bought, as one step on
    // the settings file shared with other copies of the game (see
    // GameSettings::add_hearts); false when too few hearts are held. A
    // change that could not be written holds for the session (reported
    // through check_write).
    bool add_hearts(int delta) override;
    bool unlock_with_hearts(std::string_view list_key, const std::string& item, int cost) override;
    // Writes the race to autosave.cfg, at the speed it is watched at; false
    // when that failed (reported through check_write).
    bool autosave();
    // Writes only the watched speed into the saved race; nothing without one.
    // False when that failed (reported).
    bool autosave_speed();
    // The race in autosave.cfg when the file holds one that can run (see
    // RaceState::read_saved), with the probe counts kept with it. A file
    // that is there but cannot be used is moved aside to
    // "autosave.cfg.bad", and the game goes on as without one.
    static std::optional<RaceState> read_autosave(const engine::Resources& resources,
                                                  ProbeCounts* probe = nullptr);
    // read_autosave() into the race state and the probe; false, changing
    // nothing, without a usable saved race.
    bool load_autosave();
    void delete_autosave() override;
    void translate_country_names() override;
    // The unlocked tracks a race can run on: those with a scene, each once,
    // in the order of unlocked_tracks.
    std::vector<std::string> raceable_tracks() const;
    // The track a race attaches when `id` has no scene: `id` itself when it
    // has one, else the first raceable track, else "1".
    std::string track_or_fallback(const std::string& id) const;
    // The volume handler without its label: bus volume from v (0..1) and
    // music_volume or sfx_volume = v * 100.
    void apply_volume(engine::AudioBus bus, double v) override;

    // The packaged game scene: App with the mixer, the map, the screen layer
    // and the rest of the world. instantiate_scene() builds it (not yet in a
    // tree); nullptr when it cannot be built, and then `why` (when given)
    // says why.
    static constexpr const char* game_scene = "scenes/game.scene";
    static std::unique_ptr<App> instantiate_scene(engine::Resources& resources,
                                                  std::string* why = nullptr);

    // Full paths of the two files in the store's per-user data folder (empty
    // when no folder is set).
    static std::string settings_path(const engine::Resources& resources);
    static std::string autosave_path(const engine::Resources& resources);

    void enter_tree() override;
    void ready() override;
    void physics_process(double dt) override;

private:
    void find_children();
    void start_up();
    // Applies the loaded settings to the options and mode screens.
    void show_settings();

    engine::Child<engine::Control> ui_{this, "UI"};
    engine::Child<engine::Camera2D> cam_{this, "Camera"};
    engine::Child<AudioPlayer> asp_music_{this, "ASP_Music"};
    engine::Child<AudioPlayer> asp_sfx_{this, "ASP_SFX"};
    engine::Child<AudioPlayer> asp_sfx2_{this, "ASP_SFX2"};
    engine::Child<AudioPlayer> asp_sfx3_{this, "ASP_SFX3"};
    engine::Child<Mixer> mixer_{this, "Mixer"};
    engine::Child<MapTemplate> map_template_{this, "MapTemplate"};
    engine::Child<engine::Node2D> marbles_{this, "Marbles"};
    engine::Child<engine::Tween> t_cam_{this, "T_Cam"};
    engine::Child<Leaderboard> leaderboard_{this, "MapTemplate/Leaderboard"};
    engine::Child<GameServices> game_services_{this, "GameServices"};
    engine::Child<HttpRequest> http_request_{this, "HTTPRequest"};
    engine::Child<Advertising> advertising_{this, "Advertising"};
    engine::Child<engine::Timer> timer_check_internet_{this, "Timer_CheckInternet"};
    engine::Child<RaceCamera> race_camera_{this, "RaceCamera"};

    GameSettings settings_;
    RaceState race_;
    std::unique_ptr<SceneRaceWorld> race_world_;
    std::unique_ptr<RaceModel> race_model_;
    std::unique_ptr<RaceAchievements> achievements_;
    std::unique_ptr<HistoryRecorder> history_recorder_;
    std::unique_ptr<RaceFlow> race_flow_;
    Catalogue catalogue_;
    MusicPlayer music_;
    SoundEffects sound_effects_;
    ConnectivityProbe probe_;
    WatchClock watch_clock_;
    engine::Localisation localisation_;
    engine::Random rng_;
    std::uint64_t seed_ = 0;
    std::uint64_t scene_steps_ = 0;
    ClipMaker* clip_maker_ = nullptr;
    bool started_up_ = false;
    // Last: it refers to the parts above.
    const GameContext context_;
};

}  // namespace game
