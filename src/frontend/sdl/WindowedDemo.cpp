/*
 * Shows the drum simulation live in a window, with a panel of rates and a pause button over it.
 * The setup builds everything into the demo's scene tree: flag sprites under the marbles' shapes,
 * a camera in the scene, and the UI as a global node beside it. The frame loop then drives it
 * through callbacks that step the demo, poll the window into the UI input, and render. Those
 * callbacks hold references to the function's locals, so the loop runs and ends inside the same
 * function.
 */
#include "frontend/sdl/WindowedDemo.h"

#include <cstdio>
#include <memory>

#include <SDL.h>

#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiInput.h"
#include "game/CountryMarble.h"
#include "game/DrumDemo.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace frontend {

namespace {

// Gives each marble a round flag from the packaged set, if there is one.
int attach_flags(game::DrumDemo& demo, engine::Resources& res) {
    const std::string folder = "textures/flags/round";
    std::vector<std::string> files;
    for (const auto& f : res.list_dir(folder))
        if (f.size() > 4 && f.ends_with(".png")) files.push_back(folder + "/" + f);
    if (files.empty()) return 0;
    // Counts the sprites attached and also picks the file, wrapping round: with three files, the
    // first four flags use files 0, 1, 2 and 0.
    int n = 0;
    for (engine::RigidBody* m : demo.marbles()) {
        auto* shape = m->find_as<engine::CollisionShape>(game::CountryMarble::kShape);
        if (!shape) continue;
        auto sprite = std::make_unique<engine::Sprite>("S_Round");
        if (!sprite->load_texture(files[static_cast<std::size_t>(n) % files.size()], res)) continue;
        const float d = 2 * game::DrumDemo::kMarbleRadius;
        const float w = static_cast<float>(sprite->texture()->width());
        // Scales by width alone, for both axes, so the picture should be square. A 128-pixel
        // texture on a marble 32 across gets 32 / 128 = 0.25.
        sprite->set_scale({d / w, d / w});
        shape->add_child(std::move(sprite));
        ++n;
    }
    return n;
}

}  // namespace

int run_windowed_demo(const WindowedDemoOptions& options) {
    // Declared first so that it is destroyed last, after the renderer and the scene that draw
    // through it.
    platform::SdlWindow window;
    platform::SdlWindow::Options wo;
    wo.title = "Quandrel - spinning drum";
    if (!window.open(wo)) {
        std::fprintf(stderr, "quandrel: no window: %s\n", window.error().c_str());
        return 3;
    }

    game::DrumDemo::Options demo_options;
    demo_options.marbles = options.marbles;
    demo_options.seed = options.seed;
    game::DrumDemo demo(demo_options);
    engine::SceneTree& tree = demo.tree();
    engine::Resources& res = tree.resources();
    // The roots must be in place before attach_flags(), which lists and loads the textures through
    // them. An empty list leaves the resources' own roots.
    if (!options.roots.empty()) res.set_roots(options.roots);
    const int flags = attach_flags(demo, res);

    auto camera = std::make_unique<engine::Camera2D>("Camera");
    camera->set_position(game::DrumDemo::kCentre);
    tree.current_scene()->add(std::move(camera))->set_current(true);

    // The UI layer: a plain node beside the scene, so it is drawn in view space.
    auto ui_layer = std::make_unique<engine::Node>("UI");
    auto panel = std::make_unique<engine::Panel>("P_Info");
    panel->set_offsets(24, 24, 24 + 980, 24 + 118);
    panel->set_bg_color(engine::Color::rgb8(0x16, 0x1a, 0x33, 0xd0));
    panel->set_border_color(engine::Color::rgb8(0x6b, 0x74, 0xc9));
    panel->set_border_width(2);
    auto title = std::make_unique<engine::Label>("L_Title");
    title->set_offsets(20, 10, 960, 60);
    title->set_font_size(32);
    title->set_text("Spinning drum: " + std::to_string(demo.marbles().size()) + " marbles" +
                    (flags ? "" : " (no flag textures: coloured discs)"));
    auto rate = std::make_unique<engine::Label>("L_Rate");
    rate->set_offsets(20, 62, 960, 110);
    rate->set_font_size(28);
    rate->set_font_color(engine::Color::rgb8(0x22, 0xc3, 0xa6));
    // Ownership moves into the tree below, so plain pointers to the label and the button are taken
    // first for the callbacks.
    engine::Label* rate_label = rate.get();
    panel->add_child(std::move(title));
    panel->add_child(std::move(rate));
    auto pause = std::make_unique<engine::Button>("B_Pause");
    pause->set_anchors_preset(engine::AnchorPreset::TopRight);
    // Offsets count from the top right corner: the button is 240 wide and 96 high, 24 in from the
    // right edge and 24 down.
    pause->set_offsets(-264, 24, -24, 24 + 96);
    pause->set_text("Pause");
    engine::Button* pause_button = pause.get();
    ui_layer->add_child(std::move(panel));
    ui_layer->add_child(std::move(pause));
    engine::Node* ui_root = tree.add_global(std::move(ui_layer));
    // The label is chosen after the toggle, so it names what the next press will do.
    pause_button->pressed.connect([&tree, pause_button] {
        tree.set_paused(!tree.paused());
        pause_button->set_text(tree.paused() ? "Resume" : "Pause");
    });

    platform::SceneRenderer renderer(window.renderer(), tree.services());
    if (!renderer.fonts_loaded())
        std::fprintf(stderr, "quandrel: fonts/fonts.json not found: text is not drawn\n");
    engine::UiInput input(ui_root);

    platform::FrameLoop loop(tree);
    loop.set_step([&demo] { demo.step(); });
    loop.set_ui_input(&input);
    loop.set_poll([&] { return window.poll(&input); });
    // Without vsync, presenting does not hold the loop back, so a cap does it instead.
    if (!window.vsync()) loop.set_max_fps(60);
    loop.set_render([&] {
        char line[160];
        std::snprintf(line, sizeof line, "physics %.0f steps/s   display %.0f frames/s%s",
                      loop.step_rate(), loop.frame_rate(), tree.paused() ? "   (paused)" : "");
        rate_label->set_text(line);
        renderer.render(tree.root());
        // The frame being drawn is not in loop.frames() yet, hence the + 1: with a limit of 1 the
        // first render already stops the loop.
        if (options.frames > 0 && static_cast<int>(loop.frames()) + 1 >= options.frames) {
            // Saved before present(), after which SDL no longer guarantees what the back buffer
            // holds. The stop is only a request, so this last frame is still presented.
            if (!options.screenshot.empty() && !renderer.save_png(options.screenshot))
                std::fprintf(stderr, "quandrel: could not write %s\n", options.screenshot.c_str());
            loop.request_stop();
        }
        window.present();
    });
    loop.run();
    std::printf("Windowed demo: %llu frames, %llu steps\n",
                static_cast<unsigned long long>(loop.frames()),
                static_cast<unsigned long long>(loop.steps_run()));
    return 0;
}

}  // namespace frontend
