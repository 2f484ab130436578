#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Child.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/RichTextLabel.h"
#include "game/TakesGameContext.h"
#include "game/ui/Screen.h"

namespace game {

// The credits screen (a child of UI, over the main menu). Its text
// (Info/RTL_Credits) is written anew each time it is shown, so it follows the
// current locale; the link in it opens the credits web address in the
// device's browser. The address and the music and sound credits are content,
// read from the packaged config/credits.cfg.
class Credits : public Screen, public TakesGameContext {
public:
    static constexpr const char* config_path = "config/credits.cfg";
    static constexpr const char* maker = "Tessivo";
    // The only link target of the text.
    static constexpr const char* open_link_target = "open_link";

    explicit Credits(std::string name = "Credits");
    std::string_view type_name() const override { return "Credits"; }

    // The credits web address ("" when the config has none).
    std::string link;
    // (artist, title) per music track; (sound, author) per sound effect.
    std::vector<std::pair<std::string, std::string>> music;
    std::vector<std::pair<std::string, std::string>> sound_effects;

    // The markup of the whole text in the current locale.
    std::string credits_text() const;
    // Runs the operation a link names (unknown targets do nothing).
    void call(const std::string& target);
    // Asks the device to open the credits web address.
    void open_link();
    // B_Close released.
    void close();
    // Escape: as its close button.
    bool cancel() override {
        close();
        return true;
    }

    void set_visible(bool visible) override;
    void ready() override;

private:
    void load_config();
    void fill_text();
    engine::Child<engine::RichTextLabel> text_{this, "Info/RTL_Credits"};
    engine::Child<engine::BaseButton> b_close_{this, "B_Close"};
};

}  // namespace game
