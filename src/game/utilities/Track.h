#pragma once

#include "platform/scene/Component.h"

/// The root of one runner's track. It shrinks by the runners' scale, which makes them larger beside it.
class Track : public Component {
public:
    static void Describe(Fields<Track>& fields);

    /// Where the level puts the runner.
    Handle<SceneObject> SpawnPoint() const { return m_characterSpawnPoint; }

private:
    void OnStart() override;

    Handle<SceneObject> m_characterSpawnPoint;
};
