#pragma once

#include <chrono>
#include <thread>

/// Tries the condition until it holds, and says whether it did. The limit is only there to end a failing test.
template <typename Condition>
[[nodiscard]] bool WaitFor(Condition condition, std::chrono::seconds limit = std::chrono::seconds(90)) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + limit;
    while (!condition()) {
        if (steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}
