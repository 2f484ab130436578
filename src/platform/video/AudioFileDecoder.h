#pragma once

#include <string>
#include <vector>

namespace platform {

// Reads a whole sound file (Ogg Vorbis, WAV, anything FFmpeg reads) into
// interleaved stereo float samples at one sample rate, for a mix made off the
// sound device.
class AudioFileDecoder {
public:
    // The samples of `file` at `sample_rate`; empty with `error` set when it
    // cannot be read.
    static std::vector<float> decode(const std::string& file, int sample_rate,
                                     std::string* error = nullptr);
};

}  // namespace platform
