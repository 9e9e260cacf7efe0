#include "platform/device/Worker.h"

#include "platform/device/Log.h"

#include <future>
#include <thread>
#include <vector>

namespace {

struct Task {
    std::future<void> done;
    Worker::AtQuit atQuit;
};

/// A thread of its own for each, detached, so that one to abandon holds up nothing when its future is dropped.
std::vector<Task> s_tasks;

} // namespace

void Worker::Start(std::function<void()> task, AtQuit atQuit) {
    std::erase_if(s_tasks, [](const Task& started) {
        return started.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::promise<void> finished;
    s_tasks.push_back({finished.get_future(), atQuit});
    std::thread([task = std::move(task), finished = std::move(finished)]() mutable {
        Log::Catch("A worker thread", task);
        task = nullptr; // what it holds goes before its end is told
        finished.set_value();
    }).detach();
}

void Worker::WaitForAll() {
    for (const Task& task : s_tasks)
        task.done.wait();
    s_tasks.clear();
}

void Worker::WaitAtQuit() {
    for (const Task& task : s_tasks)
        if (task.atQuit == AtQuit::FINISH)
            task.done.wait();
    s_tasks.clear();
}
