/*
 * Maps the names Tween, Timer, Path and PathFollower to their node classes in the given registry,
 * keeping no state itself.
 */
#include "engine/time/TimeTypes.h"

#include "engine/time/Path.h"
#include "engine/time/PathFollower.h"
#include "engine/time/Timer.h"
#include "engine/time/Tween.h"

namespace engine {

void register_time_types(NodeRegistry& registry) {
    registry.add<Tween>("Tween");
    registry.add<Timer>("Timer");
    registry.add<Path>("Path");
    registry.add<PathFollower>("PathFollower");
}

}  // namespace engine
