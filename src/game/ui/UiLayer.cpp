/*
 * Keeps a vector of open screens, bottom first, and sets from it which screens and whether the
 * back button are visible. Opening and closing first drop entries whose nodes have left the layer,
 * then push or pop, and finish in show_stack, which applies the result. Showing a screen can
 * itself change the stack, so a change counter lets an outer pass notice this and stop. Button
 * presses and Escape lead into the same open and close calls, after the top screen has had its
 * chance to take the step.
 */
#include "game/ui/UiLayer.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Button.h"
#include "game/LapEnded.h"
#include "game/ui/Achievements.h"
#include "game/ui/Credits.h"
#include "game/ui/LockedTrackInfo.h"
#include "game/ui/MainMenu.h"
#include "game/ui/ModeSettings.h"
#include "game/ui/Options.h"
#include "game/ui/PassingNote.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/PlayOptions.h"
#include "game/ui/QuitNote.h"
#include "game/ui/Rewarded.h"
#include "game/ui/Screen.h"
#include "game/ui/SelectCountry.h"
#include "game/ui/SelectTrack.h"
#include "game/ui/Shop.h"
#include "game/ui/Statistics.h"

namespace game {
namespace {

// The corner buttons' distance from the view's edges, px (as UI.scene places
// them for a left-to-right language).
constexpr float kCornerTop = 24;
// The back button is 128 px tall: 44 CSS px, a thumb's, on a phone held sideways.
constexpr float kBackLeft = 24, kBackRight = 184, kBackBottom = 152;
// Both width and height come to 160 px: 184 - 24 across, and 184 - 24 down from kCornerTop.
constexpr float kChestLeft = 24, kChestRight = 184, kChestBottom = 184;

}  // namespace

UiLayer::UiLayer(std::string name)
    : engine::Control(std::move(name)),
      b_back_(this, "B_Back"),
      b_pause_(this, "B_Pause"),
      tb_chest_(this, "TB_Chest"),
      quit_note_(this, "P_QuitNote"),
      passing_note_(this, "P_Note"),
      main_menu_(this, "MainMenu"),
      play_options_(this, "PlayOptions"),
      mode_settings_(this, "ModeSettings"),
      select_country_(this, "SelectCountry"),
      select_track_(this, "SelectTrack"),
      locked_track_info_(this, "LockedTrackInfo"),
      shop_(this, "Shop"),
      options_(this, "Options"),
      credits_(this, "Credits"),
      achievements_(this, "Achievements"),
      statistics_(this, "Statistics"),
      lap_ended_(this, "LapEnded"),
      pause_menu_(this, "PauseMenu"),
      rewarded_(this, "Rewarded") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

template <class T>
T* UiLayer::live(const engine::Child<T>& slot) const {
    // Only the slot's path is used, and the child is looked up anew on each call. A node of that
    // name but another class gives nullptr, as a missing one does.
    return dynamic_cast<T*>(find_live_child(slot.path()));
}

MainMenu* UiLayer::main_menu() const {
    return live(main_menu_);
}

PlayOptions* UiLayer::play_options() const {
    return live(play_options_);
}

ModeSettings* UiLayer::mode_settings() const {
    return live(mode_settings_);
}

SelectCountry* UiLayer::select_country() const {
    return live(select_country_);
}

SelectTrack* UiLayer::select_track() const {
    return live(select_track_);
}

LockedTrackInfo* UiLayer::locked_track_info() const {
    return live(locked_track_info_);
}

Shop* UiLayer::shop() const {
    return live(shop_);
}

Options* UiLayer::options() const {
    return live(options_);
}

Credits* UiLayer::credits() const {
    return live(credits_);
}

Achievements* UiLayer::achievements() const {
    return live(achievements_);
}

Statistics* UiLayer::statistics() const {
    return live(statistics_);
}

LapEnded* UiLayer::lap_ended() const {
    return live(lap_ended_);
}

PauseMenu* UiLayer::pause_menu() const {
    return live(pause_menu_);
}

Rewarded* UiLayer::rewarded() const {
    return live(rewarded_);
}

void UiLayer::ready() {
    if (b_back_) b_back_->pressed.connect([this] { back(); });
    if (b_pause_) b_pause_->pressed.connect([this] { pause(); });
    if (tb_chest_) tb_chest_->pressed.connect([this] { chest(); });
    // The menu's entry is pushed directly, without a show_stack pass, so visibility stays as it
    // was until the first change. Without a main menu the stack starts empty.
    if (engine::Control* menu = main_menu()) stack_.push_back({menu, Cover::Whole});
}

UiLayer* UiLayer::of(const engine::Node* node) {
    // The search starts at the parent, so a layer passed in does not find itself; a null node
    // gives nullptr.
    for (engine::Node* n = node ? node->parent() : nullptr; n; n = n->parent())
        if (auto* layer = dynamic_cast<UiLayer*>(n)) return layer;
    return nullptr;
}

void UiLayer::raise(engine::Control& screen, Cover cover) {
    if (UiLayer* layer = of(&screen))
        layer->open(screen, cover);
    else
        screen.set_visible(true);
}

void UiLayer::dismiss(engine::Control& screen) {
    if (UiLayer* layer = of(&screen))
        layer->close(screen);
    else
        screen.set_visible(false);
}

engine::Control* UiLayer::screen(std::string_view name) const {
    return dynamic_cast<engine::Control*>(find_live_child(name));
}

std::size_t UiLayer::index_of(const engine::Control& screen) const {
    const auto it = std::find_if(stack_.begin(), stack_.end(),
                                 [&](const Entry& e) { return e.screen == &screen; });
    // When nothing matches, this is stack_.size(), which callers must test for before using it as
    // an index.
    return static_cast<std::size_t>(it - stack_.begin());
}

bool UiLayer::is_open(const engine::Control& screen) const {
    return index_of(screen) < stack_.size();
}

engine::Control* UiLayer::top() const {
    return stack_.empty() ? nullptr : stack_.back().screen;
}

std::vector<engine::Control*> UiLayer::open_screens() const {
    std::vector<engine::Control*> out;
    out.reserve(stack_.size());
    for (const Entry& e : stack_) out.push_back(e.screen);
    return out;
}

void UiLayer::pop_from(std::size_t index) {
    // Counted even when nothing is popped, so that a show_stack pass already running ends.
    ++changes_;
    while (stack_.size() > index) {
        engine::Control* closing = stack_.back().screen;
        stack_.pop_back();
        // The entry is gone before its screen is hidden, so anything that runs on hiding sees the
        // shorter stack. Popping from 1 in [menu, options, dialog] hides the dialog first, then
        // the options.
        if (!is_open(*closing)) show(closing, false);
    }
}

void UiLayer::open(engine::Control& screen, Cover cover) {
    forget_removed();
    // A screen already open keeps the cover it was first opened with; the argument counts only for
    // a new entry. Opening B in [A, B, C] finds i = 1 and pops from 2, which closes C.
    if (const std::size_t i = index_of(screen); i < stack_.size()) {
        pop_from(i + 1);
    } else {
        ++changes_;
        stack_.push_back({&screen, cover});
    }
    show_stack();
}

bool UiLayer::open(std::string_view name, Cover cover) {
    engine::Control* target = screen(name);
    if (!target) return false;
    open(*target, cover);
    return true;
}

void UiLayer::close(engine::Control& screen) {
    forget_removed();
    const std::size_t i = index_of(screen);
    // Hiding a screen outside the stack leaves the other screens and the back button as they are.
    if (i == stack_.size()) {
        screen.set_visible(false);
        return;
    }
    pop_from(i);
    show_stack();
}

void UiLayer::replace(engine::Control& current, engine::Control& next) {
    forget_removed();
    const std::size_t i = index_of(current);
    // Read before the pop removes the entry: the next screen covers those below as the current one
    // did, or wholly when the current one was not open.
    const Cover cover = i < stack_.size() ? stack_[i].cover : Cover::Whole;
    // This pops without a show_stack pass, so the screen below does not appear for a moment before
    // the next one opens.
    if (i < stack_.size())
        pop_from(i);
    else
        current.set_visible(false);
    open(next, cover);
}

void UiLayer::close_all() {
    forget_removed();
    // The main menu's entry goes too. With an empty stack the pass that follows shows no screen
    // and hides the back button.
    pop_from(0);
    show_stack();
}

void UiLayer::forget_removed() {
    // A screen taken out of the layer (tests build layers that way) leaves
    // the stack with it.
    std::erase_if(stack_, [this](const Entry& e) {
        // Only addresses are compared, so an entry is never dereferenced here, even if its screen
        // has been destroyed. Just direct children count as being in the layer.
        return std::none_of(children().begin(), children().end(),
                            [&](const auto& child) { return child.get() == e.screen; });
    });
}

void UiLayer::show_stack() {
    const unsigned pass = changes_;
    // The top-most whole screen and everything above it are shown.
    std::size_t first_shown = 0;
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping. If
    // no entry is Whole, first_shown stays 0 and the entire stack is shown.
    for (std::size_t i = stack_.size(); i-- > 0;)
        if (stack_[i].cover == Cover::Whole) {
            first_shown = i;
            break;
        }
    for (std::size_t i = 0; i < first_shown; ++i) show(stack_[i].screen, false);
    // For [menu Whole, shop Whole, dialog Over] first_shown is 1: the menu is hidden, the shop and
    // dialog are shown, and so is B_Back. With [menu Whole, dialog Over] it is 0, and B_Back is
    // hidden.
    const bool covered = first_shown > 0 && stack_[first_shown].cover == Cover::Whole;
    show(b_back_, covered);
    for (std::size_t i = first_shown; i < stack_.size(); ++i) {
        // A screen already visible is left alone, so work tied to being shown, such as the
        // statistics screen's reading of the history, is not repeated.
        if (!stack_[i].screen->visible()) stack_[i].screen->set_visible(true);
        // The nested change has already run its own pass over the newer stack; going on would
        // apply first_shown to entries it was not worked out for.
        if (changes_ != pass) return;  // that screen moved on by itself
    }
}

void UiLayer::back() {
    forget_removed();
    if (stack_.empty()) return;
    // A true result means the screen has handled the step itself. A control that is not a Screen
    // has no say and is simply closed.
    if (auto* screen = dynamic_cast<Screen*>(stack_.back().screen); screen && screen->back())
        return;
    if (stack_.size() > 1)
        close(*stack_.back().screen);
    else
        show_stack();
}

bool UiLayer::escape() {
    forget_removed();
    if (stack_.empty()) return false;
    // A dialog, the options or the pause screen close as their own button
    // would; then the on-screen back button, wherever it is shown.
    if (auto* screen = dynamic_cast<Screen*>(stack_.back().screen); screen && screen->cancel())
        return true;
    // The button may be visible while a dialog lies over a whole screen; back() then still acts on
    // the dialog, as the top entry.
    if (const engine::Node* b = b_back_; b && b->visible()) {
        back();
        return true;
    }
    return false;
}

void UiLayer::pause() {
    // Without a pause screen there would be no way to resume.
    engine::Control* menu = pause_menu();
    if (!menu) return;
    open(*menu, Cover::Over);
    show(b_pause_, false);
    // The tree is null while the layer is not part of one; the pause screen then opens without
    // anything being paused.
    if (engine::SceneTree* t = tree()) t->set_paused(true);
}

void UiLayer::resume() {
    // Unpausing does not depend on the pause screen, so the world runs on even if that screen has
    // been removed. Closing it also closes whatever was opened above it.
    if (engine::SceneTree* t = tree()) t->set_paused(false);
    if (engine::Control* menu = pause_menu()) close(*menu);
    show(b_pause_, true);
}

void UiLayer::chest() {
    if (engine::Control* dialog = rewarded()) open(*dialog, Cover::Over);
}

void UiLayer::show_note(std::string_view message_key, const WatchClock* clock) {
    if (PassingNote* note = passing_note_) note->show(message_key, clock);
}

void UiLayer::follow_reading_direction(bool right_to_left) {
    if (auto* back = dynamic_cast<engine::Button*>(b_back_.get())) {
        // Offsets count from the anchored corner, so at the right edge they are negative and swap
        // places: -184 to -24 is x 1736 to 1896 in a view 1920 px wide. The anchors and offsets
        // must change together.
        back->set_anchors_preset(right_to_left ? engine::AnchorPreset::TopRight
                                               : engine::AnchorPreset::TopLeft);
        if (right_to_left)
            back->set_offsets(-kBackRight, kCornerTop, -kBackLeft, kBackBottom);
        else
            back->set_offsets(kBackLeft, kCornerTop, kBackRight, kBackBottom);
        back->set_icon_mirrored(right_to_left);
    }
    if (engine::Control* chest = tb_chest_) {
        chest->set_anchors_preset(right_to_left ? engine::AnchorPreset::TopLeft
                                                : engine::AnchorPreset::TopRight);
        if (right_to_left)
            chest->set_offsets(kChestLeft, kCornerTop, kChestRight, kChestBottom);
        else
            chest->set_offsets(-kChestRight, kCornerTop, -kChestLeft, kChestBottom);
    }
}

}  // namespace game
