// Screenshots of a small scene with SDL's software renderer on a surface (no
// display): the pixels that show each kind of node was drawn where it belongs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Label2D.h"
#include "engine/render/Polygon2D.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextMetrics.h"
#include "platform/sdl/SceneRenderer.h"

using engine::Color;
using engine::Vec2;

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override { open(1920, 1080); }
    void TearDown() override { close(); }

    void open(int w, int h) {
        close();
        // A white 32 x 32 image to tint.
        // One folder per test: ctest runs the tests as parallel processes.
        dir_ = fs::path(::testing::TempDir()) /
               (std::string("quandrel_render_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "textures");
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        IMG_SavePNG(white, (dir_ / "textures/white.png").c_str());
        SDL_FreeSurface(white);
        resources_.set_roots({QUANDREL_ASSETS_DIR, QUANDREL_STAGED_ASSETS_DIR, dir_});

        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        // The scene sits in a tree, as a game's does, so its texts are
        // measured with the fonts the renderer installs.
        tree_ = std::make_unique<engine::SceneTree>(services_);
        scene_ = tree_->set_current_scene(std::make_unique<engine::Node>("Top"));
        renderer_obj_ = std::make_unique<platform::SceneRenderer>(renderer_, services_);
        ASSERT_TRUE(renderer_obj_->fonts_loaded());
        renderer_obj_->canvas().set_target_surface(surface_);
        renderer_obj_->background = Color::rgb8(10, 20, 30);
    }
    void close() {
        tree_.reset();
        scene_ = nullptr;
        renderer_obj_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }

    void render(const char* name) {
        renderer_obj_->render(*scene_);
        SDL_RenderPresent(renderer_);
        IMG_SavePNG(surface_, (dir_ / name).c_str());
    }
    Rgb at(int x, int y) const {
        Uint8 r, g, b, a;
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + 4 * x), surface_->format, &r, &g, &b,
                    &a);
        return {r, g, b};
    }
    // Pixels in a rect that are close to a colour.
    int count(engine::Rect2 r, Rgb c, int tol = 40) const {
        int n = 0;
        for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.end().y); ++y)
            for (int x = static_cast<int>(r.position.x); x < static_cast<int>(r.end().x); ++x) {
                const Rgb p = at(x, y);
                if (std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol &&
                    std::abs(p.b - c.b) <= tol)
                    ++n;
            }
        return n;
    }

    template <class T>
    T* add(engine::Node& parent, std::unique_ptr<T> n) {
        return parent.add(std::move(n));
    }

    fs::path dir_;
    engine::Services services_;
    engine::Resources& resources_ = services_.resources();
    std::unique_ptr<engine::SceneTree> tree_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::SceneRenderer> renderer_obj_;
    engine::Node* scene_ = nullptr;  // owned by tree_
};

::testing::AssertionResult rgb_near(Rgb a, int r, int g, int b, int tol) {
    if (std::abs(a.r - r) <= tol && std::abs(a.g - g) <= tol && std::abs(a.b - b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << r << ", " << g
           << ", " << b << ") within " << tol;
}
#define EXPECT_RGB_NEAR(pixel, r, g, b, tol) EXPECT_TRUE(rgb_near(pixel, r, g, b, tol))

}  // namespace

TEST_F(Screenshot, WorldAndUiNodesLandWhereTheyBelong) {
    // The world, seen through a camera moved 100 px right: world x 400 is view x 300.
    auto* world = add(*scene_, std::make_unique<engine::Node2D>("World"));
    auto* cam = add(*world, std::make_unique<engine::Camera2D>("Camera"));
    cam->set_position({1060, 540});
    cam->set_current(true);

    auto* sprite = add(*world, std::make_unique<engine::Sprite>("S_Red"));
    ASSERT_TRUE(sprite->load_texture("textures/white.png", resources_));
    sprite->set_position({400, 300});
    sprite->set_scale({4, 4});  // 128 x 128, centred
    sprite->set_modulate({1, 0, 0, 1});
    auto* faded = add(*world, std::make_unique<engine::Sprite>("S_Faded"));
    faded->load_texture("textures/white.png", resources_);
    faded->set_position({700, 300});
    faded->set_scale({4, 4});
    faded->set_modulate({0, 1, 0, 0.5f});  // half transparent green over the background
    faded->set_z_index(-1);

    // A concave polygon (a U): its notch shows the background.
    auto* poly = add(*world, std::make_unique<engine::Polygon2D>("Wall"));
    poly->set_position({400, 600});
    poly->set_points(
        {{0, 0}, {60, 0}, {60, 140}, {140, 140}, {140, 0}, {200, 0}, {200, 200}, {0, 200}});
    poly->set_color(Color::rgb8(0, 0, 255));
    // Drawn under the polygon (lower z) although it comes later in the tree.
    auto* under = add(*world, std::make_unique<engine::Sprite>("S_Under"));
    under->load_texture("textures/white.png", resources_);
    under->set_position({500, 780});
    under->set_modulate({1, 1, 0, 1});
    under->set_z_index(-5);

    auto* label = add(*world, std::make_unique<engine::Label2D>("L_Title"));
    label->set_text("Quandrel");
    label->set_font_size(64);
    label->set_position({1000, 100});
    label->set_color(Color::rgb8(255, 255, 255));

    // A panel placed under a Node2D is part of the world (moves with the camera).
    auto* board = add(*world, std::make_unique<engine::Node2D>("Board"));
    board->set_position({1300, 600});
    auto* board_panel = add(*board, std::make_unique<engine::Panel>("P_Board"));
    board_panel->set_offsets(0, 0, 100, 100);
    board_panel->set_bg_color(Color::rgb8(255, 0, 255));

    // The UI layer: a plain node, drawn in view space whatever the camera.
    auto* ui = add(*scene_, std::make_unique<engine::Node>("UI"));
    auto* panel = add(*ui, std::make_unique<engine::Panel>("P_Box"));
    panel->set_offsets(1500, 500, 1800, 700);
    panel->set_bg_color(Color::rgb8(0, 160, 0));
    panel->set_border_color(Color::rgb8(255, 255, 0));
    panel->set_border_width(6);
    auto* button = add(*ui, std::make_unique<engine::Button>("B_Play"));
    button->set_offsets(1500, 800, 1800, 896);
    button->set_text("Play");

    render("world_and_ui.png");

    EXPECT_RGB_NEAR(at(300, 300), 255, 0, 0, 2);            // tinted sprite, centre
    EXPECT_RGB_NEAR(at(300 - 60, 300 - 60), 255, 0, 0, 2);  // ... and near its corner
    EXPECT_RGB_NEAR(at(300 - 70, 300), 10, 20, 30, 2);      // just outside it
    EXPECT_RGB_NEAR(at(600, 300), 5, 138, 15, 3);           // half-opaque green over the background
    EXPECT_RGB_NEAR(at(300 + 10, 700), 0, 0, 255, 2);       // polygon's left arm
    EXPECT_RGB_NEAR(at(300 + 100, 650), 10, 20, 30, 2);     // its notch
    EXPECT_RGB_NEAR(at(300 + 100, 780), 0, 0, 255, 2);      // polygon over the lower-z sprite
    EXPECT_RGB_NEAR(at(1250, 650), 255, 0, 255, 2);         // world panel: world 1350 is view 1250
    EXPECT_GT(count({{900, 100}, {320, 90}}, {255, 255, 255}), 300) << "the label's glyphs";
    EXPECT_EQ(count({{900, 220}, {320, 60}}, {255, 255, 255}), 0) << "nothing below the label";

    EXPECT_RGB_NEAR(at(1502, 600), 255, 255, 0, 2);  // panel border
    EXPECT_RGB_NEAR(at(1650, 600), 0, 160, 0, 2);    // panel face
    // The button's 9-slice face is orange; its label is dark ink on it.
    const Rgb face = at(1530, 840);
    EXPECT_GT(face.r, 200);
    EXPECT_TRUE(face.g > 110 && face.g < 200 && face.b < 90) << face.g << " " << face.b;
    EXPECT_GT(count({{1600, 810}, {100, 70}}, {0x16, 0x1a, 0x33}, 30), 40) << "the button's text";
    EXPECT_EQ(count({{1600, 810}, {100, 70}}, {255, 255, 255}, 30), 0) << "no white on the face";
}

TEST_F(Screenshot, TheViewIsLetterboxedIntoAnyOutput) {
    open(1000, 1000);  // scale 1000/1920; the view is 562.5 px high, 218.75 px from the top
    auto* ui = add(*scene_, std::make_unique<engine::Node>("UI"));
    auto* panel = add(*ui, std::make_unique<engine::Panel>("P_Corner"));
    panel->set_offsets(1720, 880, 1920, 1080);  // bottom-right 200 x 200
    panel->set_bg_color(Color::rgb8(255, 0, 0));
    render("letterboxed.png");
    EXPECT_RGB_NEAR(at(500, 100), 0, 0, 0, 0);     // bar above
    EXPECT_RGB_NEAR(at(500, 900), 0, 0, 0, 0);     // bar below
    EXPECT_RGB_NEAR(at(500, 500), 10, 20, 30, 0);  // inside the view
    EXPECT_RGB_NEAR(at(990, 775), 255, 0, 0, 0);   // the corner panel, scaled
    EXPECT_RGB_NEAR(at(880, 775), 10, 20, 30, 0);  // left of it (1720 * 0.52 = 896)
}

TEST_F(Screenshot, TheRendererMeasuresTextForLayout) {
    auto& rt = *scene_->add(std::make_unique<engine::RichTextLabel>("RTL"));
    rt.set_font_size(40);
    rt.set_text("Go [url=open_link]Credits[/url]");
    rt.set_offsets(0, 0, 1000, 200);
    rt.update_layout();
    const auto& runs = rt.lines().at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    const float width = renderer_obj_->fonts().measure("Credits", 40).x;
    EXPECT_FLOAT_EQ(runs[1].rect.size.x, width);
    EXPECT_NE(width, engine::TextMetrics::estimate("Credits", 40).x);
    const engine::Services other_game;
    EXPECT_FLOAT_EQ(other_game.text_metrics().measure("Credits", 40).x,
                    engine::TextMetrics::estimate("Credits", 40).x)
        << "a second game's texts are not measured with this game's fonts";
    renderer_obj_.reset();
    EXPECT_FLOAT_EQ(services_.text_metrics().measure("Credits", 40).x,
                    engine::TextMetrics::estimate("Credits", 40).x)
        << "the estimate is back once the renderer is gone";
}

#include "engine/ui/GridContainer.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "engine/ui/UiInput.h"

TEST_F(Screenshot, ControlsClipScrollAndOpenPopupsOnTop) {
    auto* ui = add(*scene_, std::make_unique<engine::Node>("UI"));
    // A scroll container 400 x 300 whose content is a grid of 6 rows of 140 px.
    auto* sc = add(*ui, std::make_unique<engine::ScrollContainer>("SC_Grid"));
    sc->set_offsets(100, 100, 500, 400);
    auto* grid = add(*sc, std::make_unique<engine::GridContainer>("GC_Marbles"));
    grid->set_columns(2);
    grid->set_separation(20, 20);
    for (int i = 0; i < 12; ++i) {
        auto tb = std::make_unique<engine::TextureButton>("TB_" + std::to_string(i));
        tb->texture_normal = "textures/white.png";
        tb->expand = true;
        tb->set_size({120, 120});
        tb->set_modulate(i % 2 ? Color::rgb8(255, 0, 0) : Color::rgb8(0, 0, 255));
        grid->add_child(std::move(tb));
    }
    sc->update_layout();
    sc->set_scroll({0, 70});

    auto* list = add(*ui, std::make_unique<engine::ItemList>("IL_Languages"));
    list->set_offsets(700, 100, 1100, 500);
    for (const char* t :
         {"English", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "\u65E5\u672C\u8A9E",
          "\u0939\u093F\u0928\u094D\u0926\u0940", "\u0420\u0443\u0441\u0441\u043A\u0438\u0439"})
        list->add_item(t);
    list->select(1);

    auto* slider = add(*ui, std::make_unique<engine::Slider>("HS_Music"));
    slider->set_offsets(1300, 120, 1800, 180);
    slider->set_value(25);

    auto* ob = add(*ui, std::make_unique<engine::OptionButton>("OB_Presets"));
    ob->set_offsets(1300, 300, 1700, 396);
    for (const char* t : {"Europe", "Asia", "Africa"}) ob->add_item(t);
    ob->select(0);
    // Drawn after the option button, but the open list must be on top of it.
    auto* cover = add(*ui, std::make_unique<engine::Panel>("P_Cover"));
    cover->set_offsets(1300, 400, 1700, 800);
    cover->set_bg_color(Color::rgb8(0, 255, 0));
    engine::UiInput input(ui);
    input.tap({1500, 348});
    ASSERT_TRUE(ob->is_popup_open());

    auto* label = add(*ui, std::make_unique<engine::Label>("L_Mixed"));
    label->set_offsets(100, 860, 1800, 960);
    label->set_text(
        "Quandrel \u65E5\u672C\u8A9E \u0627\u0644\u0639\u0631\u0628\u064A\u0629 "
        "\u0939\u093F\u0928\u094D\u0926\u0940");
    label->set_font_size(56);
    auto* rt = add(*ui, std::make_unique<engine::RichTextLabel>("RTL_Credits"));
    rt->set_offsets(100, 960, 1800, 1080);
    rt->set_text(
        "[center]Music by "
        "[color=silver]someone[/color]\n[color=aqua][url=open_link]link[/url][/color][/center]");

    render("controls.png");

    // First row scrolled 70 px up: a blue button at the top, clipped at the container's edge.
    EXPECT_RGB_NEAR(at(150, 110), 0, 0, 255, 2);
    EXPECT_RGB_NEAR(at(150, 95), 10, 20, 30, 2) << "content above the container is clipped";
    EXPECT_RGB_NEAR(at(300, 110), 255, 0, 0, 2);  // second column
    EXPECT_RGB_NEAR(at(150, 405), 10, 20, 30, 2) << "content below the container is clipped";
    // The selected item is teal.
    EXPECT_RGB_NEAR(at(1080, 64 + 100 + 10), 0x22, 0xc3, 0xa6, 3);
    // The open popup covers the panel drawn after its button.
    EXPECT_EQ(count({{1310, 400}, {380, 280}}, {0, 255, 0}, 10), 0);
    EXPECT_RGB_NEAR(at(1305, 750), 0, 255, 0, 2) << "the panel is still there below the list";
    // Every script of the mixed line has glyphs drawn (no line of missing boxes only).
    EXPECT_GT(count({{100, 860}, {1700, 100}}, {255, 255, 255}, 30), 2000);
}
