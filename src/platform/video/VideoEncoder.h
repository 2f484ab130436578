#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// What a clip is encoded as. The container follows the file's extension:
// ".webm" is VP9 with Opus, ".mp4" H.264 with AAC (only where the H.264
// encoder is present).
struct VideoFormat {
    int width = 1280;  // px, even
    int height = 720;  // px, even
    int fps = 30;
    // The sound's sample rate; 0 writes no audio track.
    int sample_rate = 48000;
    // Encoder threads; 0 lets the encoder choose.
    int threads = 0;
};

// Writes one clip: frames of RGBA pixels and, beside them, interleaved
// stereo float samples. The one place the game meets a video library; the
// front ends see only this interface.
class VideoEncoder {
public:
    virtual ~VideoEncoder() = default;
    // One frame of width x height RGBA pixels, `pitch` bytes a row.
    virtual bool add_frame(const std::uint8_t* rgba, int pitch) = 0;
    // `frames` sample frames (two floats each, -1..1), following the last.
    virtual bool add_audio(const float* stereo, int frames) = 0;
    // Flushes the encoders and closes the file; the clip is whole only after
    // it returned true.
    virtual bool finish() = 0;
    // Why the last call failed.
    virtual const std::string& error() const = 0;
};

// The encoder of a new file at `path`; nullptr with `error` set when the
// extension names no container this build can write, or the file cannot be
// created.
std::unique_ptr<VideoEncoder> open_video_encoder(const std::filesystem::path& path,
                                                 const VideoFormat& format, std::string* error);
// Whether `path`'s extension names a container this build can write.
bool can_encode(const std::filesystem::path& path);

}  // namespace platform
