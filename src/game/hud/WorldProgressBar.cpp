/*
 * Redraws the strip from the level index that `ShownLevel` picks: two world pictures, a numbered
 * pip for each stage, and the fill. This happens at the component's start and again whenever a
 * level has been generated. Each of the three steps asks the world manager afresh, so any of them
 * can be called alone.
 */
#include "game/hud/WorldProgressBar.h"

#include "game/levels/LevelManager.h"
#include "game/worlds/WorldManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

/// More than the strip can show. The length of a world comes from the back end.
constexpr int MOST_PIPS = 50;

} // namespace

void WorldProgressBar::Describe(Fields<WorldProgressBar>& fields) {
    fields.Add("currentWorldSprite", &WorldProgressBar::m_currentWorldSprite)
        .Add("nextWorldSprite", &WorldProgressBar::m_nextWorldSprite)
        .Add("stagePrefab", &WorldProgressBar::m_stagePrefab)
        .Add("stageParent", &WorldProgressBar::m_stageParent)
        .Add("stageProgressImage", &WorldProgressBar::m_stageProgressImage)
        .Add("isLevelComplete", &WorldProgressBar::m_isLevelComplete)
        .Add("animator", &WorldProgressBar::m_animator);
}

void WorldProgressBar::OnCreate() {
    LevelManager::LevelGenerated.Add(this, &WorldProgressBar::UpdateUI);
}

int WorldProgressBar::ShownLevel() const {
    // With the flag set and a current level of 8, the strip describes level 7, the one just won.
    // Every query below goes through this, so pictures, pips and fill agree on the level.
    return NuGameplay::GameProgressManager::CurrentLevel() - (m_isLevelComplete ? 1 : 0);
}

void WorldProgressBar::UpdateUI() {
    UpdateWorldSprites();
    GenerateStages();
    UpdateFillBar();
}

void WorldProgressBar::UpdateWorldSprites() {
    // When no world is found the picture stays as it was; the same holds for the next world's
    // picture below.
    if (const auto world = WorldManager::Instance()->GetWorldDataFromLevelIndex(ShownLevel()))
        m_currentWorldSprite->SetPicture(world->wordSprite);
    if (const auto next = WorldManager::Instance()->GetWorldAfterIndex(ShownLevel()))
        m_nextWorldSprite->SetPicture(next->wordSprite);
}

// Safe to repeat: `std::exchange` empties the list as the old pips are destroyed, so it then holds
// only the new ones.
void WorldProgressBar::GenerateStages() {
    // At once, or the layout would show the old pips beside the new for a frame.
    for (const Handle<SceneObject>& pip : std::exchange(m_spawnedStagePips, {}))
        pip->DestroyNow();
    const int stages = WorldManager::Instance()->GetNumStagesForLevelByIndex(ShownLevel());
    // Stages are numbered from 1. A count of 60 gives 50 pips, and a count of 0 or less gives
    // none.
    for (int stage = 1; stage <= std::min(stages, MOST_PIPS); ++stage) {
        const Handle<SceneObject> pip = m_spawnedStagePips.emplace_back(m_stagePrefab.Instantiate(m_stageParent));
        // The number is optional: a prefab without a `Text` still serves as a pip.
        if (const Handle<Text> number = pip->GetComponentInChildren<Text>())
            number->SetText(std::to_string(stage));
    }
}

void WorldProgressBar::UpdateFillBar() {
    // The fill comes from the world's progress and not from the pips, so the cap on pips doesn't
    // alter it.
    m_stageProgressImage->SetFill(WorldManager::Instance()->GetProgressOfWorldByIndex(ShownLevel(), m_isLevelComplete));
}

void WorldProgressBar::WorldUnlocked() {
    m_animator->Play(ANIM_WORLD_UNLOCKED);
}
