#pragma once

namespace game {

// What the back rule reads from the unlock dialog (LockedTrackInfo): whether
// the dialog sent the player to the shop for lack of hearts. The dialog
// derives from it; a dialog without it never asks to be shown again.
class UnlockDialogState {
public:
    virtual ~UnlockDialogState();
    bool show_shop = false;
};

}  // namespace game
