#pragma once

#include "platform/device/Worker.h"
#include "platform/scene/Routine.h"

#include <atomic>
#include <functional>
#include <memory>

namespace NuCore::Utils {

/// Runs a task on a worker thread while a routine waits: `co_await WaitForThreadedTask(task)`.
/// The routine may be stopped first, so the task must own what it touches. A task that throws ends the wait too.
class WaitForThreadedTask {
public:
    explicit WaitForThreadedTask(std::function<void()> task, Worker::AtQuit atQuit = Worker::AtQuit::FINISH);

    bool KeepWaiting() const { return *m_isRunning; }

    Wait operator co_await() const;

private:
    std::shared_ptr<std::atomic<bool>> m_isRunning = std::make_shared<std::atomic<bool>>(true);
};

} // namespace NuCore::Utils
