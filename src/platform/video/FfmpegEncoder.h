#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/VideoEncoder.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace platform {

// VideoEncoder through FFmpeg's libraries: libvpx's VP9 and libopus into
// WebM, or libx264 and FFmpeg's AAC into MP4. Set for speed (VP9's realtime
// mode, x264's veryfast preset) at a constant quality, since a clip is
// rendered faster than it plays.
class FfmpegEncoder : public VideoEncoder {
public:
    FfmpegEncoder() = default;
    ~FfmpegEncoder() override;
    FfmpegEncoder(const FfmpegEncoder&) = delete;
    FfmpegEncoder& operator=(const FfmpegEncoder&) = delete;

    // Creates the file and writes its header; false with error() set.
    bool open(const std::filesystem::path& path, const VideoFormat& format);

    bool add_frame(const std::uint8_t* rgba, int pitch) override;
    bool add_audio(const float* stereo, int frames) override;
    bool finish() override;
    const std::string& error() const override { return error_; }

    // The names of the encoders a container's extension uses, empty when
    // it is not one of ours.
    struct Codecs {
        const char* video = nullptr;
        const char* audio = nullptr;
    };
    static Codecs codecs_for(const std::filesystem::path& path);

private:
    bool fail(const std::string& what, int code);
    bool open_video(const char* name);
    bool open_audio(const char* name);
    // Sends `frame` (null: flush) to `codec` and writes what comes out.
    bool encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame);
    // Encodes whole audio frames from the queued samples; with `flush` the
    // rest too, padded with silence.
    bool drain_audio(bool flush);
    void release();

    VideoFormat format_;
    std::string error_;
    AVFormatContext* out_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    AVStream* video_stream_ = nullptr;
    AVStream* audio_stream_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVFrame* sound_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::vector<float> queued_;  // interleaved stereo samples not encoded yet
    std::int64_t next_picture_ = 0;
    std::int64_t next_sample_ = 0;
    bool header_written_ = false;
    bool finished_ = false;
};

}  // namespace platform
