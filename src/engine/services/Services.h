#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/locale/Localisation.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/HttpClient.h"
#include "engine/services/NullAdService.h"
#include "engine/services/NullDeviceServices.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

class AdService;
class GamesService;
class Resources;

// The platform services one game runs with, and the choices made when it
// started: owned by whoever starts the game (the windowed game, the browser
// game, a command-line mode, a test), handed to its SceneTree, and reached
// by nodes through tree()->services(). It also owns the game's resource
// store and, inside it, the node registry. A fresh object has the null
// backends (silent audio, no network, no device, no ads, no games service),
// standard output as console, a clock seed, the "en" locale and an empty
// store (no roots, no registered classes).
class Services {
public:
    using HttpFactory = HttpClient::Factory;
    using ConsoleSink = std::function<void(const std::string&)>;

    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The packaged content and the node classes scenes are built with.
    Resources& resources() const { return *resources_; }

    // The sound device every audio player uses.
    AudioBackend& audio() const { return *audio_; }
    // Replaces the sound device (nullptr puts the silent one back).
    void set_audio(std::unique_ptr<AudioBackend> backend);
    // A channel number for a new audio player, unique among this game's players.
    int open_audio_channel() { return next_audio_channel_++; }

    // A new HTTP client from the platform's factory, or the null client.
    std::unique_ptr<HttpClient> create_http_client() const;
    // Installs the platform's HTTP factory (an empty one puts the null client back).
    void set_http_factory(HttpFactory factory) { http_factory_ = std::move(factory); }

    DeviceServices& device() const { return device_ ? *device_ : null_device_; }
    // Not owned; nullptr puts the null device back.
    void set_device(DeviceServices* device) { device_ = device; }

    AdService& ads() const { return ads_ ? *ads_ : null_ads_; }
    // Not owned; nullptr puts the null service back.
    void set_ads(AdService* ads) { ads_ = ads; }

    // How the UI measures text: an estimate until a renderer installs its fonts.
    TextMetrics& text_metrics() { return text_metrics_; }
    const TextMetrics& text_metrics() const { return text_metrics_; }

    // The games service, or nullptr when the platform offers none (the game's
    // wrapper then does nothing at all, not even sign-in attempts).
    GamesService* games() const { return games_; }
    // Not owned; nullptr removes it.
    void set_games(GamesService* games) { games_ = games; }

    // Prints one diagnostic line: to the sink when one is set, else to
    // standard output.
    void print(const std::string& line) const;
    // Replaces the console's destination (an empty sink puts standard output back).
    void set_console_sink(ConsoleSink sink) { console_sink_ = std::move(sink); }

    // The seed every random source starts from; none: a seed from the clock.
    const std::optional<std::uint64_t>& fixed_seed() const { return fixed_seed_; }
    void set_fixed_seed(std::optional<std::uint64_t> seed) { fixed_seed_ = seed; }

    // The device's locale ("pt_BR"), which the game's language follows until
    // the player picks one.
    const std::string& device_locale() const { return device_locale_; }
    void set_device_locale(std::string locale) { device_locale_ = std::move(locale); }

    // The packaged translation tables, for nodes outside any game scene:
    // loaded on first use, and tried again while the content had no table.
    const Localisation& packaged_texts() const;

private:
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AudioBackend> audio_;
    int next_audio_channel_ = 0;
    HttpFactory http_factory_;
    DeviceServices* device_ = nullptr;
    mutable NullDeviceServices null_device_;
    AdService* ads_ = nullptr;
    mutable NullAdService null_ads_;
    GamesService* games_ = nullptr;
    ConsoleSink console_sink_;
    std::optional<std::uint64_t> fixed_seed_;
    std::string device_locale_ = "en";
    mutable Localisation packaged_texts_;
    mutable bool packaged_texts_loaded_ = false;
    TextMetrics text_metrics_;
};

}  // namespace engine
