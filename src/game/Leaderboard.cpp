#include "game/Leaderboard.h"

#include <algorithm>

#include "engine/resources/PackedScene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"
#include "game/App.h"
#include "game/LapEnded.h"
#include "game/RaceRules.h"
#include "game/ui/Texts.h"
#include "game/ui/UiLayer.h"

namespace game {
namespace {

// The followed marble's final place as the race-end line shows it: English
// ordinals ("3rd") in English; the other languages' sentences are written for
// the plain number ("Platz 3").
std::string final_place_text(const App& app, int place) {
    if (engine::Localisation::language_of(app.localisation.locale()) == "en")
        return race_rules::ordinal_suffix(place);
    return std::to_string(place);
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

Leaderboard::Leaderboard() : engine::Node2D("Leaderboard") {}

App* Leaderboard::app() const {
    return App::of(this);
}

void Leaderboard::ready() {
    sc_results_ = find_as<engine::ScrollContainer>("P_Results/SC_Results");
    results_ = sc_results_ ? sc_results_->find_as<engine::Control>("Results") : nullptr;
    if (results_ && results_->parent() == sc_results_) {
        auto extent = std::make_unique<engine::Control>("ResultsExtent");
        extent->set_mouse_filter(engine::MouseFilter::Pass);
        extent->set_size(results_->size());
        auto list = sc_results_->remove_child(results_);
        results_extent_ = sc_results_->add(std::move(extent));
        results_extent_->add_child(std::move(list));
    }
    measure_results();
    p_spots_left_ = find_as<engine::Panel>("P_SpotsLeft");
    l_spots_left_ = find_as<engine::Label>("P_SpotsLeft/Printer/L_SpotsLeft");
    printer_result_ = find_as<engine::Control>("P_SpotsLeft/Printer/Result");
    printer_flag_ =
        printer_result_ ? printer_result_->find_as<engine::TextureRect>("TR_Flag") : nullptr;
    printer_iso_ = printer_result_ ? printer_result_->find_as<engine::Label>("L_ISO") : nullptr;
    l_lap_ = find_as<engine::Label>("P_Lap/L_Lap");
    l_countries_ = find_as<engine::Label>("P_Lap/L_Countries");

    if (sc_results_) {
        sc_results_->set_scrollbar_modulate(engine::colors::kTransparent);
        sc_results_->on_input = [this](const engine::PointerEvent& ev) {
            return on_list_input(ev);
        };
    }
    set_border_color(lime);
    update_lap_info();
    update_spots_left();
    set_physics_processing(true);
}

void Leaderboard::measure_results() {
    if (!results_ || !results_extent_) return;
    measured_rows_ = results_->child_count();
    results_extent_->set_custom_minimum_size({0, results_->combined_minimum_size().y});
}

void Leaderboard::physics_process(double /*dt*/) {
    // Rows freed at the end of the last frame.
    if (results_ && results_->child_count() != measured_rows_) measure_results();
    if (!manual_scrolling) {
        if (sc_results_ && !list_at_end_) {
            // 2 px a step, but never so slow that the newest booked row
            // leaves the bottom of the list's view, however fast marbles
            // finish. Back from a drag, the list glides to it instead.
            const float before = sc_results_->scroll().y;
            const float behind = newest_row_bottom() - sc_results_->size().y - before;
            float step = scroll_per_step;
            if (behind <= 0)
                returning_from_drag_ = false;
            else
                step = std::max(step, returning_from_drag_ ? behind * catch_up_share : behind);
            sc_results_->set_scroll_vertical(before + step);
            list_at_end_ = sc_results_->scroll().y == before;
        }
    } else {
        list_at_end_ = false;
        if (click_released_) {
            manual_scrolling = false;
            returning_from_drag_ = true;
        }
    }
    click_released_ = false;
    if (lap_ended) {
        lap_ended = false;
        fade_eliminated();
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
            pointer_y_ = ev.position.y;
            if (sc_results_->has_point(ev.position)) {
                manual_scrolling = true;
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

void Leaderboard::add_result(int position, const std::string& flag, const std::string& code,
                             const std::string& trend, bool blank) {
    if (!results_) return;
    list_at_end_ = false;
    auto scene = engine::Resources::global().load_scene(result_scene);
    if (!scene) return;
    auto row = scene->instantiate_as<engine::Control>();
    if (!row) return;
    const App* a = app();
    const bool medals = a && a->show_medals;

    if (blank) {
        for (const auto& child : row->children())
            if (auto* c = dynamic_cast<engine::Control*>(child.get()))
                c->set_modulate(c->modulate().with_alpha(0));
    } else {
        if (auto* pos = row->find_as<engine::Label>("L_Position")) {
            pos->set_text(std::to_string(position) + ".");
            engine::Color tint = white;
            if (!medals) tint = (!a || a->spots_left >= 0 || a->final_lap) ? lime : red;
            pos->set_modulate(tint);
        }
        if (auto* tr_flag = row->find_as<engine::TextureRect>("TR_Flag")) tr_flag->texture = flag;
        if (auto* iso = row->find_as<engine::Label>("L_ISO")) iso->set_text(code);
        if (auto* tri = row->find_as<engine::TextureRect>("TR_Triangle")) {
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
            } else if (!a || a->current_lap == 1) {
                tri->set_modulate(engine::colors::kTransparent);
            } else if (trend == "up") {
                tri->set_modulate(cyan);
            } else if (trend == "down") {
                tri->flip_v = true;
                tri->set_modulate(orange);
            } else {
                tri->texture = right_triangle_texture;
                tri->set_modulate(purple);
            }
        }
        if (!medals) {
            if (printer_flag_) printer_flag_->texture = flag;
            if (printer_iso_) printer_iso_->set_text(code);
        }
    }
    engine::Control* added = results_->add(std::move(row));
    measure_results();
    if (!blank) newest_row_ = added;
}

float Leaderboard::newest_row_bottom() {
    engine::Control* newest = newest_row_.get();
    if (!newest || !results_) return 0;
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
    const App* a = app();
    if (!a) return;
    if (l_countries_)
        l_countries_->set_text(Texts::tr(this, "MARBLES_M") + ": " +
                               std::to_string(a->countries_left));
    if (l_spots_left_)
        l_spots_left_->set_text(Texts::tr(this, "MAP_SL") + ": " + std::to_string(a->spots_left));
}

void Leaderboard::update_lap_info() {
    App* a = app();
    if (!a) return;
    if (!a->final_lap) {
        if (l_lap_)
            l_lap_->set_text(Texts::tr(this, "MAP_L") + " " + std::to_string(a->current_lap));
    } else {
        a->spots_left = a->countries_left;
        if (l_lap_) l_lap_->set_text(Texts::tr(this, "MAP_FL"));
        show(l_spots_left_, false);
    }
    if (l_countries_)
        l_countries_->set_text(Texts::tr(this, "MARBLES_M") + ": " +
                               std::to_string(a->countries_left));
}

void Leaderboard::update_spots_left(bool after_booking) {
    const App* a = app();
    if (!a) return;
    if (l_spots_left_)
        l_spots_left_->set_text(Texts::tr(this, "MAP_SL") + ": " +
                                std::to_string(std::max(0, a->spots_left)));
    if (a->spots_left <= 0 && !a->final_lap && border_color() == lime) set_border_color(red);

    if (after_booking && a->finished == a->countries_left) end_lap_later();
}

engine::Task Leaderboard::end_lap_later() {
    co_await engine::wait(this, lap_end_delay);
    lap_ended = true;
    if (printer_flag_) printer_flag_->texture.clear();
    if (printer_iso_) printer_iso_->set_text("");
}

void Leaderboard::clear_list() {
    if (!results_) return;
    list_at_end_ = false;
    newest_row_.reset();
    measured_newest_.reset();
    for (std::size_t i = 1; i < results_->child_count(); ++i) results_->child(i)->queue_free();
}

void Leaderboard::fade_eliminated() {
    App* a = app();
    if (!a) return;
    LapEnded* screen = a->ui ? a->ui->find_as<LapEnded>("LapEnded") : nullptr;
    if (!screen) return;

    const auto next = race_rules::next_lap(screen->spots_left_backup, a->elim_per_lap);
    a->countries_left = next.marbles;
    a->spots_left = next.spots;
    if (next.final_lap) a->final_lap = true;

    show(a->ui->find("B_Pause"), false);
    UiLayer::raise(*screen);
    if (a->final_lap && screen->b_next_lap())
        screen->b_next_lap()->set_text(Texts::tr(this, "MAP_FL"));

    const std::string sel = a->sel_country_iso.value_or("");
    const auto lap_index = static_cast<std::size_t>(std::max(0, a->current_lap - 1));
    if (!a->race_ended) {
        if (a->player_eliminated && !sel.empty() && lap_index < a->results.size() &&
            contains(a->results[lap_index], sel)) {
            show(screen->l_eliminated(), true);
            show(screen->b_replay_lap(), true);
        }
        return;
    }

    show(screen->b_next_lap(), false);
    show(screen->b_menu(), true);
    std::reverse(a->results.begin(), a->results.end());
    a->final_results.clear();
    for (const auto& lap : a->results) {
        for (const auto& code : lap) {
            a->final_results.push_back(code);
            if (!sel.empty() && code == sel)
                a->player_result = static_cast<int>(a->final_results.size());
        }
    }
    if (!sel.empty() && !a->results.empty() && contains(a->results.front(), sel)) {
        if (auto* l = screen->l_eliminated()) {
            l->set_text(Texts::tr(this, "LAP_YMF") + " " + final_place_text(*a, a->player_result) +
                        "!");
            l->set_visible(true);
        }
        if (a->player_result != 1) show(screen->b_replay_lap(), true);
    }
    if (screen->b_menu()) screen->b_menu()->set_text(Texts::tr(this, "BUTTON_C"));
}

}  // namespace game
