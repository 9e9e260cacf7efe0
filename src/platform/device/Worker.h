#pragma once

#include <functional>

/// One-off threads, started and awaited by the main thread. A task may touch nothing of the scene.
namespace Worker {

/// What the end of the run does with a task still under way.
enum class AtQuit {
    FINISH, ///< waits for it, as for one that writes a file, which must not be left half written
    ABANDON ///< leaves it to end with the process, as for one that only works out a result, however long it takes
};

/// Runs the task on a thread of its own. An exception that escapes it is logged.
void Start(std::function<void()> task, AtQuit atQuit = AtQuit::FINISH);

/// Blocks until every task has returned.
void WaitForAll();

/// Blocks until every task to be finished has returned. The end of the run calls it.
void WaitAtQuit();

} // namespace Worker
