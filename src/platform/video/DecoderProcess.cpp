/*
 * Runs the video program as a child process and talks to it over a socket pair. Start launches it,
 * Open takes in its facts, and the reading methods then each send a one-byte request and check the
 * answer. Every exchange passes through Kept, which shuts the socket down at the first failure.
 */
#include "platform/video/DecoderProcess.h"

#include "platform/storage/Resources.h"
#include "platform/video/DecoderProtocol.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DecoderProtocol;

namespace {

/// Starts the video program on the file, with `socket` as its standard input and output and no other file of ours; -1
/// when it cannot start.
pid_t Spawn(const std::string& name, const std::filesystem::path& file, int socket) {
    const std::string program = Resources::ProgramDirectory() / name;
    std::string path = file;
    char* arguments[] = {const_cast<char*>(program.c_str()), path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made here stay open in the program, while the original ends are close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, socket, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : -1;
}

} // namespace

std::unique_ptr<DecoderProcess> DecoderProcess::Start(const std::filesystem::path& file, const std::string& program) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    const pid_t process = Spawn(program, file, ends[1]);
    // While this copy stayed open, a read would not see the end of the stream when the program
    // dies, and would wait forever.
    close(ends[1]);
    if (process < 0) {
        close(ends[0]);
        return nullptr;
    }
    return std::unique_ptr<DecoderProcess>(new DecoderProcess(process, ends[0]));
}

bool DecoderProcess::Open() {
    char mark = NO;
    return Kept(Read(m_socket, &mark, 1) && mark == YES && Read(m_socket, &m_facts, sizeof m_facts) &&
                m_facts.ArePlausible());
}

// Shutting down wakes a read that is blocked in another thread, yet keeps the descriptor's number
// taken until the destructor closes it.
void DecoderProcess::Interrupt() {
    shutdown(m_socket, SHUT_RDWR);
}

DecoderProcess::~DecoderProcess() {
    // Killing comes first so that the wait is short; the wait then reaps the process, and is
    // repeated when a signal cuts it off.
    kill(m_process, SIGKILL);
    close(m_socket);
    while (waitpid(m_process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::vector<std::int16_t> DecoderProcess::ReadSound() {
    std::uint64_t count = 0;
    if (!Kept(Ask(SOUND) && Read(m_socket, &count, sizeof count) && count <= MAX_SAMPLES))
        return {};
    std::vector<std::int16_t> samples(count);
    if (!Kept(Read(m_socket, samples.data(), count * sizeof(std::int16_t))))
        return {};
    return samples;
}

bool DecoderProcess::ReadFrame(std::vector<std::uint8_t>& pixels) {
    char mark = NO;
    // A NO keeps to the protocol, so it ends the frames without interrupting the socket, and
    // leaves the pixels untouched.
    if (!Kept(Ask(FRAME) && Read(m_socket, &mark, 1) && (mark == YES || mark == NO)) || mark == NO)
        return false;
    std::uint64_t size = 0;
    pixels.resize(FrameBytes());
    return Kept(Read(m_socket, &size, sizeof size) && size == pixels.size() &&
                Read(m_socket, pixels.data(), pixels.size()));
}

bool DecoderProcess::Ask(char request) {
    return Write(m_socket, &request, 1);
}

bool DecoderProcess::Kept(bool kept) {
    if (!kept)
        Interrupt();
    return kept;
}

// Relies on the sides that Open has checked: at most 1280 by 1280, which makes 6,553,600 bytes.
std::size_t DecoderProcess::FrameBytes() const {
    return static_cast<std::size_t>(m_facts.width) * m_facts.height * 4;
}
