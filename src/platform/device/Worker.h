#pragma once

#include <functional>

/// One-off threads, started and awaited by the main thread. A task may touch nothing of the scene.
namespace Worker {

/// Runs the task on a thread of its own. An exception that escapes it is logged.
void Start(std::function<void()> task);

/// Blocks until every task has returned. The end of the run calls it, so that no file is left half written.
void WaitForAll();

} // namespace Worker
