#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Child.h"
#include "engine/ui/Control.h"

namespace engine {
class BaseButton;
}  // namespace engine

namespace game {

class WatchClock;
class QuitNote;
class PassingNote;
class MainMenu;
class PlayOptions;
class ModeSettings;
class SelectCountry;
class SelectTrack;
class LockedTrackInfo;
class Shop;
class Options;
class Credits;
class Achievements;
class Statistics;
class LapEnded;
class PauseMenu;
class Rewarded;

// The screen layer `UI` (a child of App, 1920 x 1080 view px): holds every
// screen, the floating buttons B_Back, B_Pause and TB_Chest and the quit
// note P_QuitNote and the passing note P_Note, and keeps the stack of open screens, the main menu
// at the bottom. Opening a screen pushes it; a step back asks the top screen (see Screen::back) and
// otherwise closes it, showing the one below. Which screens are shown
// follows from the stack, never the other way round.
class UiLayer : public engine::Control {
public:
    // How an open screen covers the ones below it.
    enum class Cover {
        Whole,  // hides them (the setup screens, the shop)
        Over,   // is drawn over them (dialogs, the options, the pause screen)
    };

    explicit UiLayer(std::string name = "UI");
    std::string_view type_name() const override { return "UiLayer"; }

    // The layer `node` belongs to: the nearest UiLayer above it (a screen's),
    // or nullptr (a view in the world is handed its layer: GameRoot::ui).
    static UiLayer* of(const engine::Node* node);
    // Opens `screen` through its layer, or just shows it outside one.
    static void raise(engine::Control& screen, Cover cover = Cover::Whole);
    // Closes `screen` through its layer, or just hides it outside one.
    static void dismiss(engine::Control& screen);

    // The corner buttons while the layer holds them.
    engine::BaseButton* back_button() const { return b_back_; }
    engine::BaseButton* pause_button() const { return b_pause_; }
    engine::BaseButton* chest_button() const { return tb_chest_; }
    // Each screen of the layer, or nullptr; found live, as a screen may be
    // replaced while the layer runs.
    MainMenu* main_menu() const;
    PlayOptions* play_options() const;
    ModeSettings* mode_settings() const;
    SelectCountry* select_country() const;
    SelectTrack* select_track() const;
    LockedTrackInfo* locked_track_info() const;
    Shop* shop() const;
    Options* options() const;
    Credits* credits() const;
    Achievements* achievements() const;
    Statistics* statistics() const;
    LapEnded* lap_ended() const;
    PauseMenu* pause_menu() const;
    Rewarded* rewarded() const;

    // The screen called `name` among the layer's children, or nullptr.
    engine::Control* screen(std::string_view name) const;
    template <class T>
    T* screen_as(std::string_view name) const {
        return dynamic_cast<T*>(screen(name));
    }

    // Pushes `screen` (a child of the layer). A screen already open comes
    // back to the top: the screens above it close.
    void open(engine::Control& screen, Cover cover = Cover::Whole);
    // The same for the screen called `name`; false when the layer has none.
    bool open(std::string_view name, Cover cover = Cover::Whole);
    // Closes `screen` and every screen above it; a screen that is not open
    // is only hidden.
    void close(engine::Control& screen);
    // Closes `current` and opens `next` in its place, so that a step back
    // from `next` skips `current`.
    void replace(engine::Control& current, engine::Control& next);
    // Closes every screen: the race runs without one.
    void close_all();
    // Puts the corner buttons where a reader of the language looks for them:
    // the back button top left, pointing left, and the chest top right; the
    // other way round for a right-to-left language.
    void follow_reading_direction(bool right_to_left);

    // The top screen, or nullptr while none is open.
    engine::Control* top() const;
    bool is_open(const engine::Control& screen) const;
    // The open screens, bottom first.
    std::vector<engine::Control*> open_screens() const;

    // B_Back released, or the device back key: the top screen takes the
    // step, or it closes. The bottom screen never closes; a press there
    // shows again what the stack holds.
    void back();
    // Escape on a keyboard: the top screen's own close or cancel (a dialog,
    // the options, the pause screen's resume), else B_Back's step while it
    // is shown. False when neither is there: the key then acts as the device
    // back button.
    bool escape();
    // B_Pause released: shows the pause screen and pauses the game world.
    void pause();
    // PauseMenu's resume: the world goes on, the pause button comes back.
    void resume();
    // TB_Chest released: opens the reward dialog.
    void chest();
    // Shows the text of `message_key` for a moment in the passing note
    // (P_Note) over whatever is open; its time is the player's at the speed
    // `clock` runs the race (see PassingNote::show).
    void show_note(std::string_view message_key, const WatchClock* clock = nullptr);

    void ready() override;

private:
    struct Entry {
        engine::Control* screen;
        Cover cover;
    };

    // Index of `screen` in the stack, or the stack's size.
    std::size_t index_of(const engine::Control& screen) const;
    // Pops every entry from `index` up, hiding their screens.
    void pop_from(std::size_t index);
    // Drops the entries of screens no longer in the layer.
    void forget_removed();
    // Shows the top screen and the ones it is drawn over, hides the rest,
    // and shows B_Back while a whole screen covers the bottom one.
    void show_stack();

    // A screen's slot found live (see the screen accessors).
    template <class T>
    T* live(const engine::Child<T>& slot) const;

    // Declared once, in the constructor: the corner buttons, the quit note and
    // the screens, with their classes, because every other screen reaches
    // them through this layer.
    engine::Child<engine::BaseButton> b_back_;
    engine::Child<engine::BaseButton> b_pause_;
    engine::Child<engine::BaseButton> tb_chest_;
    engine::Child<QuitNote> quit_note_;
    engine::Child<PassingNote> passing_note_;
    engine::Child<MainMenu> main_menu_;
    engine::Child<PlayOptions> play_options_;
    engine::Child<ModeSettings> mode_settings_;
    engine::Child<SelectCountry> select_country_;
    engine::Child<SelectTrack> select_track_;
    engine::Child<LockedTrackInfo> locked_track_info_;
    engine::Child<Shop> shop_;
    engine::Child<Options> options_;
    engine::Child<Credits> credits_;
    engine::Child<Achievements> achievements_;
    engine::Child<Statistics> statistics_;
    engine::Child<LapEnded> lap_ended_;
    engine::Child<PauseMenu> pause_menu_;
    engine::Child<Rewarded> rewarded_;

    std::vector<Entry> stack_;
    // Counts stack changes, so that a screen that opens another while being
    // shown (the play options passing on) ends the outer pass.
    unsigned changes_ = 0;
};

}  // namespace game
