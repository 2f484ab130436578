#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/WriteResult.h"
#include "game/Championship.h"

namespace engine {
class Resources;
}

namespace game {

// The season the player is running, kept in `championship.json` in the data
// folder: its setup, the results of the races run, and whether one of its
// races was launched and not yet booked (it is then the saved race that
// autosave.cfg continues). Written whole and atomically under the folder's
// lock. A file that is not such a season (damaged, of another version, too
// large, naming a marble or track that does not exist) is set aside as
// "<file>.bad" on reading, and the reading says why, so that the player can
// be told and nothing is lost.
class ChampionshipFile {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kFileName = "championship.json";
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    struct Saved {
        Championship season;
        std::string started_utc;
        // A race of the season was launched and its result is not booked yet.
        bool race_running = false;
        // The running race's first finisher of lap 1 (empty until lap 1 ended).
        std::string running_lap_one_first;
        // Races whose standings the player was shown.
        int standings_shown = 0;
    };

    struct Reading {
        enum class State { Missing, Read, SetAside, Unusable };
        State state = State::Missing;
        std::optional<Saved> saved;
        // Why the file is not a season (for SetAside and Unusable).
        std::string problem;
    };

    using KnownName = std::function<bool(std::string_view)>;

    static std::string to_text(const Saved& saved);
    // The season in `text`, or nullopt with the reason in `why`. Marble codes
    // and track ids are checked with `known_marble` and `known_track` when given.
    static std::optional<Saved> parse(std::string_view text, const KnownName& known_marble = {},
                                      const KnownName& known_track = {},
                                      std::string* why = nullptr);

    // Reads `path` under the folder's lock; a file that is not a season is
    // set aside (SetAside; Unusable when even that failed).
    static Reading read(const std::string& path, const KnownName& known_marble = {},
                        const KnownName& known_track = {});
    // Writes the season whole, atomically, under the folder's lock.
    [[nodiscard]] static engine::WriteResult write(const std::string& path, const Saved& saved);
    // Removes the file (the season was finished or given up); false when it
    // stays.
    static bool remove(const std::string& path);

    // The file in the store's data folder (empty when none is set).
    static std::string default_path(const engine::Resources& resources);
    // Tells the track ids that have a packaged track scene.
    static KnownName packaged_tracks(const engine::Resources& resources);
};

}  // namespace game
