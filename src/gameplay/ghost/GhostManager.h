#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay/ghost/GhostData.h"

#include <filesystem>
#include <memory>

namespace NuGameplay {

/// Holds the pool of the current level's recorded runs, and the recorder that makes them.
class GhostManager : public NuCore::Utils::MonoSingleton<GhostManager> {
public:
    using GhostData = NuGameplay::GhostData;
    using Frame = GhostFrame;
    using Metadata = GhostMetadata;
    /// Fastest first, most frames first, or shuffled.
    enum class CompareType { TIME, FRAMES, RANDOM };

    static constexpr const char* FILE_EXTENSION = ".bytes";
    static constexpr const char* STORE_PATH = "GhostData/";
    static constexpr const char* RECORDING_FILE_NAME = "Track";

    static void Describe(Fields<GhostManager>& fields);

    /// Whether playback lets the driven object set the speed.
    static bool RubberBandingOnPlay() { return Instance()->m_useRubberBandingOnPlay; }

    /// The name of a level's run; runs are numbered from 0, and a gap ends them.
    static std::string GhostFileName(const std::string& id, int n);
    static bool GhostFileExists(const std::string& id, int n);
    static int FileCount(const std::string& id);
    static std::string NextFileName(const std::string& id) { return GhostFileName(id, FileCount(id)); }
    /// Null, with an error line, for a run that is missing, malformed or without a positive frame rate.
    static std::shared_ptr<GhostData> LoadGhostData(const std::string& fileName);
    static std::shared_ptr<GhostData> RetrieveGhostData(const std::string& fileName) { return LoadGhostData(fileName); }

    /// Fills the pool afresh with the level's runs, and returns their number.
    int BuildFileNamesForLevel(const std::string& levelID, CompareType compareType);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }
    /// Both are null for an index outside the pool.
    std::shared_ptr<GhostData> GetGhostData(int index) const;
    std::shared_ptr<GhostData> GetAndRemoveGhostData(int index);

    /// Begins a run with this pose as its first frame.
    void StartRecording(Vector3 position, Quaternion rotation);
    /// Writes a frame when one is due, and never more than one.
    void Record(Vector3 position, Quaternion targetRotation);
    /// These two go into the next frame, and do nothing while no run is being recorded.
    void RecordEvent(int event);
    template <class Value>
    void AddMetadata(int key, Value value) {
        if (m_record)
            m_pending.AddMetadata({key, value});
    }
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    /// Ends the run and saves it. False when none was being recorded or it could not be saved.
    bool FinishRecording(const std::string& id);
    /// Writes the last run as the level's next one. Refuses an id that could name another folder.
    bool SaveGhostData(const std::string& id);
    /// Saves under this folder in place of the program's assets.
    void SetResourceFolder(std::filesystem::path folder) { m_resourceFolder = std::move(folder); }

private:
    void Init() override {}
    void WriteFrame(Vector3 position, Quaternion rotation);
    float RecordedTime() const;

    float m_frameRate = 30;
    bool m_useRubberBandingOnPlay = true;
    std::vector<std::shared_ptr<GhostData>> m_loadedGhostFiles;

    bool m_record = false;
    bool m_paused = false;
    Frame m_pending;
    GhostData m_recording;
    float m_nextFrameTime = 0;
    double m_recordingStartTime = 0;
    std::filesystem::path m_resourceFolder;
};

} // namespace NuGameplay
