#pragma once

namespace engine::physics_tuning {

// The solver settings every physics world starts with, kept in one place so
// that the benchmarks' bare Box2D yardsticks step the same way.
//
// One Box2D step per 1/60 s step. Box2D always sweeps dynamic bodies against
// static and kinematic ones (walls, pins and the drum are never passed
// through); what one step alone misses is two marbles closing on each other by
// more than a diameter (18 px) per step. Rather than halving the step for the
// whole world, the bodies of such pairs can be swept too (see kBulletSpeed):
// a second substep nearly doubled the cost of every step for the few marbles
// that need it.
inline constexpr int kSubsteps = 1;
// While a drum full of marbles spins (the mixer), shorter substeps are cheaper:
// marbles pinned to the moving rim make Box2D resolve a storm of impacts in a
// long step. 256 marbles in the drum ran at 78, 209, 331, 395 and 367 steps/s
// with 1 to 5 substeps.
// The mixer keeps them from the drum's release until the field has left the
// chute (about 55 steps): marbles thrown down onto the ones below close on
// them at 700 px/s and more, and with one substep about 100 of them at a time
// were bullets, which Box2D sweeps pair by pair against each other (up to
// 60 ms a step; 507 ms of Box2D time for those 55 steps, a sixth of a
// 197-marble race). With four substeps, and bullets only for pairs closing
// faster than kBulletSpeed per substep, the seed-1 race ran 3.32 s -> 2.82 s.
inline constexpr int kDrumSubsteps = 4;
// Solver iterations per step. Box2D suggests 8 and 3; 6 and 2 measured 15-20 %
// faster on a 197-marble race with the same outcome quality (ten seeds complete,
// marbles still stack and roll as before).
inline constexpr int kVelocityIterations = 6;
inline constexpr int kPositionIterations = 2;
// px/s. A dynamic body closing on another dynamic body faster than this at the
// start of a step can be swept against the dynamic bodies in that step (a
// Box2D bullet; PhysicsWorld::set_bullet_speed). Marbles skip past each other
// when they close by more than a diameter per step (18 px * 60 = 1,080 px/s)
// and overlap deeply from half of that; marbles in a stream move fast but close
// slowly, and stay unswept. Off by default: Box2D resolves a bullet's hit on
// another marble without sweeping the marble it pushes, which then slips
// through a spinning kinematic rim (the mixer drum); scenes without moving
// walls turn it on.
inline constexpr float kBulletSpeed = 540.0f;
inline constexpr float kDefaultBulletSpeed = 0.0f;

}  // namespace engine::physics_tuning
