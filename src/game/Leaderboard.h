#pragma once

#include <string>

#include "engine/core/Child.h"
#include "engine/core/Node2D.h"
#include "engine/core/NodeHandle.h"
#include "engine/math/Color.h"
#include "engine/time/Task.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "game/RaceModel.h"
#include "game/TakesGameContext.h"

namespace engine {
struct PointerEvent;
}  // namespace engine

namespace game {

// The results board drawn in the map beside the track: one row per finish of
// the current lap (position, flag, code, trend), the lap and marble counts,
// the spots still free and the printer showing the latest finisher. It shows
// what the race model books and decides, scrolls down by itself and follows
// the player's drag. Its controls lie in world space, from the board's
// position (360 x 900 px).
class Leaderboard : public engine::Node2D, public TakesGameContext {
public:
    // Row scene and textures.
    static constexpr const char* result_scene = "scenes/ui/Result.scene";
    // A name's marble on the board: this disc in its colour, its name smaller
    // than a code so that more of it shows.
    static constexpr const char* name_disc_texture = "textures/objects/name-disc.png";
    static constexpr int name_font_size = 22;
    static constexpr const char* up_triangle_texture = "textures/objects/up-triangle.png";
    static constexpr const char* right_triangle_texture = "textures/objects/right-triangle.png";
    // The children of a row (result_scene) that filling the list looks up
    // (a row is built at run time from its scene, so they are named here once).
    static constexpr char kRowPosition[] = "L_Position";
    static constexpr char kRowFlag[] = "TR_Flag";
    static constexpr char kRowIso[] = "L_ISO";
    static constexpr char kRowTriangle[] = "TR_Triangle";
    static engine::ChildDeclarations row_children();
    static constexpr const char* gold_medal_texture = "textures/gold-medal.png";
    static constexpr const char* silver_medal_texture = "textures/silver-medal.png";
    static constexpr const char* bronze_medal_texture = "textures/bronze-medal.png";

    // Automatic scroll of the list per physics step, px (120 px/s), faster
    // whenever the newest booked row would leave the view.
    static constexpr float scroll_per_step = 2.0f;
    // Back from a drag, the share of the way to the newest row scrolled per step.
    static constexpr float catch_up_share = 0.1f;
    // The followed marble's code on the board, its row's and its pinned row's.
    static constexpr engine::Color followed_tint = engine::Color::rgb8(0xff, 0xd2, 0x3f);
    // A press on the pinned row shows the followed marble's row for this
    // long before the list scrolls by itself again, steps.
    static constexpr int followed_hold_steps = 180;
    // Row and border tints.
    static constexpr engine::Color lime = engine::colors::kLime;
    static constexpr engine::Color red = engine::colors::kRed;
    static constexpr engine::Color white = engine::colors::kWhite;
    static constexpr engine::Color cyan = engine::colors::kCyan;
    static constexpr engine::Color orange = engine::colors::kOrange;  // "ff8000"
    static constexpr engine::Color purple = engine::colors::kPurple;  // "8000ff"

    Leaderboard();
    std::string_view type_name() const override { return "Leaderboard"; }

    // The player is dragging the list; automatic scrolling waits.
    bool manual_scrolling = false;

    // Appends a row: position, flag texture, marble code and trend ("up",
    // "down", "right" or empty). A blank row takes its place but shows nothing.
    void add_result(int position, const std::string& flag, const std::string& code,
                    const std::string& trend, bool blank = false);
    // Marble count and spots labels from the current counters.
    void update_labels();
    // Lap label and marble count; in the final lap the spots label is hidden.
    void update_lap_info();
    // Spots label (never below 0) and border: red once the lap's spots are
    // taken (not in the final lap), white in the finale, else lime.
    void update_spots_left();
    // Removes every row except the fixed blank first one (end of the frame).
    void clear_list();
    // The finale's board: the final ranking under a white border.
    void show_final_ranking();
    // The final ranking has been poured in: the list glides back to its top
    // (the medals) and rests there; it no longer scrolls by itself, and a
    // drag leaves it where the player puts it.
    void rest_at_top();
    // rest_at_top() has brought the list to rest (or the player has taken it).
    bool resting() const { return resting_ && at_rest_; }

    // The border colour of the spots panel.
    void set_border_color(engine::Color c);
    engine::Color border_color() const;

    // The board's nodes (found at ready()).
    engine::ScrollContainer* sc_results() const { return sc_results_; }
    engine::Control* results() const { return results_; }
    engine::Panel* p_spots_left() const { return p_spots_left_; }
    engine::Label* l_spots_left() const { return l_spots_left_; }
    engine::Label* l_lap() const { return l_lap_; }
    engine::Label* l_countries() const { return l_countries_; }
    engine::Control* printer_result() const { return printer_result_; }
    engine::TextureRect* printer_flag() const { return printer_flag_; }
    engine::Label* printer_iso() const { return printer_iso_; }
    // The pinned row at the list's foot: the followed marble's row while
    // that row is out of the list's view.
    engine::Panel* pinned_row() const { return p_you_; }
    // The followed marble's row in the list (nullptr before it finished).
    engine::Control* followed_row() const;
    // Scrolls the list to the followed marble's row and holds it there for a
    // moment (the pinned row's press).
    void show_followed_row();

    void ready() override;
    void physics_process(double dt) override;

private:
    // A marble's flag (a name's disc in its colour) and its code (a name cut
    // to the label) into a row's parts.
    void show_marble(engine::TextureRect* flag_rect, engine::Label* label, const std::string& flag,
                     const std::string& code) const;

    bool on_list_input(const engine::PointerEvent& ev);
    // The pinned row shown exactly while the followed marble's row is out of view.
    void update_pinned_row();
    // One step of rest_at_top(): back to the top, or still.
    void rest_step();
    // Measures the list again (see results_extent_).
    void measure_results();
    // Where the newest booked (not blank) row ends, in the scrolled content, px.
    float newest_row_bottom();

    engine::Child<engine::ScrollContainer> sc_results_{this, "P_Results/SC_Results"};
    // The scroll container's content: a plain control holding the list, as
    // tall as the list. The container clamps every scroll (2 px each step) to
    // its content's minimum size; the list would measure every row for it.
    // Measured again when rows come or go.
    engine::Control* results_extent_ = nullptr;
    std::size_t measured_rows_ = 0;
    engine::Child<engine::Panel> p_spots_left_{this, "P_SpotsLeft"};
    engine::Child<engine::Label> l_spots_left_{this, "P_SpotsLeft/Printer/L_SpotsLeft"};
    engine::Child<engine::Label> l_lap_{this, "P_Lap/L_Lap"};
    engine::Child<engine::Label> l_countries_{this, "P_Lap/L_Countries"};
    engine::Child<engine::Control> printer_result_{this, "P_SpotsLeft/Printer/Result"};
    engine::Child<engine::Panel> p_you_{this, "P_Results/P_You"};
    engine::Child<engine::Label> you_position_{this, "P_Results/P_You/L_Position"};
    engine::Child<engine::TextureRect> you_flag_{this, "P_Results/P_You/TR_Flag"};
    engine::Child<engine::Label> you_iso_{this, "P_Results/P_You/L_ISO"};
    engine::NodeHandle<engine::Control> followed_row_;
    // The followed row update_pinned_row() measured, and where it lies in
    // the scrolled content, px.
    engine::NodeHandle<engine::Control> measured_followed_;
    float followed_top_ = 0;
    float followed_bottom_ = 0;
    int followed_hold_ = 0;  // steps the list still holds the followed row

    bool pointer_held_ = false;    // a press on the list is held
    bool click_released_ = false;  // the press was let go since the last step
    // The automatic scroll reached the end of the list and no row came or went
    // since: the list's extent need not be measured again every step.
    bool list_at_end_ = false;
    float pointer_y_ = 0;  // last pointer height while dragging, px
    // The last row add_result booked, and the one newest_bottom_ was measured
    // for; handles, since clearing the list frees them at the end of a frame.
    engine::NodeHandle<engine::Control> newest_row_;
    engine::NodeHandle<engine::Control> measured_newest_;
    float newest_bottom_ = 0;  // newest_row_bottom() of measured_newest_, px
    bool returning_from_drag_ = false;
    bool resting_ = false;  // see rest_at_top()
    bool at_rest_ = false;
    RaceModel::Connections model_links_;
    engine::Child<engine::Control> results_{this, "P_Results/SC_Results/Results"};
    engine::Child<engine::TextureRect> printer_flag_{this, "P_SpotsLeft/Printer/Result/TR_Flag"};
    engine::Child<engine::Label> printer_iso_{this, "P_SpotsLeft/Printer/Result/L_ISO"};
    engine::Child<engine::Label> l_you_{this, "P_Results/P_You/L_You"};
};

}  // namespace game
