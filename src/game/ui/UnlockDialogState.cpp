/*
 * Defines the virtual destructor out of line, giving the class's vtable one home.
 */
#include "game/ui/UnlockDialogState.h"

namespace game {

UnlockDialogState::~UnlockDialogState() = default;

}  // namespace game
