#pragma once

#include "platform/scene/Component.h"

#include <filesystem>
#include <list>

class AudioSource;
class Texture;
struct VideoClip;

/// Plays one local video file into a texture, on real time. The video program decodes it, and reads nothing but that
/// file, while a thread of the player's own takes the frames. The sound passes by the mixer, so muting the game does
/// not mute it. An authored `clip` is prepared at creation, and a `SpriteRenderer` on the same object shows its
/// picture.
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    /// Starts opening the file, in place of any other. Some frames later it is prepared, or has failed.
    void Prepare(const std::filesystem::path& file, bool withSound);
    bool IsPrepared() const { return m_picture != nullptr; }
    bool HasFailed() const { return m_failed; }

    /// Asked before the video is prepared, it starts once it is.
    void Play();
    void Pause();
    /// Closes the file.
    void Stop();
    /// False until it is prepared, and again after the last frame, which stays in the picture.
    bool IsPlaying() const { return m_playing && IsPrepared(); }
    void SetMuted(bool muted);

    /// Stops every video's decoding and waits for its thread, so that none outlives the quit. A player goes on
    /// showing what it has, and decodes no more.
    static void WaitForAll();

    /// Holds the first frame once it is prepared.
    const std::shared_ptr<Texture>& Picture() const { return m_picture; }
    /// The frame in the picture, counted from 0.
    std::int64_t Frame() const { return m_frame; }
    std::int64_t FrameCount() const { return m_frameCount; }

private:
    struct Stream;

    static std::list<Stream>& Streams();
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Stop(); }
    void TakeFirstFrame();
    void ShowDueFrame();
    void Show(Stream& stream);

    std::shared_ptr<const VideoClip> m_clip;
    bool m_withSound = false;
    Stream* m_stream = nullptr;
    std::shared_ptr<Texture> m_picture;
    Handle<AudioSource> m_speaker;
    std::int64_t m_frame = 0;
    std::int64_t m_frameCount = 0;
    double m_seconds = 0;
    bool m_playing = false;
    bool m_failed = false;
    bool m_muted = false;
};
