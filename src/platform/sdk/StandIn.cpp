/*
 * Serves the imitated services in two ways: it keeps a journal of their calls, in memory and in a
 * file, and it delivers their answers later. The journal may be written from several threads and
 * has a lock; the queue of answers has none, so AnswerLater and Poll belong on the main thread.
 */
#include "platform/sdk/StandIn.h"

#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/DataDirectory.h"

#include <algorithm>
#include <deque>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace {

constexpr size_t MAX_CALLS_KEPT = 1000;
constexpr off_t MAX_FILE_BYTES = 1 << 20;

struct PendingAnswer {
    double due;
    std::function<void()> answer;
};

/// Workers report to the crash reporter, so the journal is locked. The answers belong to the main thread.
std::mutex s_journalLock;
// The transparent comparison lets Calls search by string_view without building a string.
std::map<std::string, std::deque<std::string>, std::less<>> s_journal;
std::vector<PendingAnswer> s_answers;

/// The file holds this run only, and starts afresh when it has grown large.
void AppendToFile(const std::string& line) {
    if (!DataDirectory::IsOpen())
        return;
    // Opened and emptied on the first call that finds the data directory open; earlier lines are
    // in the memory journal only.
    static const int s_file = open((DataDirectory::Temporary() / "stand-ins.log").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    // In append mode the offset after a write is the file's end, so it gives the size. Once that
    // reaches 1,048,576 bytes, the next line empties the file and becomes its first.
    if (lseek(s_file, 0, SEEK_CUR) < MAX_FILE_BYTES || ftruncate(s_file, 0) == 0)
        dprintf(s_file, "%s\n", line.c_str());
}

} // namespace

void StandIn::RecordLine(std::string_view service, std::string line) {
    const std::lock_guard lock(s_journalLock);
    AppendToFile(fmt::format("{}: {}", service, line));
    auto& calls = s_journal[std::string(service)];
    calls.push_back(std::move(line));
    // Kept per service: the 1001st call pushes out the oldest.
    if (calls.size() > MAX_CALLS_KEPT)
        calls.pop_front();
}

std::vector<std::string> StandIn::Calls(std::string_view service) {
    const std::lock_guard lock(s_journalLock);
    const auto found = s_journal.find(service);
    if (found == s_journal.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

void StandIn::AnswerLater(std::function<void()> answer, float realSeconds) {
    s_answers.push_back({Time::RealNow() + realSeconds, std::move(answer)});
}

void StandIn::Poll() {
    // Moves the due answers to the back; being stable, it keeps them in the order they were
    // queued.
    const auto firstDue = std::stable_partition(
        s_answers.begin(), s_answers.end(), [](const PendingAnswer& pending) { return pending.due > Time::RealNow(); });
    // Taken out of the queue before any runs, because an answer may call AnswerLater, which adds
    // to s_answers. Such a new answer waits for the next Poll, even with no delay.
    const std::vector<PendingAnswer> due(std::make_move_iterator(firstDue), std::make_move_iterator(s_answers.end()));
    s_answers.erase(firstDue, s_answers.end());
    for (const PendingAnswer& pending : due)
        Log::Catch("An outside service's answer", pending.answer);
}
