#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"

namespace game {

// A marble as the referee books it at a finish: who it is, what it keeps of
// its finishes, and the two ways it leaves the finish. The marbles of the
// game scene are CountryMarbles; the referee knows no more of them than this.
class RaceEntrant {
public:
    // booked_step of a marble that has never finished.
    static constexpr std::uint64_t kNeverBooked = ~std::uint64_t{0};

    virtual ~RaceEntrant() = default;

    // Finishing position in the lap it last finished (1 = first).
    int result = 0;
    // Position at its previous finish; 1000 until it has finished a lap.
    int last_result = 1000;
    // World step of its last booking, so that one finish is booked once even
    // when two finish areas report the marble in the same step.
    std::uint64_t booked_step = kNeverBooked;
    // Whether it was booked at `step` or later (in a lap that began then).
    bool booked_since(std::uint64_t step) const {
        return booked_step != kNeverBooked && booked_step >= step;
    }

    // Whether it runs in the race at all (a body of another kind that
    // carries the behaviour is never booked).
    virtual bool in_race() const = 0;
    // Already on its way out of the world: it has finished for good.
    virtual bool leaving() const = 0;
    // The marble code ("FRA") and its rectangular flag texture ("" without one).
    virtual std::string code() const = 0;
    virtual std::string flag_texture() const = 0;
    // It qualified: it stops and goes back to wait for the next lap at
    // `world_pos`.
    virtual void send_to_tunnel(engine::Vec2 world_pos) = 0;
    // It is out of the race, or through the final lap: it leaves the world.
    virtual void leave_race() = 0;
};

}  // namespace game
