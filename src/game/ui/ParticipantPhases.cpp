/*
 * Gives the interface its virtual destructor, defined once here.
 */
#include "game/ui/ParticipantPhases.h"

namespace game {

ParticipantPhases::~ParticipantPhases() = default;

}  // namespace game
