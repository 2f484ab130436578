/*
 * Sets a game up with silent audio and falls back to a null object where no real sound device or
 * HTTP client is given. Console lines go to the sink or to standard output, and the packaged texts
 * load on demand.
 */
#include "engine/services/Services.h"

#include <cstdio>

#include "engine/resources/Resources.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/NullHttpClient.h"

namespace engine {

Services::Services()
    : resources_(std::make_unique<Resources>()), audio_(std::make_unique<NullAudioBackend>()) {}

Services::~Services() = default;

void Services::set_audio(std::unique_ptr<AudioBackend> backend) {
    audio_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

std::unique_ptr<HttpClient> Services::create_http_client() const {
    // A factory that returns null also ends at the null client below.
    if (http_factory_)
        if (auto client = http_factory_()) return client;
    return std::make_unique<NullHttpClient>();
}

void Services::print(const std::string& line) const {
    if (console_sink_) {
        console_sink_(line);
        return;
    }
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so that output into a pipe or file appears at once.
    std::fflush(stdout);
}

const Localisation& Services::packaged_texts() const {
    if (!packaged_texts_loaded_) packaged_texts_loaded_ = packaged_texts_.load(*resources_);
    return packaged_texts_;
}

}  // namespace engine
