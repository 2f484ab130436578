/*
 * Applies each option to the running game as soon as it changes, while save() alone writes them to
 * the settings file. set_visible takes a snapshot when the screen opens, and cancel() goes back to
 * it. Volumes are percentages in the settings but fractions in the sliders and handlers, so values
 * are divided by 100 on the way to the screen. select_language is the central path for a language
 * change: it sets the locale first and then renews the texts here and on the other screens of the
 * layer.
 */
#include "game/ui/Options.h"
#include "engine/core/SceneTree.h"
#include "game/ui/SelectCountry.h"
#include "game/ui/UiLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/resources/Resources.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/App.h"
#include "game/GameSettings.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/ParticipantSelection.h"
#include "game/ui/Texts.h"

namespace game {
namespace {

// Slider fractions, not percentages: the labels show these as 50% and 100%.
constexpr double kDefaultMusic = 0.5;
constexpr double kDefaultSfx = 1.0;

}  // namespace

Options::Options(std::string name) : Screen(std::move(name)) {}

void Options::ready() {
    if (ob_language_) ob_language_->pressed.connect([this] { open_language_list(); });
    if (il_language_) il_language_->item_selected.connect([this](int i) { select_language(i); });
    if (tb_highlight_) tb_highlight_->pressed.connect([this] { highlight_toggled(); });
    if (hs_music_) hs_music_->value_changed.connect([this](double v) { music_volume_changed(v); });
    if (hs_sfx_) hs_sfx_->value_changed.connect([this](double v) { sfx_volume_changed(v); });
    if (b_reset_) b_reset_->pressed.connect([this] { reset(); });
    if (b_save_) b_save_->pressed.connect([this] { save(); });

    build_language_list();
}

// Fills the list from the languages file, then tries to start in the device's language. A file
// that cannot be read leaves the list empty and the locale unchanged.
void Options::build_language_list() {
    if (!il_language_) return;
    il_language_->clear();
    std::vector<std::string> names;
    std::vector<std::string> locales;
    if (const auto text = tree()->resources().read_text(languages_path)) {
        engine::ConfigFile file;
        file.parse(*text);
        for (const auto& key : file.section_keys("Languages")) {
            const auto value = file.get_value("Languages", key);
            if (!value) continue;
            if (key == "names")
                names = engine::as_string_list(*value).value_or(std::vector<std::string>{});
            else if (key == "locales")
                locales = engine::as_string_list(*value).value_or(std::vector<std::string>{});
        }
    }
    // The two lists are parallel; a name without a code is left out.
    const std::size_t count = std::min(names.size(), locales.size());
    // The locale code travels with its item as metadata; select_locale and select_language read it
    // back from there.
    for (std::size_t i = 0; i < count; ++i) {
        const int index = il_language_->add_item(names[i], locales[i]);
        if (locales[i] == "en") il_language_->select(index);
    }

    if (!game()) return;
    engine::Localisation& localisation = game()->localisation;
    // Looks only at the first `count` codes, those that have a name. With 3 names and 4 codes the
    // fourth code is not found, as it has no item in the list.
    auto listed = [&](const std::string& code) {
        return std::find(locales.begin(), locales.begin() + static_cast<long>(count), code) !=
               locales.begin() + static_cast<long>(count);
    };
    const std::string device = localisation.device_locale();
    const std::string language = localisation.device_language();
    // The full locale is tried before the bare language, so a regional variant wins when it is
    // listed. When neither is listed, the locale stays as it is.
    if (listed(device))
        localisation.set_locale(device);
    else if (listed(language))
        localisation.set_locale(language);
}

// Finds the item by its code and then calls the handler itself, so the whole language change runs.
// An unknown locale changes nothing and gives false.
bool Options::select_locale(const std::string& locale) {
    if (!il_language_) return false;
    for (int i = 0; i < il_language_->item_count(); ++i) {
        if (il_language_->item_metadata(i) != locale) continue;
        il_language_->select(i);
        select_language(i);
        return true;
    }
    return false;
}

void Options::select_language(int index) {
    if (!il_language_ || index < 0 || index >= il_language_->item_count()) return;
    // The locale must change before anything below, since every text that follows is looked up in
    // it.
    if (game()) game()->localisation.set_locale(il_language_->item_metadata(index));
    il_language_->set_visible(false);
    if (p_language_list_) p_language_list_->set_visible(false);
    if (ob_language_) {
        ob_language_->set_visible(true);
        ob_language_->set_text(il_language_->item_text(index));
    }
    if (!game()) return;
    game()->root.translate_country_names();
    UiLayer* layer = UiLayer::of(this);
    if (layer)
        if (ParticipantSelection* selection = layer->select_country())
            selection->update_option_button_texts();
    // The volume labels contain a translated caption, so their handlers run again with the current
    // values: a setting of 50 is passed as 0.5.
    music_volume_changed(game()->settings.music_volume / 100.0);
    sfx_volume_changed(game()->settings.sfx_volume / 100.0);
    if (layer) {
        if (ModeSettings* mode = layer->mode_settings())
            mode->eliminations_changed(game()->settings.elim_per_lap);
        // Every layout text follows the language (OB_Language has none).
        Texts::apply_layout_texts(*layer, game()->localisation);
        layer->follow_reading_direction(Texts::right_to_left(game()->localisation));
    }
}

// The list takes the place of the button; select_language and cancel() swap them back.
void Options::open_language_list() {
    if (il_language_) il_language_->set_visible(true);
    if (p_language_list_) p_language_list_->set_visible(true);
    if (ob_language_) ob_language_->set_visible(false);
}

std::string Options::percent_text(double v) {
    const double percent = v * 100.0;
    // Also catches negative zero, which would otherwise print as "-0".
    if (percent == 0) return "0";
    // Fourteen significant digits hide the last-bit noise of v * 100
    // (0.29 * 100 = 28.999999999999996 shows as 29).
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", percent);
    return buf;
}

void Options::music_volume_changed(double v) {
    if (game()) game()->root.apply_volume(engine::AudioBus::Music, v);
    if (l_music_) l_music_->set_text(tr("OPTIONS_MV") + ": " + percent_text(v) + "%");
}

void Options::sfx_volume_changed(double v) {
    if (game()) game()->root.apply_volume(engine::AudioBus::Effects, v);
    if (l_sfx_) l_sfx_->set_text(tr("OPTIONS_SEV") + ": " + percent_text(v) + "%");
    // The handler also runs while the screen is hidden, as when settings are loaded, and the
    // preview must stay silent then.
    if (game() && visible()) game()->sound_effects.play_preview();
}

// The sliders move without their signals and the handlers are called directly, so each runs once,
// even when its slider is missing.
void Options::set_volumes(double music, double sfx) {
    if (hs_music_) hs_music_->set_value_no_signal(music);
    if (hs_sfx_) hs_sfx_->set_value_no_signal(sfx);
    music_volume_changed(music);
    sfx_volume_changed(sfx);
}

void Options::show_settings(const GameSettings& settings, const std::string& locale) {
    if (!settings.highlight_country && tb_highlight_) tb_highlight_->set_pressed(false);
    set_volumes(settings.music_volume / 100.0, settings.sfx_volume / 100.0);
    if (locale != "en") select_locale(locale);
}

void Options::highlight_toggled() {
    if (game() && tb_highlight_) game()->settings.highlight_country = tb_highlight_->is_pressed();
}

void Options::reset() {
    if (tb_highlight_) tb_highlight_->set_pressed(true);
    // Set directly as well, so the setting returns to its default even without a toggle in the
    // layout.
    if (game()) game()->settings.highlight_country = true;
    // Unlike in set_volumes, the signal is wanted here: it carries the new value to the volume and
    // the label. Nothing is stored until save().
    if (hs_music_) hs_music_->set_value(kDefaultMusic);
    if (hs_sfx_) hs_sfx_->set_value(kDefaultSfx);
}

void Options::save() {
    if (game())
        if (const auto path = App::settings_path(tree()->resources()); !path.empty()) {
            auto values =
                game()->settings.values({"highlight_country", "music_volume", "sfx_volume"});
            // The locale is held by the localisation, not by GameSettings, so it is added by hand
            // and all four keys go out in one write.
            values.insert(values.begin(), {"language", game()->localisation.locale()});
            game()->root.check_write(SaveProblems::File::Settings,
                                     engine::ConfigFile::write_keys(path, values));
        }
    UiLayer::dismiss(*this);
}

void Options::set_visible(bool on) {
    // Only the step from hidden to visible takes the snapshot. Showing a screen that is already
    // open would otherwise record unsaved changes as the state to return to. It has to come before
    // Screen::set_visible, after which visible() no longer tells the two apart.
    if (on && !visible())
        if (game())
            shown_ = {game()->localisation.locale(), game()->settings.highlight_country,
                      game()->settings.music_volume, game()->settings.sfx_volume};
    Screen::set_visible(on);
}

bool Options::cancel() {
    // An open language list takes the first cancel for itself: it closes, the options stay on
    // screen and no change is undone.
    if (il_language_ && il_language_->visible()) {
        il_language_->set_visible(false);
        if (p_language_list_) p_language_list_->set_visible(false);
        if (ob_language_) ob_language_->set_visible(true);
        return true;
    }
    if (game()) {
        // The language goes back first, because select_language applies the current volumes again;
        // set_volumes below then has the last word. When the locale has not changed, the renewal
        // of all texts is skipped.
        if (game()->localisation.locale() != shown_.locale) select_locale(shown_.locale);
        if (tb_highlight_) tb_highlight_->set_pressed(shown_.highlight);
        game()->settings.highlight_country = shown_.highlight;
        set_volumes(shown_.music_volume / 100.0, shown_.sfx_volume / 100.0);
    }
    UiLayer::dismiss(*this);
    return true;
}

}  // namespace game
