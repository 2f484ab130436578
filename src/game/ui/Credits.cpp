/*
 * Builds the credits as one markup string from translated captions and the config's lists, and
 * passes clicks on its link to the device's browser. The config is read once, in ready(), while
 * the string is built again at each opening. Translated and configured text goes through
 * literal(), so that only the tags written here act as markup.
 */
#include "game/ui/Credits.h"
#include "game/ui/UiLayer.h"

#include "engine/core/SceneTree.h"
#include "engine/resources/Resources.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Services.h"
#include "engine/settings/ConfigFile.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/RichTextLabel.h"
#include "game/App.h"

namespace game {
namespace {

// Text shown as it stands: brackets would otherwise start markup tags.
std::string literal(std::string_view text) {
    // One pass over the input, so the brackets of an inserted tag are not escaped again: "[x]"
    // becomes "[lb]x[rb]". Two replacements in turn would break the first one's tags.
    std::string out;
    for (char c : text) {
        if (c == '[')
            out += "[lb]";
        else if (c == ']')
            out += "[rb]";
        else
            out += c;
    }
    return out;
}

std::string silver(std::string_view text) {
    return "[color=silver]" + literal(text) + "[/color]";
}

// A list of [a, b] string pairs from the config; other entries are skipped.
std::vector<std::pair<std::string, std::string>> pairs(const engine::ConfigFile& cfg,
                                                       std::string_view key) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto value = cfg.get_value(engine::ConfigFile::kSettingsSection, key);
    if (!value || !value->is_array()) return out;
    for (const auto& item : *value) {
        // An entry counts only as a list of exactly two strings; the rest keep their order.
        const auto pair = engine::as_string_list(item);
        if (pair && pair->size() == 2) out.emplace_back((*pair)[0], (*pair)[1]);
    }
    return out;
}

}  // namespace

Credits::Credits(std::string name) : Screen(std::move(name)) {}

void Credits::ready() {
    if (text_) text_->meta_clicked.connect([this](const std::string& target) { call(target); });
    if (engine::BaseButton* b = b_close_) b->pressed.connect([this] { close(); });
    load_config();
    // A screen that is visible from the start gets no opening through set_visible(), so it is
    // filled here, once the config is loaded.
    if (visible()) fill_text();
}

void Credits::load_config() {
    engine::ConfigFile cfg;
    // Without the file, link keeps its value.
    if (const auto text = tree()->resources().read_text(config_path)) cfg.parse(*text);
    const auto section = engine::ConfigFile::kSettingsSection;
    if (const auto v = cfg.get_value(section, "link"))
        if (const auto s = engine::as_string(*v)) link = *s;
    music = pairs(cfg, "music");
    sound_effects = pairs(cfg, "sound_effects");
}

std::string Credits::credits_text() const {
    // One line per entry, centred as a whole.
    std::vector<std::string> lines;
    // Hides the member tr() on purpose, so that each caption below is escaped; this-> reaches the
    // member.
    auto tr = [this](std::string_view key) { return literal(this->tr(key)); };
    lines.push_back(tr("CREDITS_AGB"));
    lines.push_back(silver(maker));
    lines.emplace_back();
    // The url value is what call() compares with open_link_target, so both use the same constant.
    lines.push_back(std::string("[color=aqua][url=") + open_link_target + "]» " + tr("CREDITS_TH") +
                    " «[/url][/color]");
    lines.emplace_back();
    lines.push_back(tr("CREDITS_M"));
    for (const auto& [artist, title] : music) lines.push_back(silver(artist + " - " + title));
    lines.emplace_back();
    lines.push_back(tr("CREDITS_SE"));
    for (const auto& [sound, author] : sound_effects)
        lines.push_back(silver("- " + sound + " - " + author));
    lines.emplace_back();
    std::string version = "Quandrel v";
    version.append(App::version_name);
    lines.push_back(std::move(version));
    lines.emplace_back();
    lines.push_back(tr("CREDITS_ARR"));

    std::string s = "[center]";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Breaks go between lines only; an empty entry becomes a blank line.
        if (i > 0) s.push_back('\n');
        s.append(lines[i]);
    }
    s.append("[/center]");
    return s;
}

void Credits::fill_text() {
    if (text_) text_->set_text(credits_text());
}

void Credits::set_visible(bool on) {
    // Read before the base call changes the visibility. Showing a screen that is already visible
    // does not rebuild the text, and before ready() there is no config to build it from.
    const bool opening = on && !visible();
    engine::Control::set_visible(on);
    if (opening && is_ready()) fill_text();
}

void Credits::call(const std::string& target) {
    if (target == open_link_target) open_link();
}

void Credits::open_link() {
    if (!link.empty()) tree()->services().device().open_url(link);
}

void Credits::close() {
    UiLayer::dismiss(*this);
}

}  // namespace game
