/*
 * Opens a local video file with FFmpeg and hands it out as scaled pictures and as one block of
 * 16-bit stereo sound. The file's first bytes choose the container, and size, rate and frame count
 * are settled before the first picture is asked for. Pictures come one at a time from a track that
 * stays open as long as the decoder. Sound is read through a second, short-lived track on the same
 * file, so reading it does not move the pictures on. Errors while opening are thrown inside, and
 * reach the caller as a null decoder or as empty sound.
 */
#include "platform/video/VideoDecoder.h"
#include "platform/video/ffmpeg/Av.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

namespace {

using Av::Check;
using Av::Owned;

// Limits the area and not the sides: 4096 by 4096 and 8192 by 2048 both just fit.
constexpr std::int64_t MAX_SOURCE_PIXELS = 4096LL * 4096;

/// The container that a file's first bytes name, of the few that a video may come in; null for any other. Asking the
/// library to guess would run the sniffers of every format it knows, and map the pages of their libraries, among them
/// a music tracker's, for each video.
const AVInputFormat* ContainerOf(const std::string& file) {
    // Zeroed, so that a file shorter than 12 bytes leaves zeros behind its end, which match none
    // of the names below.
    std::array<char, 12> head{};
    std::ifstream(file, std::ios::binary).read(head.data(), head.size());
    const auto at = [&head](std::size_t offset, const char* bytes) {
        return std::memcmp(head.data() + offset, bytes, std::strlen(bytes)) == 0;
    };
    const char* name = nullptr;
    for (const char* box : {"ftyp", "moov", "mdat", "free", "skip", "wide"})
        if (at(4, box))
            name = "mov";
    if (at(0, "\x1A\x45\xDF\xA3"))
        name = "matroska";
    else if (at(0, "RIFF") && at(8, "AVI "))
        name = "avi";
    else if (at(0, "OggS"))
        name = "ogg";
    return name ? av_find_input_format(name) : nullptr;
}

/// One stream of a file, as decoded frames.
class Track {
public:
    Track(const std::string& file, AVMediaType type) {
        const AVInputFormat* container = ContainerOf(file);
        if (!container)
            throw std::runtime_error("the file is in no known container");
        AVFormatContext* format = avformat_alloc_context();
        // A playlist or a reference inside the file must not reach anything else.
        format->format_whitelist = av_strdup("mov,matroska,avi,ogg");
        format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        AVIOContext* input = nullptr;
        if (avio_open(&input, ("file:" + file).c_str(), AVIO_FLAG_READ) < 0) {
            avformat_free_context(format);
            throw std::runtime_error("cannot open the file");
        }
        // The input is owned apart from the container, since closing a container leaves alone an
        // input that it was given.
        m_input.reset(format->pb = input);
        // On failure this call frees the context itself, so `m_format` takes it over only after
        // success.
        Check(avformat_open_input(&format, "", container, nullptr), "read the container");
        m_format.reset(format);
        Check(avformat_find_stream_info(format, nullptr), "read the streams");

        const AVCodec* codec = nullptr;
        m_stream = format->streams[Check(av_find_best_stream(format, type, -1, -1, &codec, 0), "find the track")];
        m_codec.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar), "set up the decoder");
        m_codec->max_pixels = MAX_SOURCE_PIXELS;
        m_codec->thread_count = 1;
        Check(avcodec_open2(m_codec.get(), codec, nullptr), "open the decoder");
    }

    /// Good until the next call; null at the end, or where the file is damaged.
    AVFrame* Next() {
        int result = 0;
        // The decoder asks for input with EAGAIN, and may need several packets before it gives a
        // frame. Packets of other streams are dropped, and the loop asks again.
        while ((result = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) {
            const bool ended = av_read_frame(m_format.get(), m_packet.get()) < 0;
            // At the end of the file a null packet is sent, which makes the decoder give out the
            // frames it still holds. After those it reports the end.
            if (ended || m_packet->stream_index == m_stream->index)
                result = avcodec_send_packet(m_codec.get(), ended ? nullptr : m_packet.get());
            av_packet_unref(m_packet.get());
            if (result < 0 && result != AVERROR(EAGAIN))
                return nullptr;
        }
        return result < 0 ? nullptr : m_frame.get();
    }

    const AVCodecContext& Codec() const { return *m_codec; }
    double FrameRate() const { return av_q2d(av_guess_frame_rate(m_format.get(), m_stream, nullptr)); }
    std::int64_t StatedFrames() const { return m_stream->nb_frames; }
    // An unknown duration is a negative number, and counts as 0. The library counts in millionths:
    // 2,500,000 gives 2.5 seconds.
    double Seconds() const { return static_cast<double>(std::max<std::int64_t>(m_format->duration, 0)) / AV_TIME_BASE; }

private:
    // Declared before the container so that it is destroyed after it, as the container reads
    // through it.
    std::unique_ptr<AVIOContext, decltype(&avio_close)> m_input{nullptr, &avio_close};
    Owned<AVFormatContext, avformat_close_input> m_format;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    AVStream* m_stream = nullptr;
};

class Decoder final : public VideoDecoder {
public:
    explicit Decoder(std::string file) : m_file(std::move(file)), m_pictures(m_file, AVMEDIA_TYPE_VIDEO) {
        const AVCodecContext& codec = m_pictures.Codec();
        // At least 1, so small pictures are not enlarged. One whose longer side is twice
        // `MAX_SIDE` is halved both ways, which keeps its shape.
        const double shrink = std::max(1.0, std::max(codec.width, codec.height) / double{MAX_SIDE});
        m_facts.width = static_cast<int>(codec.width / shrink);
        m_facts.height = static_cast<int>(codec.height / shrink);
        m_facts.frameRate = m_pictures.FrameRate();
        // Not every container states its frames. Without a count, 10 seconds at 29.97 frames a
        // second become 300, rounded from 299.7.
        m_facts.frameCount = m_pictures.StatedFrames() > 0 ? m_pictures.StatedFrames()
                                                           : std::llround(m_pictures.Seconds() * m_facts.frameRate);
        if (!m_facts.ArePlausible())
            throw std::runtime_error("the video has no usable size or rate");
    }

    Facts Describe() const override { return m_facts; }

    // No sound track gives an empty result. An error in resampling also drops what was converted
    // before it, while damage that ends the track early keeps it.
    std::vector<std::int16_t> ReadSound() override {
        try {
            return Resample(Track(m_file, AVMEDIA_TYPE_AUDIO));
        } catch (const std::runtime_error&) {
            return {};
        }
    }

    bool ReadFrame(std::vector<std::uint8_t>& pixels) override {
        const AVFrame* frame = m_pictures.Next();
        if (!frame)
            return false;
        // Gives the same scaler back while the frames keep their size and format, or frees it and
        // makes another when they change. The call takes the old one over, hence the release.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height,
                                            static_cast<AVPixelFormat>(frame->format), m_facts.width, m_facts.height,
                                            AV_PIX_FMT_RGB0, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // Scaled straight into the caller's buffer: a frame of its own each time would leave the decoding thread's
        // heap holding several.
        const int rowBytes = m_facts.width * 4;
        pixels.resize(static_cast<std::size_t>(rowBytes) * m_facts.height);
        std::uint8_t* const planes[4] = {pixels.data()};
        const int strides[4] = {rowBytes};
        return m_scaler && sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) ==
                               m_facts.height;
    }

private:
    static std::vector<std::int16_t> Resample(Track track) {
        const Owned<SwrContext, swr_free> resampler(swr_alloc());
        std::vector<std::int16_t> samples;
        // The limit is checked before each frame, so the last one may carry the result past
        // `MAX_SAMPLES`.
        for (AVFrame* frame = nullptr; samples.size() < MAX_SAMPLES && (frame = track.Next());) {
            const Owned<AVFrame, av_frame_free> stereo(av_frame_alloc());
            av_channel_layout_default(&stereo->ch_layout, 2);
            stereo->format = AV_SAMPLE_FMT_S16;
            stereo->sample_rate = SAMPLE_RATE;
            Check(swr_convert_frame(resampler.get(), stereo.get(), frame), "resample the sound");
            const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
            // `nb_samples` counts per channel: 1024 of them are 2048 numbers, left and right in
            // turn.
            samples.insert(samples.end(), first, first + std::ptrdiff_t{stereo->nb_samples} * 2);
        }
        return samples;
    }

    std::string m_file;
    Track m_pictures;
    Facts m_facts;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_scaler{nullptr, &sws_freeContext};
};

} // namespace

std::unique_ptr<VideoDecoder> OpenVideoDecoder(const std::string& file) {
    av_log_set_level(AV_LOG_QUIET);
    try {
        return std::make_unique<Decoder>(file);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}
