/*
 * Drives the demo scene through a loop of rounds: StartRound fills the ranking and starts the
 * countdown, its end opens the results, and their callback starts the next round. The buttons feed
 * score, experience, keys and prizes in between, while OnFrame shows the key count and steers the
 * leader of the flock. The singletons hold most of the state, so money, keys and experience are
 * not reset here between rounds.
 */
#include "game/demo/ToolkitDemo.h"

#include "core/facade/Nuvora.h"
#include "core/ui/PopUpBase.h"
#include "game/utilities/RandomAINameManager.h"
#include "gameplay/bank/ResourcesManager.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/experience/ExperienceManager.h"
#include "gameplay/flocking/FlockAgent.h"
#include "gameplay/flocking/FlockManager.h"
#include "gameplay/math/MathHelper.h"
#include "gameplay/prizes/PrizeManager.h"
#include "gameplay/score/Ranking.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/widgets/TextWriter.h"
#include "gameplay/widgets/TimerWidget.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"

using namespace NuGameplay;
using NuCore::UI::PopUpBase;

namespace {

constexpr float ROUND_SECONDS = 30;
constexpr int POINTS_A_PRESS = 10;
constexpr int XP_A_PRESS = 20;
constexpr int MOST_RIVAL_POINTS = 120;
constexpr int FOLLOWERS = 12;
constexpr float START_RADIUS = 4;
/// Of the leader, for each screen width that the joystick is pushed.
constexpr float STEER_SPEED = 20;

/// The font has no letters for the other scripts among the names.
std::string LatinName() {
    // Draws again until a name starts with a letter, so the list must hold at least one such name.
    // The cast matters because isalpha is undefined for negative values, which the bytes of other
    // scripts can give as plain char.
    for (;;)
        if (std::string name = RandomAINameManager::GetRandomName();
            std::isalpha(static_cast<unsigned char>(name.at(0))))
            return name;
}

} // namespace

void ToolkitDemo::Describe(Fields<ToolkitDemo>& fields) {
    fields.Add("timer", &ToolkitDemo::m_timer)
        .Add("writer", &ToolkitDemo::m_writer)
        .Add("keys", &ToolkitDemo::m_keys)
        .Add("localPlayer", &ToolkitDemo::m_localPlayer)
        .Add("leader", &ToolkitDemo::m_leader)
        .Add("goal", &ToolkitDemo::m_goal)
        .Add("follower", &ToolkitDemo::m_follower)
        .Add("results", &ToolkitDemo::m_results)
        .Action("OnScorePressed", &ToolkitDemo::OnScorePressed)
        .Action("OnPrizesPressed", &ToolkitDemo::OnPrizesPressed)
        .Action("OnGatePassed", &ToolkitDemo::OnGatePassed);
}

void ToolkitDemo::OnScorePressed() {
    ScoreManager::Instance()->AddScore(POINTS_A_PRESS);
    // The same points go to the score and to the player's row in the ranking, which are kept
    // separately.
    m_localPlayer->AddPoints(POINTS_A_PRESS);
    ExperienceManager::Instance()->GiveXP(XP_A_PRESS);
    // Incremented before the call, so the first press passes 1.
    PrizeManager::TryGiveKey(++m_levelsWon);
}

void ToolkitDemo::OnPrizesPressed() {
    // Paused before the flow is tried, so that the callback's resume cannot come ahead of the
    // pause.
    m_timer->PauseTimer();
    if (!PrizeManager::Instance()->TryDoUnlockFlow(Guard(this, [this] { m_timer->ResumeTimer(); })))
        Say("Toolkit.NeedKeys");
}

void ToolkitDemo::OnGatePassed() {
    ResourcesManager::Instance()->Add(LAPS, 1);
}

void ToolkitDemo::OnCreate() {
    // Before the widget below that shows it.
    ResourcesManager::Instance()->RegisterResource(LAPS);
}

void ToolkitDemo::OnStart() {
    ExperienceManager::LevelUp.Add(this,
                                   [](int, int reward) { SimpleBank::Instance()->AddMoney(reward, std::nullopt); });
    FlockManager::Instance()->RegisterLeader(m_leader);
    for (int follower = 0; follower < FOLLOWERS; ++follower) {
        const Vector3 place = MathHelper::PointOnCircle3D({}, static_cast<float>(follower)) * START_RADIUS;
        // The template must carry a FlockAgent, because the result of GetComponent is dereferenced
        // unchecked.
        FlockManager::Instance()->RegisterFlockAgent(*m_follower.Instantiate(place, {})->GetComponent<FlockAgent>());
    }
    // Shuffled before StartRound, which draws the rivals' names.
    RandomAINameManager::ShuffleList(0);
    StartRound();
}

void ToolkitDemo::OnFrame() {
    m_keys->SetText(std::to_string(PrizeManager::GetKeyCount()));
    // Without the joystick the velocity equals the gap to the goal: 3 units away gives 3 units a
    // second, so the leader slows as it closes in. With it, a push of a quarter of the screen
    // width gives 5.
    m_leader->SetVelocity(m_steering ? Vector3{m_steer.x, 0, m_steer.y} * STEER_SPEED
                                     : m_goal->Position() - m_leader->Object().Position());
}

void ToolkitDemo::StartRound() {
    for (const Handle<RankedPlayer>& player : Ranking::RankedPlayers()) {
        const bool isLocal = player == m_localPlayer;
        player->Init(isLocal ? Nuvora::GetLocalisedText("Ranking.You") : LatinName(), isLocal);
        // Rivals draw from 1 upward, so the local player starts behind them at 0.
        player->SetPoints(isLocal ? 0 : Random::Shared().Range(1, MOST_RIVAL_POINTS));
    }
    m_timer->StartCountDown(ROUND_SECONDS, Guard(this, [this] { EndRound(); }));
    Say("Toolkit.Intro");
}

void ToolkitDemo::EndRound() {
    PopUpBase::ShowPopup<PopUpBase>(m_results, Guard(this, [this] {
                                        // The live score reads the new records as it is shown again.
                                        Object().SetActive(false);
                                        Object().SetActive(true);
                                        // Names and rival points are drawn afresh, but m_levelsWon
                                        // runs on, so the key count goes by presses over all
                                        // rounds.
                                        StartRound();
                                    }));
}

void ToolkitDemo::Say(const std::string& key) const {
    m_writer->SetText(Nuvora::GetLocalisedText(key));
}
