#include "support/ChildPrograms.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>

namespace {

/// The process's state and name, from its `stat`: "Z" once it has ended and is not yet reaped, empty once reaped.
std::pair<std::string, std::string> StateAndName(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    const std::size_t open = line.find('(');
    const std::size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 >= line.size())
        return {};
    return {line.substr(close + 2, 1), line.substr(open + 1, close - open - 1)};
}

} // namespace

std::vector<pid_t> ChildrenRunning(std::string_view program) {
    // The kernel keeps the first 15 bytes of a program's name.
    const std::string_view name = program.substr(0, 15);
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;)
            if (StateAndName(child).second == name)
                children.push_back(child);
    }
    return children;
}

bool HasEnded(pid_t child) {
    const std::string state = StateAndName(child).first;
    return state.empty() || state == "Z";
}
