/*
 * Fills and scrolls a list of finish rows and keeps the labels around it in step with the race.
 * ready() connects the race model's events to add_result(), the label updates and the final
 * ranking, so rows arrive as the model reports them. physics_process() then either holds the list,
 * brings it to rest, scrolls it on or leaves it to a drag, and last of all decides whether the
 * pinned row shows. The newest and the followed row are kept as handles, each with a measured
 * position that is taken again when the handle changes.
 */
#include "game/Leaderboard.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "game/GameSettings.h"
#include "game/RaceModel.h"
#include "game/RaceRules.h"
#include "game/RaceState.h"
#include "game/ui/FittedText.h"

namespace game {

Leaderboard::Leaderboard() : engine::Node2D("Leaderboard") {}

engine::ChildDeclarations Leaderboard::row_children() {
    return {
        child<engine::Label>(kRowPosition),
        child<engine::TextureRect>(kRowFlag),
        child<engine::Label>(kRowIso),
        child<engine::TextureRect>(kRowTriangle),
    };
}

void Leaderboard::ready() {
    // Puts the extent between the container and the list. Once moved, the list's parent is the
    // extent, so a second ready() skips this. The size is copied while the list is still in the
    // container.
    if (results_ && results_->parent() == sc_results_) {
        auto extent = std::make_unique<engine::Control>("ResultsExtent");
        extent->set_mouse_filter(engine::MouseFilter::Pass);
        extent->set_size(results_->size());
        auto list = sc_results_->remove_child(results_);
        results_extent_ = sc_results_->add(std::move(extent));
        results_extent_->add_child(std::move(list));
    }
    measure_results();
    if (p_you_) {
        p_you_->set_visible(false);
        p_you_->on_input = [this](const engine::PointerEvent& ev) {
            if (ev.type != engine::PointerEvent::Type::Down || !ev.is_click()) return false;
            show_followed_row();
            return true;
        };
    }

    if (sc_results_) {
        sc_results_->set_scrollbar_modulate(engine::colors::kTransparent);
        sc_results_->on_input = [this](const engine::PointerEvent& ev) {
            return on_list_input(ev);
        };
    }
    set_border_color(lime);
    update_lap_info();
    update_spots_left();
    if (game()) {
        RaceModel& model = game()->race_model;
        model_links_.add(model, model.finish_booked, [this](const RaceModel::Finish& f) {
            add_result(f.position, f.flag, f.code, f.trend);
            update_spots_left();
        });
        model_links_.add(model, model.lap_ended, [this](const RaceModel::LapEnd&) {
            if (printer_flag_) printer_flag_->texture.clear();
            if (printer_iso_) printer_iso_->set_text("");
        });
        model_links_.add(model, model.lap_prepared, [this] {
            update_lap_info();
            update_spots_left();
        });
        model_links_.add(model, model.finale_started, [this] { show_final_ranking(); });
    }
    set_physics_processing(true);
}

void Leaderboard::measure_results() {
    if (!results_ || !results_extent_) return;
    // The count is noted with the height because physics_process() compares it to tell that freed
    // rows are gone. Only the height matters; the width asked for is 0.
    measured_rows_ = results_->child_count();
    results_extent_->set_custom_minimum_size({0, results_->combined_minimum_size().y});
}

void Leaderboard::physics_process(double /*dt*/) {
    // Rows freed at the end of the last frame.
    if (results_ && results_->child_count() != measured_rows_) measure_results();
    // A hold comes before resting and automatic scrolling, but not before a drag: dragging pauses
    // the countdown, and the remaining steps run after the release.
    if (followed_hold_ > 0 && !manual_scrolling) {
        --followed_hold_;
    } else if (resting_) {
        rest_step();
    } else if (!manual_scrolling) {
        if (sc_results_ && !list_at_end_) {
            // 2 px a step, but never so slow that the newest booked row
            // leaves the bottom of the list's view, however fast marbles
            // finish. Back from a drag, the list glides to it instead.
            const float before = sc_results_->scroll().y;
            // How far the newest row's end lies below the view: ending at 760 in a 600 px view
            // scrolled to 100, it is 60 behind. The list then moves 60 px at once, or 6 px when
            // gliding back from a drag. With no row yet the value is not above 0 and the usual 2
            // px apply.
            const float behind = newest_row_bottom() - sc_results_->size().y - before;
            float step = scroll_per_step;
            if (behind <= 0)
                returning_from_drag_ = false;
            else
                step = std::max(step, returning_from_drag_ ? behind * catch_up_share : behind);
            sc_results_->set_scroll_vertical(before + step);
            // The container clamps the scroll, so an unchanged value means the end was reached;
            // add_result(), a drag or show_followed_row() sets the list moving again.
            list_at_end_ = sc_results_->scroll().y == before;
        }
    } else {
        list_at_end_ = false;
        if (click_released_) {
            manual_scrolling = false;
            returning_from_drag_ = true;
        }
    }
    // Cleared only after the branches above had their chance to read it, so a release counts for a
    // single step and a click without a drag leaves nothing behind.
    click_released_ = false;
    update_pinned_row();
}

void Leaderboard::update_pinned_row() {
    if (!p_you_) return;
    engine::Control* row = followed_row_.get();
    // A row queued for deletion still exists until the end of the frame but already counts as
    // gone.
    if (!row || row->is_queued_for_deletion() || !sc_results_ || !results_) {
        p_you_->set_visible(false);
        return;
    }
    // Rows above it never change height: lay the list out once for the row.
    if (followed_row_ != measured_followed_) {
        results_->update_layout();
        followed_top_ = results_->position().y + row->rect().position.y;
        followed_bottom_ = followed_top_ + row->rect().size.y;
        measured_followed_ = followed_row_;
    }
    const float top = followed_top_, bottom = followed_bottom_;
    const float view_top = sc_results_->scroll().y;
    // The pinned row covers the foot of the view.
    const float view_bottom = view_top + sc_results_->size().y - p_you_->size().y;
    // Partly visible counts as visible. With the view from 200 to 750, a row from 740 to 780 is
    // still in view, one from 760 to 800 is not.
    const bool off_view = bottom <= view_top || top >= view_bottom;
    // The board lies in the world, outside the screens' layout texts: its
    // label takes the current language when it shows.
    if (off_view && !p_you_->visible())
        if (l_you_) l_you_->set_text(tr("BOARD_YOU"));
    p_you_->set_visible(off_view);
}

engine::Control* Leaderboard::followed_row() const {
    return followed_row_.get();
}

void Leaderboard::show_followed_row() {
    engine::Control* row = followed_row_.get();
    if (!row || !sc_results_ || !results_) return;
    results_->update_layout();
    // A 40 px row at 1000 in a 600 px view gives a scroll of 720, so 280 px lie above it and 280
    // below.
    const float top = results_->position().y + row->rect().position.y;
    // The row in the middle of the view.
    sc_results_->set_scroll_vertical(top - (sc_results_->size().y - row->rect().size.y) / 2);
    followed_hold_ = followed_hold_steps;
    manual_scrolling = false;
    list_at_end_ = false;
    update_pinned_row();
}

// Only sets the state; rest_step() does the moving, and resting() stays false until that is done.
void Leaderboard::rest_at_top() {
    resting_ = true;
    at_rest_ = false;
    manual_scrolling = false;
}

void Leaderboard::rest_step() {
    if (manual_scrolling) {
        // The player has the list: it stays wherever they leave it.
        at_rest_ = true;
        if (click_released_) manual_scrolling = false;
    } else if (!at_rest_ && sc_results_) {
        const float y = sc_results_->scroll().y;
        // A tenth of the way per step, 50 px from 500, but at least 2 px: below 20 px the fixed
        // step takes over, so the list reaches the top instead of creeping towards it. An
        // overshoot is clamped by the container.
        sc_results_->set_scroll_vertical(y - std::max(scroll_per_step, y * catch_up_share));
        at_rest_ = sc_results_->scroll().y <= 0;
    } else {
        // Also reached without a scroll container, so that resting() still becomes true.
        at_rest_ = true;
    }
}

bool Leaderboard::on_list_input(const engine::PointerEvent& ev) {
    using T = engine::PointerEvent::Type;
    switch (ev.type) {
        case T::Down:
            if (!ev.is_click()) return false;
            pointer_held_ = true;
            pointer_y_ = ev.position.y;
            return true;
        case T::Motion: {
            if (!pointer_held_) return false;
            const float dy = ev.position.y - pointer_y_;
            // Tracked even outside the list, so that the content does not jump when the pointer
            // comes back.
            pointer_y_ = ev.position.y;
            if (sc_results_->has_point(ev.position)) {
                manual_scrolling = true;
                // The content moves with the pointer: from 300 up to 280, dy is -20 and the list
                // scrolls 20 px further down.
                sc_results_->scroll_by({0, -dy});
            }
            return true;
        }
        case T::Up:
            if (!ev.is_click()) return false;
            pointer_held_ = false;
            click_released_ = true;
            return true;
        case T::Wheel:
            return false;
    }
    return false;
}

void Leaderboard::set_border_color(engine::Color c) {
    if (p_spots_left_) p_spots_left_->set_border_color(c);
}

engine::Color Leaderboard::border_color() const {
    return p_spots_left_ ? p_spots_left_->border_color() : engine::Color{};
}

void Leaderboard::show_marble(engine::TextureRect* flag_rect, engine::Label* label,
                              const std::string& flag, const std::string& code) const {
    const auto look = game() ? game()->race.named.look_of(code) : std::nullopt;
    if (flag_rect) {
        flag_rect->texture = look ? name_disc_texture : flag;
        // The printer and the pinned row reuse their controls, so the tint goes back to white for
        // a flag; otherwise the last name's colour would stay on it.
        flag_rect->set_modulate(look ? look->disc : white);
    }
    if (!label) return;
    // A name is cut to the label with an ellipsis; the results have it whole.
    if (look) {
        // A row not laid out yet has no size: it is cut to the width it will get.
        const engine::Vec2 least = label->custom_minimum_size();
        if (label->size().x < least.x)
            label->set_size({least.x, std::max(label->size().y, least.y)});
        label->set_text(FittedText::cut_to_fit(*label, std::string(NamedField::name_of(code))));
    } else {
        label->set_text(code);
    }
}

void Leaderboard::add_result(int position, const std::string& flag, const std::string& code,
                             const std::string& trend, bool blank) {
    if (!results_) return;
    list_at_end_ = false;
    auto scene = tree()->resources().load_scene(result_scene);
    if (!scene) return;
    auto row = scene->instantiate_as<engine::Control>();
    if (!row) return;
    const bool medals = game() && game()->race.show_medals;

    if (blank) {
        for (const auto& child : row->children())
            if (auto* c = dynamic_cast<engine::Control*>(child.get()))
                c->set_modulate(c->modulate().with_alpha(0));
    } else {
        if (auto* pos = row->find_as<engine::Label>(kRowPosition)) {
            pos->set_text(std::to_string(position) + ".");
            engine::Color tint = white;
            // Outside the medals, a counter of 0 still gives a lime number and -1 a red one, while
            // the border in update_spots_left() is red from 0 on. The final lap is lime whatever
            // the counter.
            if (!medals)
                tint = (!game() || game()->race.spots_left >= 0 || game()->race.final_lap) ? lime
                                                                                           : red;
            pos->set_modulate(tint);
        }
        // The smaller font has to be set before show_marble() cuts the name to the label, or the
        // cut would be made for the wrong size.
        if (auto* iso = row->find_as<engine::Label>(kRowIso); iso && NamedField::is_name_code(code))
            iso->set_font_size(name_font_size);
        show_marble(row->find_as<engine::TextureRect>(kRowFlag),
                    row->find_as<engine::Label>(kRowIso), flag, code);
        if (auto* tri = row->find_as<engine::TextureRect>(kRowTriangle)) {
            if (medals) {
                const char* medal = position == 1   ? gold_medal_texture
                                    : position == 2 ? silver_medal_texture
                                    : position == 3 ? bronze_medal_texture
                                                    : nullptr;
                if (medal) {
                    tri->texture = medal;
                    tri->set_modulate(white);
                } else {
                    tri->set_modulate(engine::colors::kTransparent);
                }
            } else if (!game() || game()->race.current_lap == 1) {
                tri->set_modulate(engine::colors::kTransparent);
            } else if (trend == "up") {
                // An upward trend keeps the texture the row scene brings and a downward one flips
                // it, so that scene has to hold an upward triangle. Any other trend, an empty one
                // included, takes the right-hand triangle.
                tri->set_modulate(cyan);
            } else if (trend == "down") {
                tri->flip_v = true;
                tri->set_modulate(orange);
            } else {
                tri->texture = right_triangle_texture;
                tri->set_modulate(purple);
            }
        }
        const std::string followed = game() ? game()->settings.sel_country_iso.value_or("") : "";
        if (!followed.empty() && code == followed) {
            if (auto* iso = row->find_as<engine::Label>(kRowIso)) iso->set_modulate(followed_tint);
            if (you_position_) you_position_->set_text(std::to_string(position) + ".");
            show_marble(you_flag_, you_iso_, flag, code);
        }
        if (!medals) {
            show_marble(printer_flag_, printer_iso_, flag, code);
        }
    }
    // An unset country compares unequal to every code, so no row is followed then.
    const bool is_followed = !blank && game() && game()->settings.sel_country_iso == code;
    engine::Control* added = results_->add(std::move(row));
    measure_results();
    if (!blank) newest_row_ = added;
    if (is_followed) followed_row_ = added;
}

float Leaderboard::newest_row_bottom() {
    engine::Control* newest = newest_row_.get();
    if (!newest || !results_) return 0;
    // A row about to be freed is dropped with its measurement; the 0 then reads as nothing to
    // catch up with.
    if (newest->is_queued_for_deletion()) {
        newest_row_.reset();
        measured_newest_.reset();
        return 0;
    }
    // Rows above it never change height: lay the list out once per new row.
    if (newest_row_ != measured_newest_) {
        results_->update_layout();
        newest_bottom_ = results_->position().y + newest->rect().end().y;
        measured_newest_ = newest_row_;
    }
    return newest_bottom_;
}

void Leaderboard::update_labels() {
    if (!game()) return;
    if (l_countries_)
        l_countries_->set_text(tr("MARBLES_M") + ": " +
                               std::to_string(game()->race.countries_left));
    if (l_spots_left_)
        l_spots_left_->set_text(tr("MAP_SL") + ": " + std::to_string(game()->race.spots_left));
}

void Leaderboard::update_lap_info() {
    if (!game()) return;
    if (!game()->race.final_lap) {
        if (l_lap_) l_lap_->set_text(tr("MAP_L") + " " + std::to_string(game()->race.current_lap));
    } else {
        if (l_lap_) l_lap_->set_text(tr("MAP_FL"));
        show(l_spots_left_, false);
    }
    if (l_countries_)
        l_countries_->set_text(tr("MARBLES_M") + ": " +
                               std::to_string(game()->race.countries_left));
}

void Leaderboard::update_spots_left() {
    if (!game()) return;
    const RaceState& race = game()->race;
    if (l_spots_left_)
        l_spots_left_->set_text(tr("MAP_SL") + ": " + std::to_string(std::max(0, race.spots_left)));
    // Red once the lap's spots are taken; the finale keeps its white.
    if (!race.show_medals) set_border_color(race.spots_left <= 0 && !race.final_lap ? red : lime);
}

void Leaderboard::show_final_ranking() {
    set_border_color(white);
    if (l_lap_) l_lap_->set_text(tr("MAP_RR"));
    if (l_countries_) l_countries_->set_visible(false);
    if (printer_result_) printer_result_->set_visible(false);
    // update_lap_info() hides this label in the final lap, so it is made visible again for the
    // ranking.
    if (l_spots_left_) {
        l_spots_left_->set_visible(true);
        l_spots_left_->set_text("QUANDREL");
    }
}

void Leaderboard::clear_list() {
    if (!results_) return;
    list_at_end_ = false;
    resting_ = false;
    at_rest_ = false;
    followed_row_.reset();
    measured_followed_.reset();
    followed_hold_ = 0;
    if (p_you_) p_you_->set_visible(false);
    newest_row_.reset();
    measured_newest_.reset();
    // Child 0 is the fixed blank row and stays. Freeing is deferred, so the indices hold during
    // the loop. The handles are reset above because the rows live on until the end of the frame,
    // and physics_process() measures again once the count has dropped.
    for (std::size_t i = 1; i < results_->child_count(); ++i) results_->child(i)->queue_free();
}

}  // namespace game
