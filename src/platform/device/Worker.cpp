#include "platform/device/Worker.h"

#include "platform/device/Log.h"

#include <future>
#include <vector>

namespace {

/// Each future joins its thread when it is dropped.
std::vector<std::future<void>> s_tasks;

} // namespace

void Worker::Start(std::function<void()> task) {
    std::erase_if(s_tasks, [](const std::future<void>& started) {
        return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    s_tasks.push_back(
        std::async(std::launch::async, [task = std::move(task)] { Log::Catch("A worker thread", task); }));
}

void Worker::WaitForAll() {
    s_tasks.clear();
}
