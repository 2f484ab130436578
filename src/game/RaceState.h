#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings/Variant.h"
#include "game/ProbeCounts.h"
#include "game/names/DrawRule.h"
#include "game/names/NamedField.h"

namespace engine {
class ConfigFile;
class Resources;
}  // namespace engine

namespace game {

// The progress of the race in this game scene: what the autosave is written
// from at the start of every lap after the first, and what a continued race
// is read into. Fields marked "not persisted" live for the scene only.
struct RaceState {
    int num_countries = 197;   // marbles that started the race
    int countries_left = 197;  // marbles still in it
    int spots_left = 180;      // spots of the running lap still free (below 0: eliminations)
    int current_lap = 1;
    int finished = 0;  // finishes booked in the running lap, not persisted
    bool final_lap = false;
    bool race_ended = false;                            // the final lap is running or over
    std::vector<std::vector<std::string>> results{{}};  // eliminated, per lap started
    std::vector<std::string> current_lap_order;         // the lap's marbles, by last lap's finish
    std::vector<std::string> final_results;             // winner first, once the race is over
    int player_result = 0;                              // the followed marble's final place
    bool player_eliminated = false;
    bool race_started = false;  // a race runs in this scene, not persisted
    bool show_medals = false;   // the board shows the final ranking, not persisted
    // The running lap's starting numbers, not persisted.
    int lap_start_countries = 0;
    int lap_start_spots = 0;
    // Random tracks only: the unlocked ids still to race in this cycle (the
    // current track first), and the id drawn last.
    std::vector<std::string> track_ids;
    std::string current_track_id = "1";
    // The speed the race is watched at (a new race starts at 1x); files
    // from before it was kept continue at 1x.
    int watch_speed = 1;
    // The names that race beside (or instead of) the flags, with their looks,
    // and the saved list they came from ("" for a list typed for this race).
    // Saved only when there are names; files without them race flags.
    NamedField named;
    std::string named_list;
    // A draw: the place of the final ranking the finale announces.
    std::optional<DrawRule> draw;
    // The race's seed and the drum's steps before its launch, for the link
    // that replays a race of names.
    std::uint64_t seed = 0;
    int drum_steps = 0;
    // Launched the way a link replays a race (the runner, at once after the
    // drum's steps): only then does the link give the same race. A race
    // started through the menus did not replay from its seed and drum steps
    // alone, so it is given no link rather than one showing another draw.
    // Not persisted.
    bool replayed_by_link = false;

    // The autosave's keys in their order; the bag and the track only with
    // `with_track_bag`.
    std::vector<std::pair<std::string, engine::Variant>> saved_keys(const ProbeCounts& probe,
                                                                    bool with_track_bag) const;
    // The race in `file`'s Settings section, or nullopt, with the reason in
    // `why`, unless every key has its type, the lap and the counts are in
    // range, every marble code has a scene and stands once, and the lengths
    // agree: one results list per lap started (the running lap's empty),
    // the running lap's marbles as many as are left, and those left plus
    // those eliminated as many as started. Counts that do not shape the race
    // (player_result, the probe counts) are clamped into range instead.
    // A name's code stands only when the saved names hold it.
    // Track ids without a scene are dropped from the bag. The probe counts
    // go to `probe` when given.
    static std::optional<RaceState> read_saved(const engine::ConfigFile& file,
                                               const engine::Resources& resources,
                                               ProbeCounts* probe = nullptr,
                                               std::string* why = nullptr);
};

}  // namespace game
