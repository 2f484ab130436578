/*
 * Writes a clip of pictures, sound or both into a WebM or MP4 file. open() has to succeed first:
 * it sets up a codec, a stream and a reusable frame for each wanted track, then writes the header.
 * Pictures are converted from RGBA and encoded at once, while sound waits in a queue until it
 * fills an encoder frame. Both tracks pass through encode(), which writes their packets into the
 * one container. finish() flushes what is left and closes the file, after which no more can be
 * added.
 */
#include "platform/video/FfmpegEncoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// The extension is matched exactly, case included. Anything else gives null names, which the
// callers take as an unsupported container.
FfmpegEncoder::Codecs FfmpegEncoder::codecs_for(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    if (ext == ".webm") return {"libvpx-vp9", "libopus"};
    if (ext == ".mp4") return {"libx264", "aac"};
    return {};
}

// Both encoders must be present in the linked FFmpeg, even if the clip will have only one of the
// tracks.
bool can_encode(const std::filesystem::path& path) {
    const FfmpegEncoder::Codecs codecs = FfmpegEncoder::codecs_for(path);
    return codecs.video && avcodec_find_encoder_by_name(codecs.video) &&
           avcodec_find_encoder_by_name(codecs.audio);
}

std::unique_ptr<VideoEncoder> open_video_encoder(const std::filesystem::path& path,
                                                 const VideoFormat& format, std::string* error) {
    auto encoder = std::make_unique<FfmpegEncoder>();
    if (!encoder->open(path, format)) {
        // The message is copied out here because the encoder that owns it is destroyed on return.
        if (error) *error = encoder->error();
        return nullptr;
    }
    return encoder;
}

FfmpegEncoder::~FfmpegEncoder() {
    release();
}

// The two streams are not freed here because they belong to out_ and go with it. The file handle
// has to be closed separately, before the context that points to it is freed; after a completed
// finish() it is already null.
void FfmpegEncoder::release() {
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&picture_);
    av_frame_free(&sound_);
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    if (out_) {
        if (out_->pb) avio_closep(&out_->pb);
        avformat_free_context(out_);
        out_ = nullptr;
    }
}

// Returns false so that callers can pass it straight on. A code of 0 means that no FFmpeg error is
// involved, and `what` then stands alone.
bool FfmpegEncoder::fail(const std::string& what, int code) {
    error_ = code < 0 ? what + ": " + describe(code) : what;
    return false;
}

bool FfmpegEncoder::open(const std::filesystem::path& path, const VideoFormat& format) {
    // The libraries' own chatter (versions, options) stays off the console;
    // what fails comes back through error().
    av_log_set_level(AV_LOG_ERROR);
    format_ = format;
    // Only 0 by 0 asks for a clip without pictures; 640 by 0 falls through to the size check and
    // is refused.
    const bool sound_only = format.width == 0 && format.height == 0;
    if (sound_only && format.sample_rate <= 0) return fail("a clip needs pictures or sound", 0);
    // The sides must be even because the 4:2:0 format stores one colour sample for each 2 by 2
    // block of pixels.
    if (!sound_only &&
        (format.width <= 0 || format.height <= 0 || format.width % 2 || format.height % 2))
        return fail("the clip's size must be even and above zero", 0);
    if (format.fps <= 0) return fail("the clip's frame rate must be above zero", 0);
    const Codecs codecs = codecs_for(path);
    if (!codecs.video) return fail("a clip is a .webm or an .mp4 file", 0);
    const std::string file = path.string();
    int rc = avformat_alloc_output_context2(&out_, nullptr, nullptr, file.c_str());
    if (rc < 0 || !out_) return fail("no container for " + file, rc);
    // Both tracks are added before the header is written, since the header describes them.
    if (!sound_only && !open_video(codecs.video)) return false;
    if (format.sample_rate > 0 && !open_audio(codecs.audio)) return false;
    packet_ = av_packet_alloc();
    if (!packet_) return fail("out of memory", 0);
    rc = avio_open(&out_->pb, file.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) return fail("cannot create " + file, rc);
    rc = avformat_write_header(out_, nullptr);
    if (rc < 0) return fail("cannot write the header of " + file, rc);
    header_written_ = true;
    return true;
}

bool FfmpegEncoder::open_video(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) return fail(std::string("this build has no ") + name + " encoder", 0);
    video_ = avcodec_alloc_context3(codec);
    if (!video_) return fail("out of memory", 0);
    video_->width = format_.width;
    video_->height = format_.height;
    // One tick is one picture, so timestamps simply count pictures: at 60 fps, number 90 is shown
    // at 1.5 seconds.
    video_->time_base = AVRational{1, format_.fps};
    video_->framerate = AVRational{format_.fps, 1};
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames, which bounds how far a player must decode after a
    // seek.
    video_->gop_size = format_.fps * 2;
    video_->thread_count = format_.threads;
    if (codec->id == AV_CODEC_ID_VP9) {
        // Constant quality at realtime speed; rows encoded in parallel.
        video_->bit_rate = 0;
        av_opt_set(video_->priv_data, "deadline", "realtime", 0);
        av_opt_set_int(video_->priv_data, "cpu-used", 8, 0);
        av_opt_set_int(video_->priv_data, "crf", 34, 0);
        av_opt_set_int(video_->priv_data, "row-mt", 1, 0);
        // The value is a power of two: 2 asks for four tile columns, 1 for two.
        av_opt_set_int(video_->priv_data, "tile-columns", format_.width >= 1920 ? 2 : 1, 0);
        av_opt_set_int(video_->priv_data, "lag-in-frames", 0, 0);
    } else {
        av_opt_set(video_->priv_data, "preset", "veryfast", 0);
        av_opt_set_int(video_->priv_data, "crf", 23, 0);
    }
    // Such containers keep the codec's setup data in their own header instead of in the packets.
    // The flag has to be set before the codec is opened.
    if (out_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = avcodec_open2(video_, codec, nullptr);
    if (rc < 0) return fail(std::string("cannot start ") + name, rc);
    video_stream_ = avformat_new_stream(out_, nullptr);
    if (!video_stream_) return fail("out of memory", 0);
    // This is only a request: writing the header may replace it, which is why encode() rescales
    // the timestamps.
    video_stream_->time_base = video_->time_base;
    video_stream_->avg_frame_rate = video_->framerate;
    rc = avcodec_parameters_from_context(video_stream_->codecpar, video_);
    if (rc < 0) return fail("cannot describe the video track", rc);

    picture_ = av_frame_alloc();
    if (!picture_) return fail("out of memory", 0);
    picture_->format = video_->pix_fmt;
    picture_->width = video_->width;
    picture_->height = video_->height;
    rc = av_frame_get_buffer(picture_, 0);
    if (rc < 0) return fail("out of memory", rc);
    // Source and target have the same size, so only the pixel format changes.
    scaler_ =
        sws_getContext(format_.width, format_.height, AV_PIX_FMT_RGBA, format_.width,
                       format_.height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler_) return fail("no colour conversion from RGBA", 0);
    // The game's colours are full-range sRGB; the clip says BT.709, limited range.
    sws_setColorspaceDetails(scaler_, sws_getCoefficients(SWS_CS_ITU709), 1,
                             sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    video_->colorspace = AVCOL_SPC_BT709;
    video_->color_primaries = AVCOL_PRI_BT709;
    video_->color_trc = AVCOL_TRC_BT709;
    video_->color_range = AVCOL_RANGE_MPEG;
    // The stream's parameters were copied from the codec before these colour tags were set, so
    // they are set here too, in time for the header that open() writes later.
    video_stream_->codecpar->color_space = AVCOL_SPC_BT709;
    video_stream_->codecpar->color_primaries = AVCOL_PRI_BT709;
    video_stream_->codecpar->color_trc = AVCOL_TRC_BT709;
    video_stream_->codecpar->color_range = AVCOL_RANGE_MPEG;
    return true;
}

bool FfmpegEncoder::open_audio(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) return fail(std::string("this build has no ") + name + " encoder", 0);
    audio_ = avcodec_alloc_context3(codec);
    if (!audio_) return fail("out of memory", 0);
    audio_->sample_rate = format_.sample_rate;
    av_channel_layout_default(&audio_->ch_layout, 2);
    // Float samples, interleaved where the encoder takes them so, else planar.
    audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == AV_SAMPLE_FMT_FLT) audio_->sample_fmt = AV_SAMPLE_FMT_FLT;
    audio_->bit_rate = 128000;
    // One tick is one sample, so next_sample_ serves directly as a timestamp.
    audio_->time_base = AVRational{1, format_.sample_rate};
    if (out_->oformat->flags & AVFMT_GLOBALHEADER) audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = avcodec_open2(audio_, codec, nullptr);
    if (rc < 0) return fail(std::string("cannot start ") + name, rc);
    audio_stream_ = avformat_new_stream(out_, nullptr);
    if (!audio_stream_) return fail("out of memory", 0);
    audio_stream_->time_base = audio_->time_base;
    rc = avcodec_parameters_from_context(audio_stream_->codecpar, audio_);
    if (rc < 0) return fail("cannot describe the audio track", rc);
    sound_ = av_frame_alloc();
    if (!sound_) return fail("out of memory", 0);
    sound_->format = audio_->sample_fmt;
    // The frame size is known only once the codec is open. Zero means the encoder takes any size,
    // and 1024 is used then.
    sound_->nb_samples = audio_->frame_size > 0 ? audio_->frame_size : 1024;
    sound_->sample_rate = audio_->sample_rate;
    rc = av_channel_layout_copy(&sound_->ch_layout, &audio_->ch_layout);
    if (rc < 0) return fail("out of memory", rc);
    rc = av_frame_get_buffer(sound_, 0);
    if (rc < 0) return fail("out of memory", rc);
    return true;
}

bool FfmpegEncoder::encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    int rc = avcodec_send_frame(codec, frame);
    if (rc < 0) return fail("the encoder refused a frame", rc);
    // One frame may yield no packet, one or several. EAGAIN means the encoder wants more input,
    // EOF that a flush is complete; both end the loop as success.
    for (;;) {
        rc = avcodec_receive_packet(codec, packet_);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return fail("the encoder failed", rc);
        av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
        packet_->stream_index = stream->index;
        // Takes over the packet's data and leaves packet_ blank for the next round. The muxer may
        // hold packets back to put the two tracks in time order.
        rc = av_interleaved_write_frame(out_, packet_);
        if (rc < 0) return fail("cannot write the clip", rc);
    }
}

bool FfmpegEncoder::add_frame(const std::uint8_t* rgba, int pitch) {
    if (!header_written_ || finished_) return fail("the clip is not open", 0);
    if (!video_) return fail("this clip has no pictures", 0);
    // The encoder may still hold a reference to the previous picture's buffer; writing into it
    // without this call would change a picture not yet encoded.
    int rc = av_frame_make_writable(picture_);
    if (rc < 0) return fail("out of memory", rc);
    const std::uint8_t* const planes[1] = {rgba};
    const int pitches[1] = {pitch};
    sws_scale(scaler_, planes, pitches, 0, format_.height, picture_->data, picture_->linesize);
    picture_->pts = next_picture_++;
    return encode(video_, video_stream_, picture_);
}

bool FfmpegEncoder::add_audio(const float* stereo, int frames) {
    if (!header_written_ || finished_) return fail("the clip is not open", 0);
    // Sound for a silent clip is dropped without an error, whereas add_frame() fails on a clip
    // without pictures.
    if (!audio_) return true;  // a clip without sound
    // `frames` counts left and right pairs, so 512 frames read 1024 floats.
    queued_.insert(queued_.end(), stereo, stereo + 2 * static_cast<std::size_t>(frames));
    return drain_audio(false);
}

// Counts in stereo pairs. With a frame size of 1024 and 2500 pairs queued, two frames are encoded
// and 452 pairs stay queued; with `flush` a third frame takes those 452 and 572 pairs of silence.
bool FfmpegEncoder::drain_audio(bool flush) {
    const std::size_t size = static_cast<std::size_t>(sound_->nb_samples);
    std::size_t done = 0;
    const std::size_t have = queued_.size() / 2;
    while (have - done >= size || (flush && done < have)) {
        int rc = av_frame_make_writable(sound_);
        if (rc < 0) return fail("out of memory", rc);
        const std::size_t n = std::min(size, have - done);
        const float* in = queued_.data() + 2 * done;
        if (audio_->sample_fmt == AV_SAMPLE_FMT_FLT) {
            auto* out = reinterpret_cast<float*>(sound_->data[0]);
            std::copy(in, in + 2 * n, out);
            std::fill(out + 2 * n, out + 2 * size, 0.0f);
        } else {
            // Planar samples have one buffer for each channel, so the pairs are split up.
            auto* left = reinterpret_cast<float*>(sound_->data[0]);
            auto* right = reinterpret_cast<float*>(sound_->data[1]);
            for (std::size_t i = 0; i < size; ++i) {
                left[i] = i < n ? in[2 * i] : 0.0f;
                right[i] = i < n ? in[2 * i + 1] : 0.0f;
            }
        }
        sound_->pts = next_sample_;
        // Advances by the full frame, padding included. Only the last frame can be padded, because
        // finish() alone flushes.
        next_sample_ += static_cast<std::int64_t>(size);
        done += n;
        if (!encode(audio_, audio_stream_, sound_)) return false;
    }
    // Erased once after the loop, since each removal at the front moves all the samples behind it.
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(2 * done));
    return true;
}

bool FfmpegEncoder::finish() {
    if (!header_written_ || finished_) return fail("the clip is not open", 0);
    // Set before the work starts, so a finish() that fails cannot be repeated and no more input is
    // accepted.
    finished_ = true;
    // The queued samples must reach the encoder before the null frame, which ends its input.
    if (audio_ && (!drain_audio(true) || !encode(audio_, audio_stream_, nullptr))) return false;
    if (video_ && !encode(video_, video_stream_, nullptr)) return false;
    // Has to follow the last packet of both tracks; it also writes out packets still held for
    // interleaving.
    int rc = av_write_trailer(out_);
    if (rc < 0) return fail("cannot finish the clip", rc);
    // Closing writes out buffered data, so a late write error can still show up here. It also
    // nulls the handle, which keeps release() from closing it again.
    rc = avio_closep(&out_->pb);
    if (rc < 0) return fail("cannot close the clip", rc);
    return true;
}

}  // namespace platform
