#pragma once

#include <string>
#include <vector>

#include "engine/core/Child.h"
#include "engine/core/Node.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/TakesGameContext.h"
#include "game/ui/Screen.h"

namespace game {

struct GameSettings;

// The options screen (a child of UI, a modal panel over the main menu): the
// language, the outline of the followed marble and the music and effect
// volumes. Changes act at once; its save button stores them and is the only
// way out. The language list is built when the screen is made ready, before
// App's start-up reads the settings, and takes the device locale when the
// list has it.
class Options : public Screen, public TakesGameContext {
public:
    // The packaged language list: section "Languages", keys "names" (shown)
    // and "locales" (codes), parallel lists.
    static constexpr const char* languages_path = "translations/languages.cfg";

    explicit Options(std::string name = "Options");
    std::string_view type_name() const override { return "Options"; }

    // Fills IL_Language from the language list (the "en" item selected) and
    // makes the device locale, or its language part, the current locale when
    // the list has it.
    void build_language_list();
    // The language selection for item `index` of IL_Language: its locale
    // becomes current, the list closes, OB_Language shows its name, and every
    // translated text of the scene is refreshed (country names, the marble
    // selection's choosers, the volume and eliminations labels, layout texts).
    void select_language(int index);
    // Selects the first item whose locale is `locale` and applies it; false
    // (and nothing changed) when no item has it.
    bool select_locale(const std::string& locale);
    // OB_Language released: the list opens in its place.
    void open_language_list();

    // Volume handlers, v linear from 0 to 1: bus volume 20*log10(v) dB (0
    // silences it), label "<OPTIONS_MV>: <v*100>%", the settings' music_volume or
    // sfx_volume = v*100. The effects handler plays the pop preview while the
    // screen is visible.
    void music_volume_changed(double v);
    void sfx_volume_changed(double v);
    // Puts both sliders at these values without their signals and runs both
    // handlers (the settings loading does this at start-up).
    void set_volumes(double music, double sfx);
    // Shows loaded settings: the highlight toggle, both volumes (through
    // their handlers, which set the buses), and a language other than
    // English selected last, since it re-texts the scene.
    void show_settings(const GameSettings& settings, const std::string& locale);

    // TB_Highlight released: the settings' highlight_country follows the toggle.
    void highlight_toggled();
    // B_Reset released: highlight on, music 0.5, effects 1; only a slider
    // that moves runs its handler. Nothing is stored.
    void reset();
    // B_Save released: "language", "highlight_country", "music_volume" and
    // "sfx_volume" are stored and the screen closes.
    void save();
    // Escape: an open language list closes; otherwise the screen closes
    // without storing, and what it changed since it opened (language,
    // highlight, volumes) goes back.
    bool cancel() override;
    // Opening notes what a cancel goes back to.
    void set_visible(bool on) override;

    // v (0 to 1) as the percentage a label shows: 0.5 -> "50", 0.125 -> "12.5".
    static std::string percent_text(double v);

    void ready() override;

private:
    engine::Descendant<engine::Button> ob_language_{this, "OB_Language"};
    engine::Descendant<engine::ItemList> il_language_{this, "IL_Language"};
    // The backdrop shown with the open list.
    engine::Child<engine::Node> p_language_list_{this, "P_LanguageList"};
    engine::Descendant<engine::BaseButton> tb_highlight_{this, "TB_Highlight"};
    engine::Descendant<engine::Slider> hs_music_{this, "HS_MusicVolume"};
    engine::Descendant<engine::Slider> hs_sfx_{this, "HS_SFXVolume"};
    engine::Descendant<engine::Label> l_music_{this, "L_MusicVolume"};
    engine::Descendant<engine::Label> l_sfx_{this, "L_SFXVolume"};
    engine::Descendant<engine::BaseButton> b_reset_{this, "B_Reset"};
    engine::Descendant<engine::BaseButton> b_save_{this, "B_Save"};
    // As the screen was opened, for a cancel.
    struct Shown {
        std::string locale;
        bool highlight = true;
        double music_volume = 50;
        double sfx_volume = 100;
    };
    Shown shown_;
};

}  // namespace game
