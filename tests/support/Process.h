#pragma once

#include "support/ScratchFolder.h"

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// A real program, running beside the test. It is killed if it is still running when this goes.
class Process {
public:
    using Environment = std::map<std::string, std::string>;

    /// Starts the command, whose first word names one of the build's programs or else one on the search path.
    explicit Process(std::vector<std::string> command, const Environment& environment = {});
    ~Process();

    void Signal(int signal);
    bool IsRunning();

    /// Waits for the end and returns the exit code, or 128 plus the signal that ended it. Throws if it never ends.
    int Wait();

    /// What it has written so far to standard output, and to standard error.
    std::string Output() const;
    std::string Errors() const;

private:
    ScratchFolder m_streams;
    pid_t m_id = 0;
    std::optional<int> m_exitCode;
};
