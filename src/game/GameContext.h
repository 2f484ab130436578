#pragma once

namespace engine {
class Localisation;
class Random;
}  // namespace engine

namespace game {

class Catalogue;
class ConnectivityProbe;
class GameRoot;
class RaceFlow;
class RaceModel;
class SoundEffects;
class WatchClock;
struct GameSettings;
struct RaceState;

// The state a game scene hands the nodes it holds (see TakesGameContext):
// the parts of its root, which outlive every node of the scene. Screens,
// the board and the world's views keep it and read it; none looks it up.
struct GameContext {
    GameSettings& settings;
    RaceState& race;
    // The referee, whose signals the views follow.
    RaceModel& race_model;
    // The race's use cases, which the screens ask.
    RaceFlow& flow;
    const Catalogue& catalogue;
    // Message tables and the current language.
    engine::Localisation& localisation;
    WatchClock& watch_clock;
    SoundEffects& sound_effects;
    ConnectivityProbe& probe;
    // The game's own generator (the race's draws: which marble the drum
    // reseeds); the tree has the other one.
    engine::Random& rng;
    // The root's operations and its named nodes.
    GameRoot& root;
};

}  // namespace game
