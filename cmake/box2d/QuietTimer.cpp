// Box2D's profiling timer with the clock left out. Box2D reads the clock
// about a dozen times per world step for b2World::GetProfile(), which the game
// never reads; on a 368-marble race that was 6-7 % of the run, in
// gettimeofday. Every timer reads 0 ms.
#include "box2d/b2_timer.h"

b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
