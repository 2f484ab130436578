/*
 * Links the two buttons to the clip maker and redraws the controls from the status it reports.
 * Each refresh first tells the maker when a lap or the finale begins, even while this control is
 * hidden, and then, if it is visible, passes the status to show(), which decides what appears. A
 * button press redraws at once instead of waiting for the next refresh.
 */
#include "game/ui/ClipOffer.h"

#include <algorithm>
#include <filesystem>

#include "game/GameRoot.h"
#include "game/RaceFlow.h"

namespace game {

ClipOffer::ClipOffer(std::string name) : engine::Control(std::move(name)) {}

void ClipOffer::ready() {
    if (b_save_clip_) b_save_clip_->pressed.connect([this] { save_clip(); });
    if (b_cancel_clip_) b_cancel_clip_->pressed.connect([this] { cancel_clip(); });
    // Must come before the first show(), which overwrites the fill's width.
    if (p_clip_fill_) bar_width_ = p_clip_fill_->size().x;
    set_processing(true);
    show({});
}

ClipMaker* ClipOffer::maker() const {
    return game() ? game()->root.clip_maker() : nullptr;
}

void ClipOffer::save_clip() {
    ClipMaker* clips = maker();
    if (!clips) return;
    const auto request = game()->flow.clip_request();
    if (!request) return;
    // Changes only when start() returns true, so a refused request leaves the last outcome tied to
    // its own screen.
    if (clips->start(*request)) asked_for_ = request->finale ? 0 : request->lap;
    show(clips->status());
}

void ClipOffer::cancel_clip() {
    if (ClipMaker* clips = maker()) {
        clips->cancel();
        show(clips->status());
    }
}

void ClipOffer::process(double /*dt*/) {
    refresh();
}

void ClipOffer::refresh() {
    if (ClipMaker* clips = maker()) {
        const RaceFlow::Stage stage = game()->flow.stage();
        if (static_cast<int>(stage) != last_stage_ &&
            (stage == RaceFlow::Stage::LapRunning || stage == RaceFlow::Stage::Finale))
            clips->part_began();
        last_stage_ = static_cast<int>(stage);
    }
    if (!is_visible_in_tree()) return;
    if (ClipMaker* clips = maker()) show(clips->status());
}

void ClipOffer::show(const ClipMaker::Status& status) {
    using State = ClipMaker::State;
    const auto request = game() ? game()->flow.clip_request() : std::nullopt;
    const bool offered = maker() && request;
    // With a clip asked for on lap 3, lap 4 gives 4 here, so Saved or Failed turns to Idle, while
    // Working still shows.
    const int here = request ? (request->finale ? 0 : request->lap) : -1;
    // What came of a clip is shown on the screen it was asked from.
    const State state =
        status.state == State::Working || here == asked_for_ ? status.state : State::Idle;
    const bool working = state == State::Working;
    if (b_save_clip_) b_save_clip_->set_visible(offered && !working);
    if (b_cancel_clip_) b_cancel_clip_->set_visible(working);
    if (p_clip_bar_) p_clip_bar_->set_visible(working);
    if (p_clip_fill_) {
        const float whole = bar_width_;
        // At a fraction of 0.25, a bar 400 px wide is filled to 100 px.
        const float part = static_cast<float>(std::clamp(status.fraction, 0.0, 1.0)) * whole;
        p_clip_fill_->set_size({part, p_clip_fill_->size().y});
    }
    if (!l_clip_status_) return;
    std::string text;
    switch (state) {
        case State::Working:
            text = tr("CLIP_SAVING");
            break;
        case State::Saved:
            text = tr("CLIP_SAVED") + " " + std::filesystem::path(status.file).filename().string();
            break;
        case State::Failed:
            text = tr("CLIP_FAILED");
            break;
        case State::Cancelled:
        case State::Idle:
            break;
    }
    l_clip_status_->set_text(text);
    l_clip_status_->set_visible(offered && !text.empty());
}

}  // namespace game
