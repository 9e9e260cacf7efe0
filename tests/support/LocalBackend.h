#pragma once

#include "platform/storage/Json.h"
#include "support/Process.h"

#include <filesystem>

/// The real `crestrider-backend`, run in a directory of its own for the length of a test. It is steered and observed
/// through that directory alone, so everything but `Start` and `Stop` also works from a forked child.
/// Paths are those below the base address, such as "games-settings"; an empty one matches every request.
class LocalBackend {
public:
    /// Starts the service and waits until it listens.
    LocalBackend();

    /// After a stop it starts again with the same address, certificate and players.
    void Start();
    void Stop();

    /// The configuration that points the game at this service.
    std::filesystem::path ConfigFile() const { return m_folder / "config.json"; }
    /// The live base address, with its closing slash.
    std::string Url() const;

    /// Merges a JSON text over an asset from now on; a null removes a key.
    void Override(const std::string& asset, const std::string& mergePatch) const;

    /// Answers the next request for the path, or all of them, with this status and body. Faults queue up in order.
    void Answer(const std::string& path, int status, const std::string& body = "", bool repeat = false);
    /// Answers the next request for the path with the body repeated up to `length` bytes, sent as it is read.
    void AnswerLong(const std::string& path, const std::string& body, size_t length, bool repeat = false);
    /// Closes the connection of the next request for the path, or of all, without answering.
    void Drop(const std::string& path, bool repeat = false);
    /// The same, but only after the request has been carried out.
    void LoseAnswer(const std::string& path, bool repeat = false);
    /// Holds every request for the path until `ClearFaults`.
    void Stall(const std::string& path);
    void ClearFaults() const;

    /// The requests answered so far, each a table of "method", "path", "status", "query" and "body".
    /// Those to the test environment have "uat/" before their path.
    JsonList Requests(const std::string& path = "") const;
    /// The named events and the batched records taken so far, in order.
    JsonList AnalyticsEvents() const { return ReadLog("analytics_events.jsonl"); }
    JsonList AnalyticsRecords() const { return ReadLog("analytics_records.jsonl"); }

private:
    void AddFault(const JsonTable& fault);
    JsonList ReadLog(const std::string& name) const;

    ScratchFolder m_folder;
    std::optional<Process> m_process;
};
