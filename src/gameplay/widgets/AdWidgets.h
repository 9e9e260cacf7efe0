#pragma once

#include "core/scene/BaseBehaviour.h"

namespace NuGameplay {

/// Asks, as it starts, for a house ad to be placed under an object: its own, unless another is given.
class TryShowAmbientAd : public Component {
public:
    static void Describe(Fields<TryShowAmbientAd>& fields);

private:
    void OnStart() override;

    Handle<SceneObject> m_parent;
};

/// Marks the icon that labels something as an ad.
class AndroidAdIcon : public NuCore::Utils::BaseBehaviour {};

} // namespace NuGameplay
