#pragma once

#include <string>

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/StaticBody.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/NullAudioBackend.h"
#include "game/CountryMarble.h"
#include "game/MapTemplate.h"
#include "game/Mixer.h"
#include "game/RaceFlow.h"
#include "race_fixture.h"

namespace course_test {

// The game scene with the packaged start area and map (fixed seed), and
// handles on the course's nodes. Area handlers are driven by emitting the
// area's body_entered, as the physics world does after a step.
struct Course : race_test::GameScene {
    game::Mixer* mixer() const { return app->mixer(); }
    game::MapTemplate* map() const { return app->map_template(); }
    engine::Area* mixer_area(const std::string& name) const {
        return app->mixer()->find_as<engine::Area>(name);
    }
    engine::Area* map_area(const std::string& name) const {
        return app->map_template()->find_as<engine::Area>(name);
    }
    game::CountryMarble* marble(std::size_t i) const {
        return dynamic_cast<game::CountryMarble*>(app->marbles()->child(i));
    }
    engine::Vec2 p_marbles_tp() const { return map()->p_marblestp->global_position(); }
    std::size_t sounds(const std::string& name) const {
        const auto& audio = dynamic_cast<engine::NullAudioBackend&>(services.audio());
        return audio.starts_of("audio/sfx/" + name + ".wav");
    }
    void run_seconds(double s) { tree.run_steps(static_cast<std::int64_t>(s * 60 + 0.5)); }
};

// The course with a packaged track attached, as its behaviour T, and the
// drum kept from reseeding marbles under the test.
template <class T>
struct OnTrack : Course {
    T* track = nullptr;
    explicit OnTrack(const std::string& id) {
        track = dynamic_cast<T*>(app->race_flow().attach_track(id));
        mixer()->move_cam = true;
    }
};

// A track whose gate "1" finishes and whose other gates return (Tracks 6
// and 7): its entry points and gates by name, and a check of every gate.
template <class T>
struct OnGateRowTrack : OnTrack<T> {
    using OnTrack<T>::OnTrack;
    using Route = typename T::Route;
    engine::Vec2 entry(int n) const {
        return this->track->template find_as<engine::Node2D>("Positions/" + std::to_string(n))
            ->global_position();
    }
    engine::Area* gate(const std::string& name) const {
        return this->track->template find_as<engine::Area>("Teleports/" + name);
    }
    // Every gate: the finish "1" gets `finish_tint`, the others `other` with `other_tint`.
    void expect_gates(engine::Color finish_tint, Route other, engine::Color other_tint) const {
        for (std::size_t i = 0; i < this->track->teleport_count(); ++i) {
            const bool finish = this->track->teleport(i)->name() == "1";
            SCOPED_TRACE(this->track->teleport(i)->name());
            EXPECT_EQ(this->track->route(i), finish ? Route::Finish : other);
            EXPECT_EQ(this->track->teleport(i)->modulate(), finish ? finish_tint : other_tint);
        }
    }
};

}  // namespace course_test
