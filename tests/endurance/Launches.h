#pragma once

#include <csignal>
#include <functional>
#include <new>
#include <sys/mman.h>

/// Runs the function in a copy of this process, as one launch of the game. Returns its exit code: 1 when an
/// expectation failed or a callback threw, and 128 plus the signal when one ended it. One that spins is ended.
/// The caller must have no other thread: a lock that one held would stay taken in the copy.
int InChild(const std::function<void()>& launch);

constexpr int KILLED = 128 + SIGKILL;

/// A new value in memory that this process shares with the copies made of it from now on.
template <class T>
T& MakeShared() {
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{};
}

/// Calls `round` with one seed after another, until the test has failed. The environment's `SEED` is the first
/// (else 1), and its `ROUNDS` says how many (else `usualCount`).
void ForEachSeed(int usualCount, const std::function<void(int seed)>& round);
