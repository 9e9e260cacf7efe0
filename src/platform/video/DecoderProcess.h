#pragma once

#include "platform/video/VideoDecoder.h"

#include <filesystem>
#include <sys/types.h>

/// Decodes a video in the video program, which lives beside the game's own. The codec libraries, the dozens of
/// libraries that they load and whatever a damaged file does to them stay out of the game's process, and their memory
/// goes with the video. Used from one thread, as any decoder.
class DecoderProcess final : public VideoDecoder {
public:
    /// Starts the program on the file; null when it cannot start.
    static std::unique_ptr<DecoderProcess> Start(const std::filesystem::path& file);
    /// Waits for the program to read the file. False when it is no video, when the program tells of one bigger than
    /// any it makes, or when the program has gone.
    bool Open();
    /// Makes every wait for the program, now or later, give up at once. Safe from any thread.
    void Interrupt();
    /// Ends the program, at once.
    ~DecoderProcess() override;

    DecoderProcess(const DecoderProcess&) = delete;
    DecoderProcess& operator=(const DecoderProcess&) = delete;

    Facts Describe() const override { return m_facts; }
    /// Empty also when the program has gone.
    std::vector<std::int16_t> ReadSound() override;
    /// False also when the program has gone.
    bool ReadFrame(std::vector<std::uint8_t>& pixels) override;

private:
    DecoderProcess(pid_t process, int socket) : m_process(process), m_socket(socket) {}

    bool Ask(char request);

    pid_t m_process;
    int m_socket;
    Facts m_facts;
};
