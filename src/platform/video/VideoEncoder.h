#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a clip is encoded as. The container follows the file's extension:
// ".webm" is VP9 with Opus, ".mp4" H.264 with AAC (only where the H.264
// encoder is present).
struct VideoFormat {
    // px, even; both 0 writes sound only (a track a join puts beside the
    // pictures).
    int width = 1280;
    int height = 720;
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
// Joins clips into `path` without encoding again: the pictures of `parts`
// one after the other (each starts with a key frame, all of one format and
// without sound) and the sound of `sound` (empty: none) beside them. False
// with `error` set when a part cannot be read or the clip written.
bool join_clip_parts(const std::filesystem::path& path,
                     const std::vector<std::filesystem::path>& parts,
                     const std::filesystem::path& sound, std::string* error);
// Whether `path`'s extension names a container this build can write.
bool can_encode(const std::filesystem::path& path);

}  // namespace platform
