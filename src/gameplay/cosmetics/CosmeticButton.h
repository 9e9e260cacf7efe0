#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

namespace NuGameplay {

/// Puts on the next unlocked cosmetic at each press. It hides itself while there is nothing to change to.
class CosmeticButton : public Component {
public:
    static constexpr int MIN_NUM_UNLOCKS = 1;

    static void Describe(Fields<CosmeticButton>& fields);

    void OnCosmticButtonPressed();
    void UpdateVisuals() const;
    void CheckIsActive() const;

private:
    void OnStart() override;

    Handle<Image> m_cosmeticIcon;
    /// May be left out.
    Handle<Text> m_cosmeticLabel;
    Handle<Text> m_unlockNumDisplay;
    /// The icon shows what a press would put on, instead of what is worn.
    bool m_displayNextItem = true;
};

} // namespace NuGameplay
