#pragma once

#include "platform/content/Template.h"

class Animator;
class Image;

/// The strip from this world's picture to the next one's, with a pip for each stage.
class WorldProgressBar : public Component {
public:
    static constexpr const char* ANIM_WORLD_UNLOCKED = "WorldProgressBar-Unlock";

    static void Describe(Fields<WorldProgressBar>& fields);

    /// Does the three below.
    void UpdateUI();
    void UpdateWorldSprites();
    void GenerateStages();
    void UpdateFillBar();
    /// Celebrates reaching the next world.
    void WorldUnlocked();

private:
    void OnCreate() override;
    void OnStart() override { UpdateUI(); }
    int ShownLevel() const;

    Handle<Image> m_currentWorldSprite;
    Handle<Image> m_nextWorldSprite;
    Template m_stagePrefab;
    Handle<SceneObject> m_stageParent;
    Handle<Image> m_stageProgressImage;
    /// Shows the level just won as done, in place of the coming one.
    bool m_isLevelComplete = false;
    Handle<Animator> m_animator;
    std::vector<Handle<SceneObject>> m_spawnedStagePips;
};
