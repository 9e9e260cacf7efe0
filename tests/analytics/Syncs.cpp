/*
 * Counts fsync calls from the main thread, and passes every call on to the real function.
 */
#include "Syncs.h"

#include <atomic>
#include <thread>

namespace {

// Taken during static initialisation, which the main thread runs.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();
std::atomic<int> s_mainThreadSyncs = 0;

} // namespace

extern "C" {

int __real_fsync(int descriptor);

int __wrap_fsync(int descriptor) {
    if (std::this_thread::get_id() == MAIN_THREAD)
        ++s_mainThreadSyncs;
    return __real_fsync(descriptor);
}

} // extern "C"

int MainThreadSyncs() {
    return s_mainThreadSyncs;
}
