#include "platform/video/VideoPlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "platform/video/DecoderProcess.h"
#include "platform/video/VideoClip.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace {

/// Each frame held is a megabyte or more, and the video program is many times faster than the video.
constexpr std::size_t FRAMES_AHEAD = 1;

} // namespace

/// What the decoding thread shares with the player. Everything but the thread and `letGo` is guarded by the lock.
struct VideoPlayer::Stream {
    void Decode(const std::filesystem::path& file, bool withSound) {
        Log::Catch("decoding a video", [&] {
            if (DecoderProcess* process = Keep(DecoderProcess::Start(file)); process && process->Open())
                Feed(*process, withSound);
        });
        EndProgram();
        const std::lock_guard guard(lock);
        ended = true;
    }

    /// Keeps the program where a cancel can interrupt whatever it does; null when the cancel came first.
    DecoderProcess* Keep(std::unique_ptr<DecoderProcess> process) {
        const std::lock_guard guard(lock);
        program = std::move(process);
        return cancelled ? nullptr : program.get();
    }

    /// Outside the lock, since it waits for the program to end.
    void EndProgram() {
        std::unique_lock guard(lock);
        const std::unique_ptr<DecoderProcess> finished = std::move(program);
        guard.unlock();
    }

    void Feed(VideoDecoder& decoder, bool withSound) {
        std::vector<std::int16_t> samples = withSound ? decoder.ReadSound() : std::vector<std::int16_t>();
        std::unique_lock guard(lock);
        facts = decoder.Describe();
        sound = std::make_shared<AudioClip>(AudioClip{std::move(samples), 2, VideoDecoder::SAMPLE_RATE});
        while (!cancelled) {
            std::vector<std::uint8_t> frame;
            if (!spare.empty()) {
                frame = std::move(spare.back());
                spare.pop_back();
            }
            guard.unlock();
            const bool read = decoder.ReadFrame(frame);
            guard.lock();
            if (!read)
                return;
            frames.push_back(std::move(frame));
            roomOrCancel.wait(guard, [this] { return cancelled || frames.size() < FRAMES_AHEAD; });
        }
    }

    void Cancel() {
        const std::lock_guard guard(lock);
        cancelled = true;
        if (program)
            program->Interrupt();
        roomOrCancel.notify_one();
    }

    void Join() {
        Cancel();
        if (thread.joinable())
            thread.join();
    }

    bool IsFinishedWith() {
        const std::lock_guard guard(lock);
        return letGo && ended;
    }

    ~Stream() { Join(); }

    std::thread thread;
    std::mutex lock;
    std::condition_variable roomOrCancel;
    VideoDecoder::Facts facts;
    std::shared_ptr<AudioClip> sound;
    std::deque<std::vector<std::uint8_t>> frames;
    /// Frames shown, whose memory the decoder fills again.
    std::vector<std::vector<std::uint8_t>> spare;
    /// Used by the thread alone, but for `Interrupt`.
    std::unique_ptr<DecoderProcess> program;
    bool ended = false;
    bool cancelled = false;
    /// Set by the player, on the main thread, once it holds the stream no more.
    bool letGo = false;
};

// Streams belong to this list until their player has let go and their thread has ended, so that dropping a video
// never makes a frame wait for a slow file.
std::list<VideoPlayer::Stream>& VideoPlayer::Streams() {
    static std::list<Stream> s_streams;
    return s_streams;
}

void VideoPlayer::WaitForAll() {
    for (Stream& stream : Streams())
        stream.Join();
}

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::m_clip).Add("withSound", &VideoPlayer::m_withSound);
}

void VideoPlayer::OnCreate() {
    if (m_clip)
        Prepare(m_clip->file, m_withSound);
}

void VideoPlayer::Prepare(const std::filesystem::path& file, bool withSound) {
    Stop();
    m_failed = false;
    Streams().remove_if(std::mem_fn(&Stream::IsFinishedWith));
    m_stream = &Streams().emplace_back();
    m_stream->thread = std::thread(&Stream::Decode, m_stream, file, withSound);
}

void VideoPlayer::Play() {
    m_playing = true;
    if (m_speaker)
        m_speaker->SetPaused(false);
}

void VideoPlayer::Pause() {
    m_playing = false;
    if (m_speaker)
        m_speaker->SetPaused(true);
}

void VideoPlayer::Stop() {
    if (Stream* stream = std::exchange(m_stream, nullptr)) {
        stream->letGo = true;
        stream->Cancel();
    }
    if (m_speaker)
        m_speaker->DestroyNow();
    m_picture = nullptr;
    m_playing = false;
    m_frame = m_frameCount = 0;
    m_seconds = 0;
}

void VideoPlayer::SetMuted(bool muted) {
    m_muted = muted;
    if (m_speaker)
        m_speaker->SetVolume(muted ? 0.0f : 1.0f);
}

void VideoPlayer::OnFrame() {
    if (!m_stream)
        return;
    const std::lock_guard guard(m_stream->lock);
    if (!IsPrepared())
        TakeFirstFrame();
    else if (m_playing)
        ShowDueFrame();
    m_stream->roomOrCancel.notify_one();
}

void VideoPlayer::TakeFirstFrame() {
    Stream& stream = *m_stream;
    m_failed = stream.ended && stream.frames.empty();
    if (stream.frames.empty())
        return;
    m_frameCount = stream.facts.frameCount;
    m_picture = std::make_shared<Texture>(stream.facts.width, stream.facts.height);
    Show(stream);
    if (const Handle<SpriteRenderer> screen = GetComponent<SpriteRenderer>())
        screen->SetPicture(m_picture);
    if (!stream.sound->samples.empty()) {
        m_speaker = Object().AddComponent<AudioSource>();
        m_speaker->Play(stream.sound);
        m_speaker->SetPaused(!m_playing);
        SetMuted(m_muted);
    }
}

void VideoPlayer::ShowDueFrame() {
    Stream& stream = *m_stream;
    m_seconds += Time::RealDelta();
    const auto isNextDue = [&] { return static_cast<double>(m_frame + 1) <= m_seconds * stream.facts.frameRate; };
    for (; isNextDue() && !stream.frames.empty(); ++m_frame)
        Show(stream);
    if (isNextDue() && stream.ended)
        m_playing = false;
}

void VideoPlayer::Show(Stream& stream) {
    // The picture takes the frame's memory and gives its own back for the decoder to fill.
    m_picture->SwapPixels(stream.frames.front());
    stream.spare.push_back(std::move(stream.frames.front()));
    stream.frames.pop_front();
}
