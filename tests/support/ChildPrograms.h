#pragma once

#include <string_view>
#include <sys/types.h>
#include <vector>

/// The children of this process that run the named program, those that have ended but are not yet reaped among them.
/// A child that this process has started but that has not yet become the program is left out.
std::vector<pid_t> ChildrenRunning(std::string_view program);

/// Whether the child has ended, reaped or not.
bool HasEnded(pid_t child);
