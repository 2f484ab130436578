// The line-edit control: the keyboard comes with a press and goes with a
// press elsewhere or the field hidden, typed text goes in at the caret
// between whole UTF-8 characters, and the device hears when to start and
// stop its text input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/SceneTree.h"
#include "engine/services/NullDeviceServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/UiInput.h"

namespace {

using engine::LineEdit;
using engine::Rect2;
using engine::TextEvent;
using Type = engine::TextEvent::Type;

// Counts the text-input requests the field makes of the device.
struct KeyboardDevice : engine::NullDeviceServices {
    // Running counts rather than an on/off flag, so a second start without a stop in between would
    // show up as 2.
    int started = 0, stopped = 0;
    void start_text_input() override { ++started; }
    void stop_text_input() override { ++stopped; }
};

// Members are destroyed in reverse order, so the tree and its controls go before the services and
// the device they were set up with. The field and button pointers don't own their controls, which
// belong to the scene handed to the tree.
struct Screen {
    KeyboardDevice device;
    engine::Services services;
    engine::SceneTree tree{services};
    engine::UiInput input;
    LineEdit* field = nullptr;
    engine::Button* button = nullptr;
    std::vector<std::string> changes, submitted;

    Screen() {
        services.set_device(&device);
        auto root = std::make_unique<engine::Control>("UI");
        root->set_rect({0, 0, 1920, 1080});
        field = root->add(std::make_unique<LineEdit>("LE_Search"));
        field->set_rect({100, 100, 600, 72});
        // The limit counts characters, not bytes; the last editing step below relies on it being
        // 8.
        field->set_max_length(8);
        button = root->add(std::make_unique<engine::Button>("B_Other"));
        button->set_rect({100, 300, 200, 80});
        // The move leaves root empty, so the input has to take the scene back from the tree.
        tree.set_current_scene(std::move(root));
        input.set_root(tree.current_scene());
        // The handlers capture this, so a Screen must stay where it was built and not be copied or
        // moved.
        field->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
        field->text_submitted.connect([this](const std::string& t) { submitted.push_back(t); });
    }
    // The result tells whether a control took the event; with no keyboard owner it is false.
    bool type(const std::string& text) { return input.dispatch_text(TextEvent::typed(text)); }
    bool key(Type type) { return input.dispatch_text(TextEvent::key(type)); }
};

TEST(LineEdit, APressGivesItTheKeyboardAndAPressElsewhereTakesItAway) {
    Screen s;
    EXPECT_FALSE(s.type("x")) << "no field has the keyboard yet";
    EXPECT_TRUE(s.changes.empty());

    // Inside the field, which spans x 100..700 and y 100..172.
    s.input.tap({300, 130});
    EXPECT_TRUE(s.field->has_keyboard());
    EXPECT_EQ(s.input.keyboard_owner(), s.field);
    EXPECT_EQ(s.device.started, 1);
    EXPECT_TRUE(s.type("ab"));
    EXPECT_EQ(s.field->text(), "ab");

    s.input.tap({300, 130});  // again: it keeps it, no second start
    EXPECT_EQ(s.device.started, 1);

    s.input.tap({200, 340});  // a button
    EXPECT_FALSE(s.field->has_keyboard());
    EXPECT_EQ(s.device.stopped, 1);
    EXPECT_FALSE(s.type("c"));

    s.input.tap({300, 130});
    s.input.tap({1500, 900});  // empty space
    EXPECT_FALSE(s.field->has_keyboard());
    EXPECT_EQ(s.device.stopped, 2);

    s.input.tap({300, 130});
    s.field->set_visible(false);  // a hidden field hears nothing more
    EXPECT_FALSE(s.type("d"));
    EXPECT_FALSE(s.field->has_keyboard());
    EXPECT_EQ(s.field->text(), "ab");
    // "ab" came as one event and so made one change; the refused "x", "c" and "d" made none.
    EXPECT_EQ(s.changes, (std::vector<std::string>{"ab"}));
}

TEST(LineEdit, EditsAtTheCaretBetweenWholeCharacters) {
    struct Step {
        const char* what;
        std::function<void(Screen&)> input;
        const char* text;
        std::size_t caret;
    };
    // The steps share one Screen and run in order, each starting from the text and caret the one
    // before left. The caret is a byte offset: "Côte" is 1 + 2 + 1 + 1 = 5 bytes.
    const Step steps[] = {
        {"typed", [](Screen& s) { s.type("Côte"); }, "Côte", 5},
        {"left over a two-byte letter",
         [](Screen& s) {
             // From 5 to 4 to 3, between "ô" and "t". The three-byte "日" typed there moves the
             // caret to 6.
             s.key(Type::Left);
             s.key(Type::Left);
         },
         "Côte", 3},
        {"typed mid-word", [](Screen& s) { s.type("日"); }, "Cô日te", 6},
        {"backspace removes the whole character", [](Screen& s) { s.key(Type::Backspace); }, "Côte",
         3},
        {"backspace again", [](Screen& s) { s.key(Type::Backspace); }, "Cte", 1},
        {"home, backspace at the start",
         [](Screen& s) {
             s.key(Type::Home);
             s.key(Type::Backspace);
         },
         "Cte", 0},
        {"control characters are dropped", [](Screen& s) { s.type("\t\n"); }, "Cte", 0},
        {"end, right past the end",
         [](Screen& s) {
             s.key(Type::End);
             s.key(Type::Right);
         },
         "Cte", 3},
        {"cut at max_length characters", [](Screen& s) { s.type("ñññññññ"); }, "Cteñññññ", 13},
    };
    Screen s;
    s.input.tap({300, 130});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.input(s);
        EXPECT_EQ(s.field->text(), step.text);
        EXPECT_EQ(s.field->caret(), step.caret);
    }
    // Three letters leave room for five of the seven "ñ": 8 characters, but 3 + 5 x 2 = 13 bytes,
    // hence the caret at 13.
    EXPECT_EQ(LineEdit::length(s.field->text()), 8u);
    s.key(Type::Enter);
    EXPECT_EQ(s.submitted, (std::vector<std::string>{"Cteñññññ"}));
    // A change per edit that changed the text, none for caret moves or refusals.
    EXPECT_EQ(s.changes.size(), 5u);
}

// "Łódź" cut to three characters is "Łód", 2 + 2 + 1 = 5 bytes, so the caret is 5, not 3. The
// field works here without a scene tree.
TEST(LineEdit, SetTextCutsAndPutsTheCaretAtTheEnd) {
    LineEdit field;
    field.set_max_length(3);
    field.set_text("Łódź");
    EXPECT_EQ(field.text(), "Łód");
    EXPECT_EQ(field.caret(), field.text().size());
}

}  // namespace
