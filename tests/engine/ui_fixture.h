/*
 * Supplies the tests with a node tree, an input dispatcher on its root and a shared log of button
 * signals.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/UiInput.h"

namespace ui_test {

// A UI root with a dispatcher, and helpers to place controls and record what
// buttons emit.
struct UiFixture {
    // Declared before the dispatcher, which is built from this pointer; members are initialised in
    // declaration order.
    std::unique_ptr<engine::Node> root = std::make_unique<engine::Node>("UI");
    engine::UiInput input{root.get()};
    std::vector<std::string> log;

    // The parent owns the new control, so the returned pointer is valid only until the control is
    // removed.
    template <class T>
    T* place(engine::Node* parent, const std::string& name, engine::Rect2 r) {
        auto* c = parent->add(std::make_unique<T>(name));
        c->set_rect(r);
        return c;
    }
    template <class T>
    T* place(const std::string& name, engine::Rect2 r) {
        return place<T>(root.get(), name, r);
    }

    // Logs "<name>:down", ":up", ":pressed" and ":toggled=<0|1>".
    void watch(engine::BaseButton* b) {
        // The handlers hold a copy of the name and the fixture's address, so a fixture must not
        // move once it watches a button.
        const std::string n = b->name();
        b->button_down.connect([this, n] { log.push_back(n + ":down"); });
        b->button_up.connect([this, n] { log.push_back(n + ":up"); });
        b->pressed.connect([this, n] { log.push_back(n + ":pressed"); });
        b->toggled.connect([this, n](bool on) { log.push_back(n + ":toggled=" + (on ? "1" : "0")); });
    }
    std::vector<std::string> take_log() { return std::exchange(log, {}); }
};

}  // namespace ui_test
