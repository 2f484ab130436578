#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/AudioBackend.h"

namespace game {

// The silent device: a started stream counts as playing until it is stopped
// (it never reaches an end), so the game's player bookkeeping runs headless.
class NullAudioBackend : public AudioBackend {
public:
    bool play(int channel, const std::string& stream, std::string_view bus) override;
    void stop(int channel) override;
    bool is_playing(int channel) const override;
    void set_bus_volume_db(std::string_view bus, double db) override;

    // The last volume set per bus (dB), and every stream started, for tests.
    std::map<std::string, double, std::less<>> bus_volume_db;
    std::vector<std::string> started;

private:
    std::map<int, std::string> playing_;
};

}  // namespace game
