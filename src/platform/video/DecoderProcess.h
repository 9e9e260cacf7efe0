#pragma once

#include "platform/video/VideoDecoder.h"

#include <filesystem>
#include <sys/types.h>

/// Decodes a video in the video program, which lives beside the game's own. The codec libraries, the dozens of
/// libraries that they load and whatever a damaged file does to them stay out of the game's process, and their memory
/// goes with the video. Used from one thread, as any decoder.
class DecoderProcess final : public VideoDecoder {
public:
    /// The video program, beside the game's.
    static constexpr const char* PROGRAM = "crestrider-video";

    /// Starts the program, found by name beside this one, on the file; null when it cannot start.
    static std::unique_ptr<DecoderProcess> Start(const std::filesystem::path& file,
                                                 const std::string& program = PROGRAM);
    /// Waits for the program to read the file. False when it is no video, when the program tells of one bigger than
    /// any it makes, or when the program has gone.
    ///
    /// An answer that breaks the protocol, here or later, ends every exchange with the program as its death would:
    /// this and every later call fail, rather than reading what follows out of step.
    bool Open();
    /// Makes every wait for the program, now or later, give up at once. Safe from any thread.
    void Interrupt();
    /// Ends the program, at once.
    ~DecoderProcess() override;

    DecoderProcess(const DecoderProcess&) = delete;
    DecoderProcess& operator=(const DecoderProcess&) = delete;

    Facts Describe() const override { return m_facts; }
    /// Empty also when the program has gone or broken the protocol.
    std::vector<std::int16_t> ReadSound() override;
    /// False also when the program has gone or broken the protocol.
    bool ReadFrame(std::vector<std::uint8_t>& pixels) override;

private:
    DecoderProcess(pid_t process, int socket) : m_process(process), m_socket(socket) {}

    bool Ask(char request);
    /// Passes on whether an exchange kept to the protocol, and interrupts every later one once it did not.
    bool Kept(bool kept);
    std::size_t FrameBytes() const;

    pid_t m_process;
    int m_socket;
    Facts m_facts;
};
