/*
 * Records runs as evenly timed frames, saves them as numbered files and loads a level's files into
 * a pool for playback. StartRecording comes first, then Record on each update, with events and
 * metadata gathering in m_pending until WriteFrame moves them into m_recording. FinishRecording
 * stamps the duration and saves. Loading goes through Resources and saving through Files, so a
 * saved file must be indexed before it counts as a run.
 */
#include "gameplay/ghost/GhostManager.h"

#include "core/utils/ListExtensions.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

namespace NuGameplay {

void GhostManager::Describe(Fields<GhostManager>& fields) {
    fields.Add("frameRate", &GhostManager::m_frameRate)
        .Add("useRubberBandingOnPlay", &GhostManager::m_useRubberBandingOnPlay);
}

// Level "3" and run 0 give Track_l3_g0. Resource lookups use the name without its extension, which
// is added only when the file is written.
std::string GhostManager::GhostFileName(const std::string& id, int n) {
    return fmt::format("{}_l{}_g{}", RECORDING_FILE_NAME, id, n);
}

bool GhostManager::GhostFileExists(const std::string& id, int n) {
    return Resources::Exists(STORE_PATH + GhostFileName(id, n));
}

int GhostManager::FileCount(const std::string& id) {
    // The count is also the first free number: with runs 0, 1 and 3 it is 2, and the next run
    // saved becomes number 2.
    int count = 0;
    while (GhostFileExists(id, count))
        ++count;
    return count;
}

std::shared_ptr<GhostData> GhostManager::LoadGhostData(const std::string& fileName) {
    const std::optional<std::string> text = Resources::Read(STORE_PATH + fileName);
    if (!text) {
        Log::Error("{}\n Cannot open file.", fileName);
        return nullptr;
    }
    try {
        auto run = std::make_shared<GhostData>(GhostData::Parse(*text));
        // WriteFrame and the frame times divide by the rate, so a run with 0 or less is turned
        // away here.
        if (run->frameRate > 0)
            return run;
        Log::Error("{}: the frame rate is not above 0", fileName);
    } catch (const JsonError& error) {
        Log::Error("{}: {}", fileName, error.what());
    }
    return nullptr;
}

int GhostManager::BuildFileNamesForLevel(const std::string& levelID, CompareType compareType) {
    auto& pool = m_loadedGhostFiles;
    pool.clear();
    // A run that fails to load is skipped and the search goes on, so an index in the pool need not
    // match the number in the file name.
    for (int n = 0; GhostFileExists(levelID, n); ++n)
        if (auto run = RetrieveGhostData(GhostFileName(levelID, n)))
            pool.push_back(std::move(run));

    // The stable sorts leave equal runs in the order of their numbers.
    if (compareType == CompareType::TIME)
        std::stable_sort(pool.begin(), pool.end(),
                         [](auto& a, auto& b) { return a->recordingTime < b->recordingTime; });
    else if (compareType == CompareType::FRAMES)
        std::stable_sort(pool.begin(), pool.end(),
                         [](auto& a, auto& b) { return a->frames.size() > b->frames.size(); });
    else if (compareType == CompareType::RANDOM)
        ListExtensions::Shuffle(pool);
    return GetNumLoadedRecordings();
}

std::shared_ptr<GhostData> GhostManager::GetGhostData(int index) const {
    return ListExtensions::IsValidIndex(m_loadedGhostFiles, index) ? m_loadedGhostFiles[index] : nullptr;
}

std::shared_ptr<GhostData> GhostManager::GetAndRemoveGhostData(int index) {
    auto run = GetGhostData(index);
    // Later runs move down by one index. The returned pointer keeps the removed run alive.
    if (run)
        m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    return run;
}

void GhostManager::StartRecording(Vector3 position, Quaternion rotation) {
    // Replaces the whole previous run, frames included. All of this state must be reset before
    // WriteFrame, which appends to the run and moves the next frame time on.
    m_recording = {.frameRate = m_frameRate};
    m_pending = {};
    m_nextFrameTime = 0;
    m_recordingStartTime = Time::Now();
    m_record = true;
    WriteFrame(position, rotation);
}

void GhostManager::Record(Vector3 position, Quaternion targetRotation) {
    if (m_record && !m_paused && RecordedTime() > m_nextFrameTime)
        WriteFrame(position, targetRotation);
}

void GhostManager::RecordEvent(int event) {
    if (m_record)
        m_pending.events |= 1 << (event & 31);
}

bool GhostManager::FinishRecording(const std::string& id) {
    // Recording ends here even if the save then fails. The run stays in m_recording, so
    // SaveGhostData can be called again.
    if (!std::exchange(m_record, false))
        return false;
    m_recording.recordingTime = RecordedTime();
    return SaveGhostData(id);
}

bool GhostManager::SaveGhostData(const std::string& id) {
    // Tested before the id becomes part of a path.
    if (id.find_first_of("/\\") != std::string::npos || id.find("..") != std::string::npos) {
        Log::Error("\"{}\" is no level id to save a run under", id);
        return false;
    }
    const std::filesystem::path root =
        m_resourceFolder.empty() ? Resources::ProgramDirectory() / "assets" : m_resourceFolder;
    // Set before Serialise, because the name is also written inside the file.
    m_recording.fileName = NextFileName(id);
    const std::filesystem::path file = root / STORE_PATH / (m_recording.fileName + FILE_EXTENSION);
    Log::Info("{}", file.string());
    if (!Files::MakeDirectory(file.parent_path())) {
        Log::Error("{}\n Cannot create file.", file.string());
        return false;
    }
    if (!Files::Write(file, m_recording.Serialise())) {
        Log::Error("{}\n Cannot write to file.", file.string());
        return false;
    }
    // Indexed again, or the next run would take the same number.
    Resources::AddRoot(root);
    return true;
}

void GhostManager::WriteFrame(Vector3 position, Quaternion rotation) {
    m_pending.position = position;
    m_pending.rotation = rotation;
    // The exchange empties m_pending, so an event lands in one frame only.
    m_recording.frames.push_back(std::exchange(m_pending, {}));
    // Counted on from the last due time, not from now, so a late call does not shift the schedule:
    // at 30 frames a second, frame 1 written at 0.04 s still leaves frame 2 due after 0.067 s.
    m_nextFrameTime += 1 / m_frameRate;
}

float GhostManager::RecordedTime() const {
    return static_cast<float>(Time::Now() - m_recordingStartTime);
}

} // namespace NuGameplay
