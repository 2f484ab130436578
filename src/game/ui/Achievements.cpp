/*
 * Shows the achievements as rows and rebuilds them when the screen opens. ready() and
 * set_visible() both lead to fill_list(), so the rows get built whichever of being ready and being
 * shown comes last. fill_list() drops the old rows, then reads each achievement's entry from the
 * settings file and lays out a panel with medal, title, state and description.
 */
#include "game/ui/Achievements.h"
#include "engine/core/SceneTree.h"
#include "game/ui/UiLayer.h"

#include <cctype>
#include <memory>

#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"
#include "game/AchievementRecord.h"
#include "game/App.h"
#include "game/GameServices.h"

namespace game {
namespace {

constexpr engine::Color kRowColour = engine::Color::rgb8(0x1b, 0x21, 0x40);
constexpr engine::Color kTitleColour = engine::Color::rgb8(0xff, 0xd2, 0x3f);
constexpr engine::Color kTextColour = engine::colors::kWhite;
constexpr engine::Color kLockedColour = engine::Color::rgb8(0xb4, 0xb8, 0xcc);

engine::Label* add_label(engine::Control& row, const char* name, engine::Rect2 rect, int size,
                         engine::Color colour, engine::HAlign align, bool wrap) {
    auto label = std::make_unique<engine::Label>(name);
    label->set_rect(rect);
    label->set_font_size(size);
    label->set_font_color(colour);
    label->set_align(align);
    label->set_valign(engine::VAlign::Center);
    label->set_autowrap(wrap);
    // The row takes ownership; the returned pointer lets the caller set the text.
    return row.add(std::move(label));
}

}  // namespace

Achievements::Achievements(std::string name) : Screen(std::move(name)) {}

std::string Achievements::title_key(std::string_view name) {
    std::string key = "ACH_";
    // Only a leading "a_" is dropped. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    for (char c : name.substr(name.starts_with("a_") ? 2 : 0))
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

void Achievements::ready() {
    if (engine::BaseButton* b = b_close_) b->pressed.connect([this] { close(); });
    if (visible()) fill_list();
}

void Achievements::set_visible(bool on) {
    // Read before the base call changes visible(); showing a screen that is already shown rebuilds
    // nothing.
    const bool opening = on && !visible();
    engine::Control::set_visible(on);
    if (opening && is_ready()) fill_list();
}

void Achievements::close() {
    UiLayer::dismiss(*this);
}

void Achievements::fill_list() {
    if (!list_) return;
    for (const auto& c : list_->children()) {
        // The old row may outlive this call, so it gives up its P_ name to the new row.
        c->set_name("-");
        c->queue_free();
    }
    const std::string path = App::settings_path(tree()->resources());
    const GameServices* services = game() ? game()->root.game_services() : nullptr;
    // With a goal of 0 the count stands alone.
    const int goal = services ? services->collector_goal() : 0;
    for (const char* name : AchievementRecord::kNames) {
        const AchievementRecord::Entry e = AchievementRecord::read(path, name);
        auto row = std::make_unique<engine::Panel>(std::string("P_") + name);
        row->set_custom_minimum_size(kRowSize);
        row->set_size(kRowSize);
        row->set_bg_color(kRowColour);
        row->set_border_width(0);

        auto medal = std::make_unique<engine::TextureRect>("TR_Medal");
        medal->texture = "textures/gold-medal.png";
        medal->stretch_mode = engine::StretchMode::KeepAspectCentered;
        medal->set_rect({{16, 23}, {104, 104}});
        if (!e.unlocked) medal->set_modulate({0.35f, 0.35f, 0.4f, 0.6f});  // greyed
        row->add(std::move(medal));

        const std::string key = title_key(name);
        // The title ends at 136 + 640 = 776, where the state begins; state and description both
        // end at 1140, 16 px short of the row's 1156.
        add_label(*row, "L_Title", {{136, 10}, {640, 56}}, 38, kTitleColour, engine::HAlign::Left,
                  false)
            ->set_text(tr(key));
        std::string state = e.unlocked ? tr("ACH_UNLOCKED") + " " + e.when : tr("ACH_LOCKED");
        add_label(*row, "L_State", {{776, 10}, {364, 56}}, 30,
                  e.unlocked ? kTextColour : kLockedColour, engine::HAlign::Right, false)
            ->set_text(state);
        std::string description = tr(key + "_D");
        // string_view compares the characters, where == on two pointers would compare addresses.
        // With a count of 3 and a goal of 10 the line ends in "3 / 10".
        if (std::string_view(name) == "a_collector")
            description += "\n" + tr("ACH_COUNT") + " " + std::to_string(e.count) +
                           (goal > 0 ? " / " + std::to_string(goal) : "");
        add_label(*row, "L_Description", {{136, 66}, {1004, 78}}, 28, kTextColour,
                  engine::HAlign::Left, true)
            ->set_text(description);
        list_->add(std::move(row));
    }
}

}  // namespace game
