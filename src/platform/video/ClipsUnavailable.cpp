// The browser build has no video library: no clip can be encoded here, nor a
// sound file decoded off the sound device. What the clip code asks of the
// library answers so, and the race command refuses --record with the reason.
#include "platform/video/AudioFileDecoder.h"
#include "platform/video/VideoEncoder.h"

namespace platform {

bool can_encode(const std::filesystem::path& /*path*/) {
    return false;
}

std::unique_ptr<VideoEncoder> open_video_encoder(const std::filesystem::path& /*path*/,
                                                 const VideoFormat& /*format*/,
                                                 std::string* error) {
    if (error) *error = "this build encodes no clips";
    return nullptr;
}

bool join_clip_parts(const std::filesystem::path& /*path*/,
                     const std::vector<std::filesystem::path>& /*parts*/,
                     const std::filesystem::path& /*sound*/, std::string* error) {
    if (error) *error = "this build joins no clips";
    return false;
}

std::vector<float> AudioFileDecoder::decode(const std::string& file, int /*sample_rate*/,
                                            std::string* error) {
    if (error) *error = file + ": this build decodes no sound files";
    return {};
}

}  // namespace platform
