/*
 * Runs the back-end service as a child process and steers it through files in a scratch folder.
 * Overrides and faults are written there for the service to pick up, and its configuration and
 * request logs are read back from there. Only starting and stopping touch the process itself.
 */
#include "support/LocalBackend.h"

#include "platform/storage/Resources.h"
#include "support/WaitFor.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <fstream>

namespace {

/// Writes beside the file and renames, so that the service never reads half of it.
void Publish(const std::filesystem::path& file, const std::string& text) {
    create_directories(file.parent_path());
    // The draft lies one folder above the target's own, so it does not turn up among the faults.
    // The stream is a temporary, closed at the end of its statement and so complete before the
    // rename.
    const auto draft = file.parent_path().parent_path() / "draft";
    std::ofstream(draft) << text;
    rename(draft, file);
}

} // namespace

LocalBackend::LocalBackend() {
    Start();
}

void LocalBackend::Start() {
    const std::string program = Resources::ProgramDirectory() / "crestrider-backend";
    // The appearance of this file is the sign that the service is up, so one left from an earlier
    // start would end the wait too soon.
    remove(ConfigFile());
    // A test that crashes must not leave the service behind.
    m_process.emplace(std::vector<std::string>{"setpriv", "--pdeathsig", "KILL", program, "--dir", m_folder.Path()});
    // The wait also ends when the process dies, hence the second look at whether it is running.
    if (!WaitFor([this] { return exists(ConfigFile()) || !m_process->IsRunning(); }) || !m_process->IsRunning())
        throw std::runtime_error("The back end did not start. It said: " + m_process->Errors());
}

void LocalBackend::Stop() {
    m_process->Signal(SIGTERM);
    // A service that had already crashed is noticed here as well, by its exit status.
    if (m_process->Wait() != 0)
        throw std::runtime_error("The back end failed. It said: " + m_process->Errors());
}

std::string LocalBackend::Url() const {
    std::ifstream file(ConfigFile());
    return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}))["liveUrl"].AsString();
}

void LocalBackend::Override(const std::string& asset, const std::string& mergePatch) const {
    Publish(m_folder / "overrides" / (asset + ".json"), mergePatch);
}

void LocalBackend::Answer(const std::string& path, int status, const std::string& body, bool repeat) {
    AddFault({{"path", path}, {"kind", "answer"}, {"status", status}, {"body", body}, {"repeat", repeat}});
}

void LocalBackend::AnswerLong(const std::string& path, const std::string& body, size_t length, bool repeat) {
    AddFault({{"path", path},
              {"kind", "answer"},
              {"body", body},
              {"length", static_cast<int64_t>(length)},
              {"repeat", repeat}});
}

void LocalBackend::Drop(const std::string& path, bool repeat) {
    AddFault({{"path", path}, {"kind", "drop"}, {"repeat", repeat}});
}

void LocalBackend::LoseAnswer(const std::string& path, bool repeat) {
    AddFault({{"path", path}, {"kind", "lose"}, {"repeat", repeat}});
}

void LocalBackend::Stall(const std::string& path) {
    AddFault({{"path", path}, {"kind", "stall"}});
}

void LocalBackend::ClearFaults() const {
    // Removes the folder too; Publish creates it again for the next fault.
    remove_all(m_folder / "faults");
}

void LocalBackend::AddFault(const JsonTable& fault) {
    // Named by the time, since faults apply in name order and may come from several processes.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // Padding to 20 digits makes name order the same as number order; without it, 10 would sort
    // before 9.
    Publish(m_folder / "faults" / fmt::format("{:020}.json", now), Json(fault).Dump());
}

JsonList LocalBackend::Requests(const std::string& path) const {
    JsonList requests = ReadLog("requests.jsonl");
    // The path must match in full, so "probe" does not count requests to "uat/probe".
    std::erase_if(requests, [&](const Json& request) { return !path.empty() && request["path"].AsString() != path; });
    return requests;
}

JsonList LocalBackend::ReadLog(const std::string& name) const {
    JsonList entries;
    // A log that does not exist yet gives an empty list.
    std::ifstream log(m_folder / name);
    // A last line without its end is still being written.
    for (std::string line; std::getline(log, line) && !log.eof();) {
        entries.push_back(Json::Parse(line));
    }
    return entries;
}
