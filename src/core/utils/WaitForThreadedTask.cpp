#include "core/utils/WaitForThreadedTask.h"

#include "platform/device/Log.h"
#include "platform/device/Worker.h"

namespace NuCore::Utils {

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, Worker::AtQuit atQuit) {
    Worker::Start(
        [task = std::move(task), isRunning = m_isRunning] {
            Log::Catch("A threaded task", task);
            *isRunning = false;
        },
        atQuit);
}

Wait WaitForThreadedTask::operator co_await() const {
    return Wait::Until([isRunning = m_isRunning] { return !*isRunning; });
}

} // namespace NuCore::Utils
