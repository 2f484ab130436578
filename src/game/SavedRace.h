#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/settings/Variant.h"

namespace engine {
class ConfigFile;
}

namespace game {

class App;

// The state of an unfinished race at the start of its latest lap: what
// autosave.cfg holds and a continued race starts from. Reading it checks that
// the file describes a race that can run, so a damaged or hand-edited file is
// refused as a whole instead of resuming a lap that can never end.
struct SavedRace {
    int current_lap = 1;                            // the lap now starting
    std::vector<std::string> current_lap_order;     // its marbles, by last lap's finish
    int num_countries = 0;                          // marbles that started the race
    int countries_left = 0;                         // marbles still in it
    int spots_left = 0;                             // spots of the lap now starting
    std::vector<std::vector<std::string>> results;  // eliminated, per lap started
    std::vector<std::string> final_results;
    int player_result = 0;
    bool player_eliminated = false;
    bool final_lap = false;
    bool race_ended = false;
    int http_req_count = 0;
    int http_req_success = 0;
    // Random tracks only: the bag of track ids and the lap's track.
    std::optional<std::vector<std::string>> track_ids;
    std::optional<std::string> current_track_id;

    // The race as App holds it now, and the between-laps screen's bag when
    // random tracks are on.
    static SavedRace of(const App& app);
    // The race in `file`'s Settings section, or nullopt, with the reason in
    // `why`, unless every key has its type, the lap and the counts are in
    // range, every marble code has a scene and stands once, and the lengths
    // agree: one results list per lap started (the running lap's empty),
    // the running lap's marbles as many as are left, and those left plus
    // those eliminated as many as started. Counts that do not shape the race
    // (player_result, the probe counts) are clamped into range instead.
    // Track ids without a scene are dropped from the bag.
    static std::optional<SavedRace> read(const engine::ConfigFile& file,
                                         std::string* why = nullptr);

    // The file's keys in their order; the bag and the track only when set.
    std::vector<std::pair<std::string, engine::Variant>> keys() const;
    // Puts the race into App's fields and the between-laps screen's bag.
    void apply_to(App& app) const;
};

}  // namespace game
