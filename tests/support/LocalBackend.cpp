#include "support/LocalBackend.h"

#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// Writes beside the file and renames, so that the service never reads half of it.
void Publish(const std::filesystem::path& file, const std::string& text) {
    create_directories(file.parent_path());
    const auto draft = file.parent_path().parent_path() / "draft";
    std::ofstream(draft) << text;
    rename(draft, file);
}

} // namespace

LocalBackend::LocalBackend() {
    Start();
}

LocalBackend::~LocalBackend() {
    Stop();
}

void LocalBackend::Start() {
    const std::string program = Resources::ProgramDirectory() / "crestrider-backend";
    remove(ConfigFile());
    m_process = fork();
    if (m_process == 0) {
        // A test that crashes must not leave the service behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl(program.c_str(), program.c_str(), "--dir", m_directory.c_str(), nullptr);
        _exit(127);
    }
    while (!exists(ConfigFile())) {
        if (m_process < 0 || waitpid(m_process, nullptr, WNOHANG) != 0) {
            m_process = 0;
            throw std::runtime_error(program + " did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void LocalBackend::Stop() {
    if (m_process > 0) {
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
        m_process = 0;
    }
}

std::string LocalBackend::Url() const {
    std::ifstream file(ConfigFile());
    return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}))["liveUrl"].AsString();
}

void LocalBackend::Override(const std::string& asset, const std::string& mergePatch) const {
    Publish(m_directory / "overrides" / (asset + ".json"), mergePatch);
}

void LocalBackend::Answer(const std::string& path, int status, const std::string& body, bool repeat) {
    AddFault({{"path", path}, {"kind", "answer"}, {"status", status}, {"body", body}, {"repeat", repeat}});
}

void LocalBackend::Drop(const std::string& path, bool repeat) {
    AddFault({{"path", path}, {"kind", "drop"}, {"repeat", repeat}});
}

void LocalBackend::Stall(const std::string& path) {
    AddFault({{"path", path}, {"kind", "stall"}});
}

void LocalBackend::ClearFaults() const {
    remove_all(m_directory / "faults");
}

void LocalBackend::AddFault(const JsonTable& fault) {
    // Named by the time, since faults apply in name order and may come from several processes.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    Publish(m_directory / "faults" / fmt::format("{:020}.json", now), Json(fault).Dump());
}

JsonList LocalBackend::Requests(const std::string& path) const {
    JsonList requests = ReadLog("requests.jsonl");
    std::erase_if(requests, [&](const Json& request) { return !path.empty() && request["path"].AsString() != path; });
    return requests;
}

JsonList LocalBackend::ReadLog(const std::string& name) const {
    JsonList entries;
    std::ifstream log(m_directory / name);
    // A last line without its end is still being written.
    for (std::string line; std::getline(log, line) && !log.eof();) {
        entries.push_back(Json::Parse(line));
    }
    return entries;
}
