#pragma once

#include "platform/scene/Component.h"

#include <filesystem>

class AudioSource;
class Texture;

/// Plays one local video file into a texture, on real time. Decoding happens on a thread of its own, and reads
/// nothing but that file. The sound passes by the mixer, so muting the game does not mute it.
class VideoPlayer : public Component {
public:
    /// Starts opening the file, in place of any other. Some frames later it is prepared, or has failed.
    void Prepare(const std::filesystem::path& file, bool withSound);
    bool IsPrepared() const { return m_picture != nullptr; }
    bool HasFailed() const { return m_failed; }

    /// Does nothing until it is prepared.
    void Play();
    void Pause();
    /// Closes the file.
    void Stop();
    /// False again after the last frame, which stays in the picture.
    bool IsPlaying() const { return m_playing; }
    void SetMuted(bool muted);

    /// Holds the first frame once it is prepared.
    const std::shared_ptr<Texture>& Picture() const { return m_picture; }
    /// The frame in the picture, counted from 0.
    std::int64_t Frame() const { return m_frame; }
    std::int64_t FrameCount() const { return m_frameCount; }

private:
    struct Stream;

    void OnFrame() override;
    void OnDestroy() override { Stop(); }
    void TakeFirstFrame();
    void ShowDueFrame();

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
