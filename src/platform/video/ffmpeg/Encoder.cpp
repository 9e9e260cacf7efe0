/*
 * Writes an MP4 file with FFmpeg from pictures that a recipe paints one by one and, where the
 * recipe has any, from mono sound. Both tracks are set up before the header is written, since the
 * header describes them, and the trailer comes after both have ended. Each track encodes the raw
 * frames it is given and passes the packets on to the one container that the tracks share.
 */
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoEncoder.h"
#include "platform/video/ffmpeg/Av.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace {

using Av::Check;
using Av::Owned;
using Frame = Owned<AVFrame, av_frame_free>;

/// One stream of the file being written.
class Track {
public:
    Track(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& setUp)
        : m_file(file), m_codec(avcodec_alloc_context3(avcodec_find_encoder(id))),
          m_stream(avformat_new_stream(&file, nullptr)) {
        // The settings must be in place before the encoder opens, and the stream's description is
        // copied afterwards, because opening fills in part of it.
        setUp(*m_codec);
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m_codec.get(), m_codec->codec, nullptr), "open the encoder");
        Check(avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()), "describe the track");
    }

    const AVCodecContext& Codec() const { return *m_codec; }

    /// No frame ends the track.
    void Write(const AVFrame* frame) {
        Check(avcodec_send_frame(m_codec.get(), frame), "encode");
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        while (avcodec_receive_packet(m_codec.get(), packet.get()) == 0) {
            // A packet without a duration gets one tick of the encoder's time base, so this has to
            // come before the rescaling.
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            // The stream's time base is read at each packet, since writing the header may change
            // it. Picture 30 at 30 frames a second, in a stream that counts 1/15360 seconds, moves
            // from 30 to 15360.
            av_packet_rescale_ts(packet.get(), m_codec->time_base, m_stream->time_base);
            packet->stream_index = m_stream->index;
            Check(av_interleaved_write_frame(&m_file, packet.get()), "write");
        }
    }

private:
    AVFormatContext& m_file;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    AVStream* m_stream;
};

void WritePictures(Track& track, const VideoRecipe& recipe) {
    const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler(
        sws_getContext(recipe.width, recipe.height, AV_PIX_FMT_RGBA, recipe.width, recipe.height, AV_PIX_FMT_YUV420P,
                       SWS_BICUBIC, nullptr, nullptr, nullptr),
        &sws_freeContext);
    for (int index = 0; index < recipe.frameCount; ++index) {
        // A new frame each time, as the encoder may still hold on to the one before.
        const Frame frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = recipe.width;
        frame->height = recipe.height;
        frame->pts = index;
        Check(av_frame_get_buffer(frame.get(), 0), "make a frame");
        const std::vector<std::uint8_t> pixels = recipe.paint(index);
        const std::uint8_t* planes[4] = {pixels.data()};
        const int strides[4] = {recipe.width * 4};
        sws_scale(scaler.get(), planes, strides, 0, recipe.height, frame->data, frame->linesize);
        track.Write(frame.get());
    }
    // Without this, pictures that the encoder still holds would be missing from the file.
    track.Write(nullptr);
}

void WriteSound(Track& track, const std::vector<float>& sound) {
    const auto length = static_cast<std::size_t>(track.Codec().frame_size);
    // Only whole frames are written. With a frame size of 1024, 2500 samples give frames at 0 and
    // 1024, and the last 452 are left out.
    for (std::size_t at = 0; at + length <= sound.size(); at += length) {
        const Frame frame(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&frame->ch_layout, 1);
        frame->nb_samples = static_cast<int>(length);
        frame->pts = static_cast<std::int64_t>(at);
        Check(av_frame_get_buffer(frame.get(), 0), "make a frame");
        std::copy_n(&sound[at], length, reinterpret_cast<float*>(frame->data[0]));
        track.Write(frame.get());
    }
    track.Write(nullptr);
}

} // namespace

void EncodeVideo(const std::string& file, const VideoRecipe& recipe) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr), "make the container");
    // Declared before the tracks so that it is destroyed after them: they refer to the container
    // and its streams.
    const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> owner(format, &avformat_free_context);

    Track pictures(*format, AV_CODEC_ID_MPEG4, [&recipe](AVCodecContext& codec) {
        codec.width = recipe.width;
        codec.height = recipe.height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, recipe.frameRate};
        codec.qmin = codec.qmax = 3;
        // A key frame at least every two seconds: every 60 pictures at 30 frames a second.
        codec.gop_size = recipe.frameRate * 2;
    });
    std::unique_ptr<Track> sound;
    if (!recipe.sound.empty()) {
        sound = std::make_unique<Track>(*format, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = VideoDecoder::SAMPLE_RATE;
            codec.time_base = {1, VideoDecoder::SAMPLE_RATE};
            av_channel_layout_default(&codec.ch_layout, 1);
        });
    }

    Check(avio_open(&format->pb, ("file:" + file).c_str(), AVIO_FLAG_WRITE), "create the file");
    Check(avformat_write_header(format, nullptr), "write");
    WritePictures(pictures, recipe);
    if (sound)
        WriteSound(*sound, recipe.sound);
    Check(av_write_trailer(format), "write");
    Check(avio_closep(&format->pb), "write");
}
