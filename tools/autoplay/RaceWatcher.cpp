/*
 * Game events move a race through its stages and fill in m_result; Watch, polled after each frame,
 * gathers the blobs and hands the result out. A race normally goes from RACING to RESULTS when
 * complete, and to PAID when the next level is generated.
 */
#include "autoplay/RaceWatcher.h"

#include "core/facade/Nuvora.h"
#include "game/flow/GameManager.h"
#include "game/foam/Globule.h"
#include "game/glue/GameSaveKeys.h"
#include "game/levels/LevelManager.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

std::string RaceResult::ToJsonLine() const {
    return fmt::format(R"({{"level":{},"finished":{},"won":{},"seconds":{:.2f},"deaths":{},"blobs":{},"money":{}}})",
                       level, finished, won, seconds, deaths, blobs, money);
}

RaceWatcher::RaceWatcher() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &RaceWatcher::Begin);
    // The time is fixed at the line, though the race stays in RACING until RaceComplete.
    GameplayEvents::FinishLineEvent.Add(this, [this] {
        m_hasCrossedLine = true;
        m_result.seconds = Elapsed();
    });
    GameplayEvents::RaceComplete.Add(this, [this] {
        m_stage = Stage::RESULTS;
        m_result.finished = true;
        m_result.won = GameManager::Instance()->PlayerHasWon();
    });
    // A level generated at any stage but RESULTS leads to MENUS, so a race dropped midway gives no
    // result.
    LevelManager::LevelGenerated.Add(this,
                                     [this] { m_stage = m_stage == Stage::RESULTS ? Stage::PAID : Stage::MENUS; });
    Globule::Placed.Add(this, [this](const Globule& blob) {
        if (blob.IsPlayers())
            m_comingBlobs.push_back(blob.Object().Position());
    });
}

void RaceWatcher::Begin() {
    m_stage = Stage::RACING;
    m_result = {.level = NuGameplay::GameProgressManager::CurrentLevel()};
    m_startTime = Time::Now();
    m_hasCrossedLine = false;
}

// Blobs placed since the last call become NewBlobs until the next one.
std::optional<RaceResult> RaceWatcher::Watch() {
    m_newBlobs = std::exchange(m_comingBlobs, {});
    m_result.blobs += static_cast<int>(m_newBlobs.size());
    // Read only while racing, so the last count seen stands afterwards.
    if (IsRacing())
        m_result.deaths = Nuvora::GetInt(GameSaveKeys::NUMBER_DEATHS);
    const bool isOutOfTime = IsRacing() && Elapsed() > TIME_LIMIT;
    if (!isOutOfTime && m_stage != Stage::PAID)
        return std::nullopt;
    if (isOutOfTime)
        m_result.seconds = Elapsed();
    // Leaving the stage keeps the next call from returning this result again.
    m_stage = Stage::MENUS;
    m_result.money = NuGameplay::SimpleBank::Instance()->Money();
    return m_result;
}

float RaceWatcher::Elapsed() const {
    return static_cast<float>(Time::Now() - m_startTime);
}
