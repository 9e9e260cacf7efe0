#pragma once

#include "platform/scene/Component.h"

/// The bonus stage: a staircase of floating platforms, built when the player has won, the same each time for a level.
/// This object stands midway between the two tracks.
class EndLevelPlatforms : public Component {
public:
    static void Describe(Fields<EndLevelPlatforms>& fields);

    void SetDistanceBetweenTracks(float distance) { m_distanceBetweenTracks = distance; }
    Handle<SceneObject> GetDestination() const { return m_endLevelDestination; }

private:
    void OnCreate() override;
    void OnStart() override { PositionDestination(); }
    void PositionDestination();
    void GeneratePlatforms();

    Handle<SceneObject> m_endLevelDestination;
    bool m_stairsGenerated = false;
    float m_distanceBetweenTracks = 20;
};
