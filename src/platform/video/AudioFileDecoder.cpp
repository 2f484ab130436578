/*
 * Turns a sound file into one vector of interleaved stereo floats. Packets are read from the
 * container, those of the chosen audio stream are decoded into frames, and each frame goes through
 * a resampler that appends its output to the vector. Decoder and resampler can both hold samples
 * back, so they are drained in that order once the packets run out. A failure discards what was
 * decoded so far and returns an empty vector with the reason.
 */
#include "platform/video/AudioFileDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace platform {
namespace {

// The FFmpeg objects of one read, freed however it ends.
struct Reading {
    AVFormatContext* input = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    // These calls accept null pointers, so decode() can return early with the later members still
    // unset.
    ~Reading() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&input);
    }
};

// Converts `frame` (null: what the resampler still holds) and appends it.
bool convert(SwrContext* resampler, const AVFrame* frame, int in_rate, int out_rate,
             std::vector<float>& out) {
    const int in_samples = frame ? frame->nb_samples : 0;
    // An upper bound for the output, counting the samples still held and rounding up: 1024 samples
    // at 44100 Hz with none held become 1114.56 at 48000 Hz, so room is 1115.
    const int room = static_cast<int>(av_rescale_rnd(swr_get_delay(resampler, in_rate) + in_samples,
                                                     out_rate, in_rate, AV_ROUND_UP));
    if (room <= 0) return true;
    const std::size_t at = out.size();
    out.resize(at + 2 * static_cast<std::size_t>(room));
    // Interleaved output has a single plane, so one pointer is enough.
    auto* dest = reinterpret_cast<std::uint8_t*>(out.data() + at);
    const int made = swr_convert(
        resampler, &dest, room,
        frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, in_samples);
    if (made < 0) {
        out.resize(at);
        return false;
    }
    // Cuts the unused part of the estimate off, or silence would be left between frames.
    out.resize(at + 2 * static_cast<std::size_t>(made));
    return true;
}

}  // namespace

std::vector<float> AudioFileDecoder::decode(const std::string& file, int sample_rate,
                                            std::string* error) {
    const auto failed = [&](const std::string& why) {
        if (error) *error = file + ": " + why;
        return std::vector<float>{};
    };
    Reading r;
    if (avformat_open_input(&r.input, file.c_str(), nullptr, nullptr) < 0)
        return failed("cannot be opened");
    if (avformat_find_stream_info(r.input, nullptr) < 0) return failed("cannot be read");
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(r.input, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return failed("holds no sound");
    r.codec = avcodec_alloc_context3(decoder);
    if (!r.codec ||
        avcodec_parameters_to_context(r.codec, r.input->streams[stream]->codecpar) < 0 ||
        avcodec_open2(r.codec, decoder, nullptr) < 0)
        return failed("cannot be decoded");
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    if (swr_alloc_set_opts2(&r.resampler, &stereo, AV_SAMPLE_FMT_FLT, sample_rate,
                            &r.codec->ch_layout, r.codec->sample_fmt, r.codec->sample_rate, 0,
                            nullptr) < 0 ||
        swr_init(r.resampler) < 0)
        return failed("cannot be resampled");
    r.packet = av_packet_alloc();
    r.frame = av_frame_alloc();
    if (!r.packet || !r.frame) return failed("out of memory");

    std::vector<float> out;
    // Takes frames until the decoder gives no more, since one packet may hold several and a full
    // decoder refuses the next packet.
    const auto receive = [&]() {
        while (avcodec_receive_frame(r.codec, r.frame) == 0) {
            const bool ok = convert(r.resampler, r.frame, r.codec->sample_rate, sample_rate, out);
            av_frame_unref(r.frame);
            if (!ok) return false;
        }
        return true;
    };
    while (av_read_frame(r.input, r.packet) >= 0) {
        const bool ours = r.packet->stream_index == stream;
        const bool sent = !ours || avcodec_send_packet(r.codec, r.packet) >= 0;
        // Packets of other streams are skipped but must still be released before the next read.
        av_packet_unref(r.packet);
        if (!sent || !receive()) return failed("is damaged");
    }
    // A null packet tells the decoder that input has ended, so receive() gets its last frames. The
    // resampler's tail comes after them.
    avcodec_send_packet(r.codec, nullptr);
    if (!receive() || !convert(r.resampler, nullptr, r.codec->sample_rate, sample_rate, out))
        return failed("is damaged");
    return out;
}

}  // namespace platform
