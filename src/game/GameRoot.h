#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/services/AudioBus.h"
#include "engine/settings/WriteResult.h"
#include "game/SaveProblems.h"

namespace engine {
class Camera2D;
class Control;
class Node;
class Node2D;
}  // namespace engine

namespace game {

class ClipMaker;
class GameServices;
class Leaderboard;
class MapTemplate;
class RaceCamera;

// What the root of the game scene (App) does for the nodes it holds, and the
// few of its nodes that others place things in or show things on. A node
// gets it in its GameContext; it never looks the root up. The nodes are the
// root's named children, found when the root is ready (after its children):
// nullptr before then, or when the scene lacks one.
class GameRoot {
public:
    virtual ~GameRoot() = default;

    // ---- The settings file and the saved race.
    // Every write of the data folder's files ends here: true when `result`
    // says it was written; a failure is logged and shown to the player once.
    virtual bool check_write(SaveProblems::File file, const engine::WriteResult& result) const = 0;
    // Writes the named settings keys; false when that failed (reported).
    virtual bool save_settings(std::initializer_list<std::string_view> keys) const = 0;
    // Hearts earned (positive) or spent, and an unlock bought, as one step on
    // the settings file; false when too few hearts are held.
    virtual bool add_hearts(int delta) = 0;
    virtual bool unlock_with_hearts(std::string_view list_key, const std::string& item,
                                    int cost) = 0;
    virtual void delete_autosave() = 0;
    // Bus volume from v (0..1), and the setting that keeps it.
    virtual void apply_volume(engine::AudioBus bus, double v) = 0;
    // The catalogue's country names in the current language.
    virtual void translate_country_names() = 0;
    // Runs `fn` now when the scene's start-up has finished (the catalogue
    // scanned, the settings read), else when it finishes.
    virtual void when_started_up(std::function<void()> fn) = 0;

    // Makes clips of the race while the game runs on (the front end's);
    // nullptr where none can be made.
    virtual ClipMaker* clip_maker() const { return nullptr; }

    // ---- The scene's nodes.
    // The root itself: every marble of the world is below it.
    virtual engine::Node& world() = 0;
    // The screen layer (UI).
    virtual engine::Control* ui() const = 0;
    virtual engine::Camera2D* cam() const = 0;
    // The race's camera work over `cam()`.
    virtual RaceCamera* race_camera() const = 0;
    // The camera's glide from the drum up to the course, and its end (the
    // race camera takes over from it).
    virtual void move_cam_to_track() = 0;
    virtual void stop_cam_glide() = 0;
    // Where the mixer's marbles are before the race, and the tunnel's
    // teleport point they are sent to.
    virtual engine::Node2D* marbles() const = 0;
    virtual engine::Node2D* p_marbles_tp() const = 0;
    virtual MapTemplate* map_template() const = 0;
    virtual Leaderboard* leaderboard() const = 0;
    virtual GameServices* game_services() const = 0;
};

}  // namespace game
