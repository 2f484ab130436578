#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class App;

// Turns a race setup into a running race, the way the game's screens do it:
// the participants fixed by the marble selection, the start button of the
// track selection, and the continue button of the play options. The screens
// and the command line call the same steps.
class RaceLauncher {
public:
    // What leaving the marble selection forward fixes: the number of marbles
    // (num_countries, countries_left, the mixer's marbles_left) and the first
    // lap's spots.
    static void set_participants(App& app, int count);
    // Starts a new race with these participants (codes; subdivision codes join
    // the world here), on the settings' sel_track_id, following sel_country_iso.
    static void start_race(App& app, const std::vector<std::string>& selected_isos);
    // Continues the race saved in autosave.cfg at the start of its latest
    // lap. False, with nothing started, when the file holds no race that can
    // run (it is then kept aside, see App::read_autosave).
    static bool continue_race(App& app);
    // Attaches the track `id` to MapTemplate as `Track`; nullptr when the
    // track or the map is missing.
    static engine::Node* attach_track(App& app, const std::string& id);
};

}  // namespace game
