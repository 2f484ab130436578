// Joining the parts of a clip drawn by several processes: the packets are
// copied as they are, so the join costs a read and a write of the file.
#include <memory>

#include "platform/video/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mathematics.h>
}

namespace platform {
namespace {

// av_strerror writes a generic text even for a code it does not know, so the result is never empty
// for a failed call.
std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// unique_ptr passes its pointer by value, so avformat_close_input clears only this local copy; it
// closes the file and frees the context in one call.
struct InputCloser {
    void operator()(AVFormatContext* in) const { avformat_close_input(&in); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct OutputCloser {
    void operator()(AVFormatContext* out) const {
        // avformat_free_context does not close the file, so that comes first. pb is null when the
        // file was never opened, or when the join has already closed it.
        if (out->pb) avio_closep(&out->pb);
        avformat_free_context(out);
    }
};
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using Packet = std::unique_ptr<AVPacket, PacketFree>;

// A part opened for reading, with the index of its one stream of `type`.
struct Source {
    Input file;
    // Stays -1 until open_source() has found the stream.
    int stream = -1;
};

bool open_source(const std::filesystem::path& path, AVMediaType type, Source* source,
                 std::string* error) {
    AVFormatContext* in = nullptr;
    int rc = avformat_open_input(&in, path.c_str(), nullptr, nullptr);
    // On failure avformat_open_input leaves `in` null, so there is nothing to release here.
    if (rc < 0) {
        *error = "cannot read " + path.string() + ": " + describe(rc);
        return false;
    }
    // Ownership passes on before the next checks, so the file is closed with the Source when one
    // of them fails.
    source->file.reset(in);
    rc = avformat_find_stream_info(in, nullptr);
    // Returns a stream index or a negative error, so the one check below serves both calls and rc
    // can become the index.
    if (rc >= 0) rc = av_find_best_stream(in, type, -1, -1, nullptr, 0);
    if (rc < 0) {
        *error = path.string() + " has no " + (type == AVMEDIA_TYPE_VIDEO ? "pictures" : "sound") +
                 ": " + describe(rc);
        return false;
    }
    source->stream = rc;
    return true;
}

// Reads the next packet of the source's stream; false at its end.
bool next_packet(Source& source, AVPacket* packet) {
    for (;;) {
        // av_read_frame does not release what the packet held before. This drops both the caller's
        // last packet and those of other streams skipped by the loop.
        av_packet_unref(packet);
        if (av_read_frame(source.file.get(), packet) < 0) return false;
        if (packet->stream_index == source.stream) return true;
    }
}

}  // namespace

bool join_clip_parts(const std::filesystem::path& path,
                     const std::vector<std::filesystem::path>& parts,
                     const std::filesystem::path& sound, std::string* error) {
    std::string why;
    // Returns false so that a caller can report and leave in one statement. A code of 0 adds no
    // library text, which suits failures found here and not by FFmpeg.
    auto failed = [&](std::string what, int code = 0) {
        if (error) *error = code < 0 ? what + ": " + describe(code) : what;
        return false;
    };
    if (parts.empty()) return failed("no part to join");
    // Every input is opened before the output is created, so an unreadable part leaves a file
    // already at `path` untouched.
    std::vector<Source> pictures(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!open_source(parts[i], AVMEDIA_TYPE_VIDEO, &pictures[i], &why)) return failed(why);
    Source audio;
    if (!sound.empty() && !open_source(sound, AVMEDIA_TYPE_AUDIO, &audio, &why)) return failed(why);

    AVFormatContext* made = nullptr;
    int rc = avformat_alloc_output_context2(&made, nullptr, nullptr, path.c_str());
    if (rc < 0 || !made) return failed("no container for " + path.string(), rc);
    Output out(made);
    auto add_stream = [&](const Source& source) -> AVStream* {
        const AVStream* from = source.file->streams[source.stream];
        AVStream* to = avformat_new_stream(out.get(), nullptr);
        if (!to || avcodec_parameters_copy(to->codecpar, from->codecpar) < 0) return nullptr;
        // A tag belongs to the container it came from; 0 lets the output's muxer pick its own.
        to->codecpar->codec_tag = 0;
        // Only a hint: avformat_write_header may choose another time base, so the times below are
        // computed from the output stream after the header is written.
        to->time_base = from->time_base;
        to->avg_frame_rate = from->avg_frame_rate;
        return to;
    };
    // The first part alone describes the output stream, so the other parts must have been encoded
    // with the same parameters.
    AVStream* video_out = add_stream(pictures.front());
    AVStream* audio_out = audio.file ? add_stream(audio) : nullptr;
    if (!video_out || (audio.file && !audio_out)) return failed("out of memory");
    rc = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) return failed("cannot create " + path.string(), rc);
    rc = avformat_write_header(out.get(), nullptr);
    if (rc < 0) return failed("cannot write the header of " + path.string(), rc);

    // Each part's pictures start at 0; in the joined clip a part starts
    // where the one before it ended. Times go through the picture's index,
    // so that they are those one piece would have had.
    Packet picture(av_packet_alloc());
    Packet sample(av_packet_alloc());
    if (!picture || !sample) return failed("out of memory");
    const AVRational rate = pictures.front().file->streams[pictures.front().stream]->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return failed(parts.front().string() + " has no frame rate");
    // The length of one frame in seconds: a rate of 30/1 gives 1/30. A zero rate could not be
    // inverted usefully, hence the check above.
    const AVRational frame_time = av_inv_q(rate);
    std::size_t part = 0;
    std::int64_t frames_before = 0;  // in the parts before this one
    std::int64_t frames_in_part = 0;
    // Rounds a time to a whole frame, then shifts it by the frames before. At 30 fps with both
    // bases 1/1000 and 10 frames before, 33 becomes frame 1, then frame 11, then 367. Adding up
    // rounded durations instead would let the error grow with each part.
    auto joined_time = [&](std::int64_t time, AVRational base) {
        return av_rescale_q(frames_before + av_rescale_q(time, base, frame_time), frame_time,
                            video_out->time_base);
    };
    // Loads the next picture with its joined times. `part` and the counts live outside the lambda,
    // so each call resumes in the same part; parts of 10 and 12 frames make the third start at
    // frame 22.
    auto next_picture = [&]() -> bool {
        for (; part < pictures.size(); ++part) {
            Source& source = pictures[part];
            if (next_packet(source, picture.get())) {
                const AVRational base = source.file->streams[source.stream]->time_base;
                if (picture->pts != AV_NOPTS_VALUE) picture->pts = joined_time(picture->pts, base);
                if (picture->dts != AV_NOPTS_VALUE) picture->dts = joined_time(picture->dts, base);
                picture->duration = av_rescale_q(1, frame_time, video_out->time_base);
                picture->stream_index = video_out->index;
                // The byte position was that in the part's file; -1 marks it unknown.
                picture->pos = -1;
                ++frames_in_part;
                return true;
            }
            frames_before += frames_in_part;
            frames_in_part = 0;
        }
        return false;
    };
    auto next_sample = [&]() -> bool {
        // audio_out is null without a sound file, so this test has to come before any use of it.
        if (!audio.file || !next_packet(audio, sample.get())) return false;
        av_packet_rescale_ts(sample.get(), audio.file->streams[audio.stream]->time_base,
                             audio_out->time_base);
        sample->stream_index = audio_out->index;
        sample->pos = -1;
        return true;
    };
    bool have_picture = next_picture();
    bool have_sample = next_sample();
    while (have_picture || have_sample) {
        // Takes whichever packet is decoded first, the picture on a tie; av_compare_ts allows for
        // the different time bases. Once one stream has run out, the other is written to its end.
        const bool take_picture =
            have_picture && (!have_sample || av_compare_ts(picture->dts, video_out->time_base,
                                                           sample->dts, audio_out->time_base) <= 0);
        AVPacket* packet = take_picture ? picture.get() : sample.get();
        // Takes over the packet's data and leaves the packet blank, so the same two packets can be
        // refilled throughout.
        rc = av_interleaved_write_frame(out.get(), packet);
        if (rc < 0) return failed("cannot write " + path.string(), rc);
        if (take_picture)
            have_picture = next_picture();
        else
            have_sample = next_sample();
    }
    rc = av_write_trailer(out.get());
    if (rc < 0) return failed("cannot finish " + path.string(), rc);
    // Closed here and not left to OutputCloser, which ignores the result: a failure in the last
    // buffered write must fail the join.
    rc = avio_closep(&out->pb);
    if (rc < 0) return failed("cannot close " + path.string(), rc);
    return true;
}

}  // namespace platform
