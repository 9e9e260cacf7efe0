/*
 * Plays the levels with an automatic climber and feeds what the runner does, frame by frame, to
 * the game's ghost recorder. RecordAll walks the levels and handicaps, RecordRun plays one race
 * from its start to a little past the line, and Sample turns a single frame into recorder calls.
 * The recorder is one shared instance, so runs are made strictly one after another.
 */
#include "autoplay/RunRecorder.h"

#include "autoplay/Autoplayer.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/ghost/GhostManager.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"

using NuGameplay::GhostManager;

namespace {

/// How much slower than a runner with no upgrade each run is.
constexpr float HANDICAPS[] = {0.03f, 0.06f, 0.09f};
/// Game seconds recorded past the line, so that a replay really crosses it.
constexpr double RUN_OUT = 0.25;

/// Millimetres are enough, and keep the files small.
float Rounded(float value) {
    // 1.23456 becomes 1234.56, rounds to 1235 and comes back as 1.235.
    return Math::Round(value * 1000) / 1000;
}

Vector3 Rounded(Vector3 point) {
    return {Rounded(point.x), Rounded(point.y), Rounded(point.z)};
}

void Sample(const SceneObject& runner, const std::vector<Vector3>& newBlobs, float& lastAim) {
    GhostManager& recorder = *GhostManager::Instance();
    const float aim = Math::Round(runner.GetComponent<Character>()->GetWeapon()->GetCurrentTrajectoryValue());
    // The exchange stores the new aim and yields the old one, so an aim is written only when its
    // rounded value changes. RecordRun starts it at 0, so a first aim of 0 is not written.
    if (std::exchange(lastAim, aim) != aim)
        recorder.AddMetadata(CharacterAI::ROTATION, aim);
    for (const Vector3 blob : newBlobs) {
        recorder.RecordEvent(CharacterAI::PLACE_GLOBULE);
        recorder.AddMetadata(CharacterAI::GLOBULE_POS, Rounded(blob));
    }
    recorder.Record(Rounded(runner.Position()), runner.Rotation());
}

void RecordRun(int level, float handicap) {
    Autoplayer::GoToLevel(level);
    Autoplayer player(Autoplayer::Style::CLIMBER);
    const auto playFrame = [&] {
        if (player.PlayFrame())
            throw std::runtime_error(fmt::format("level {} could not be finished", level));
    };
    while (!player.Watcher().IsRacing())
        playFrame();

    CharacterPlayer& runner = *Level::Instance()->GetPlayer();
    runner.UseSlowMotion(handicap);
    GhostManager::Instance()->StartRecording(runner.Object().Position(), runner.Object().Rotation());
    float aim = 0;
    // Until the line is crossed, each frame moves beforeLine up to the present, so the difference
    // cannot add up. After that it grows until it reaches RUN_OUT.
    for (double beforeLine = Time::Now(); Time::Now() - beforeLine < RUN_OUT;) {
        playFrame();
        Sample(runner.Object(), player.Watcher().NewBlobs(), aim);
        if (!player.Watcher().HasCrossedLine())
            beforeLine = Time::Now();
    }
    if (!GhostManager::Instance()->FinishRecording(LevelManager::Instance()->GetCurrentLevelClientId()))
        throw std::runtime_error("a run could not be written");
    Input::ReleasePointer();
}

} // namespace

void RunRecorder::RemoveRuns() {
    std::filesystem::remove_all(Resources::ProgramDirectory() / "assets" / GhostManager::STORE_PATH);
}

void RunRecorder::RecordAll() {
    Autoplayer::GoToLevel(1);
    for (int level = 1; LevelManager::Instance()->GetAdjustedLevelIndex(level) == level; ++level)
        for (const float handicap : HANDICAPS)
            RecordRun(level, handicap);
}
