/*
 * Starts a program with posix_spawnp, sends its two output streams to files in a scratch folder,
 * and follows it by its process id. IsRunning collects the exit and keeps it in m_exitCode;
 * Signal, Wait and the destructor ask it first.
 */
#include "support/Process.h"

#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/WaitFor.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers lead into the given strings, which must outlive them unchanged. The null marks the
// end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Changes replace inherited variables of the same name: with DISPLAY given as ":3", an inherited
// "DISPLAY=:0" is left out.
std::vector<std::string> Variables(const Process::Environment& changes) {
    std::vector<std::string> variables;
    for (const auto& [name, value] : changes)
        variables.push_back(name + "=" + value);
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (!changes.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    return variables;
}

} // namespace

Process::Process(std::vector<std::string> command, const Environment& environment) {
    if (const auto ours = Resources::ProgramDirectory() / command.at(0); Files::Exists(ours))
        command[0] = ours;
    std::vector<std::string> variables = Variables(environment);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // Files, unlike pipes, do not fill up and block a program that nobody reads from, and they can
    // be read while it runs.
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (m_streams / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (m_streams / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&m_id, command[0].c_str(), &streams, nullptr, Pointers(command).data(),
                                   Pointers(variables).data());
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::runtime_error("Cannot start " + command[0]);
}

Process::~Process() {
    if (IsRunning()) {
        kill(m_id, SIGKILL);
        // Waits for the killed program to be gone, so that it no longer writes when m_streams is
        // deleted after this body.
        waitpid(m_id, nullptr, 0);
    }
}

void Process::Signal(int signal) {
    // Once the exit is collected, the id may belong to another process.
    if (IsRunning())
        kill(m_id, signal);
}

bool Process::IsRunning() {
    int status = 0;
    // An exit can be collected only once, hence the stored code. Death by SIGKILL, signal 9, gives
    // 137.
    if (!m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !m_exitCode;
}

int Process::Wait() {
    if (!WaitFor([this] { return !IsRunning(); }))
        throw std::runtime_error("The program does not end. It said: " + Errors());
    return *m_exitCode;
}

std::string Process::Output() const {
    return Files::Read(m_streams / "out").value_or("");
}

std::string Process::Errors() const {
    return Files::Read(m_streams / "err").value_or("");
}
