#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/LapRescue.h"

namespace game {

class RaceEntrant;
class RaceWorld;
struct GameSettings;
struct RaceState;

// The referee of a race: books every finish, closes a lap a moment after its
// last finish and works out the next one from the race rules, and tells the
// views (the board, the between-laps screen, the achievements, a headless
// runner) through its signals. The views show what it decided and never
// decide themselves; the numbers live in the game's RaceState. It knows the
// marbles as RaceEntrants and the world as a RaceWorld, so that it runs
// without a scene.
class RaceModel {
public:
    // Delay between the lap's last booking and the end of the lap, s.
    static constexpr double lap_end_delay = 1.0;

    // One booked finish.
    struct Finish {
        int position = 0;   // in the running lap, 1 = first
        std::string flag;   // the marble's rectangular flag texture
        std::string code;   // marble code
        std::string trend;  // against its previous lap: "up", "down" or "right"
        bool followed = false;
        bool qualified = false;   // it goes back to the tunnel for the next lap
        bool eliminated = false;  // it leaves the race in a lap that is not the final one
    };
    // A lap that ended: the numbers a lap line prints.
    struct LapEnd {
        int lap = 0;             // the lap that ended
        int marbles = 0;         // marbles that started it
        int spots = 0;           // spots it started with
        int eliminated = 0;      // marbles it eliminated (0 for the final lap)
        bool race_over = false;  // it was the final lap: the ranking is final
    };

    // Referees the race in `race` by the eliminations per lap and the
    // followed marble of `settings`, in `world`; all three outlive it.
    RaceModel(RaceState& race, const GameSettings& settings, RaceWorld& world);

    // The connections a view holds to the model's signals: dropped with the
    // view, or left alone when the model went first.
    class Connections {
    public:
        Connections() = default;
        Connections(const Connections&) = delete;
        Connections& operator=(const Connections&) = delete;
        ~Connections() { reset(); }

        template <class... Args, class Fn>
        void add(RaceModel& model, engine::Signal<Args...>& signal, Fn&& fn) {
            model_life_ = model.life_;
            const auto id = signal.connect(std::forward<Fn>(fn));
            undo_.push_back([&signal, id] { signal.disconnect(id); });
        }
        void reset() {
            if (!model_life_.expired())
                for (auto& undo : undo_) undo();
            undo_.clear();
        }

    private:
        std::weak_ptr<void> model_life_;
        std::vector<std::function<void()>> undo_;
    };

    // A finish was booked (state already updated).
    engine::Signal<const Finish&> finish_booked;
    // The barrier opened for a lap (its number).
    engine::Signal<int> lap_started;
    // A lap ended; the next lap's numbers, or the final ranking, are set.
    engine::Signal<const LapEnd&> lap_ended;
    // The final lap ended (after lap_ended): final_results and player_result are set.
    engine::Signal<> race_ended;
    // A lap's numbers were set up (a new race, the next lap, a replay, a
    // continued race): views show them again.
    engine::Signal<> lap_prepared;
    // The player opened the finale: the final ranking is shown with medals.
    engine::Signal<> finale_started;
    // The last resort sent a marble of a stalled lap back onto the course
    // (where it was, as it was).
    engine::Signal<const LapRescue::Sighting&> marble_rescued;

    // The participants fixed: marble counts and the first lap's spots.
    void set_participants(int count);
    // A new race starts: a race of 2, or of as many marbles as are
    // eliminated per lap, is one final lap.
    void start_race();
    // Books a marble that reached the end of the track: its place, and back
    // to the tunnel or out of the race. Nothing, a body that is not in the
    // race, one already leaving, and a marble reported twice in one step
    // are ignored.
    void marble_ended(RaceEntrant* marble);
    // The lap's starting numbers are those of now (the map starts a lap).
    void note_lap_start();
    // The barrier opened: raises lap_started.
    void lap_opened();
    // Ends a lap whose end is due (lap_end_delay of the world's clock after
    // its last booking), else lets the stall last resort wait or act; the
    // game runs it once per physics step.
    void physics_step();
    // The next lap, run by the qualifiers of the lap just ended in their
    // finishing order; lap_set_up() follows once the map has started it.
    void next_lap();
    // A replay of the lap that ended undoes what its end decided.
    void undo_lap_end();
    // The replayed lap starts again from its starting numbers; lap_set_up()
    // follows once the map has started it.
    void restart_lap();
    // The running lap's numbers are complete (a new race, the next lap, a
    // replay, a continued race): in the final lap the spots count the
    // marbles still to finish. Raises lap_prepared.
    void lap_set_up();
    // Random tracks: the next lap's track, drawn from the race's bag of
    // unlocked tracks (refilled and shuffled once every track was raced, never
    // the track just raced); nullopt when no track can be drawn.
    std::optional<std::string> draw_track();
    // Opens the finale.
    void show_finale();
    // A lap's last finish was booked and its end is still to run.
    bool lap_end_due() const { return lap_end_at_.has_value(); }
    // The race it referees.
    const RaceState& state() const { return race_; }
    // The last resort of a stalled lap.
    LapRescue& rescue() { return rescue_; }
    const LapRescue& rescue() const { return rescue_; }

private:
    void end_lap();

    RaceState& race_;
    const GameSettings& settings_;
    RaceWorld& world_;
    // When the lap that was booked full ends, on the world's clock.
    std::optional<double> lap_end_at_;
    LapRescue rescue_;
    // The marbles of the running lap that stay in the race, in finishing order.
    std::vector<std::string> qualifiers_;
    // The world step the running lap was set up at: a marble booked since
    // then has its place in the lap, however often it reaches a finish again.
    std::uint64_t lap_set_up_step_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace game
