#pragma once

#include <chrono>
#include <thread>

/// Tries the condition until it holds, and says whether it did. The limit is only there to end a failing test.
template <typename Condition>
[[nodiscard]] bool WaitFor(Condition condition) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + seconds(90);
    while (!condition()) {
        if (steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}
