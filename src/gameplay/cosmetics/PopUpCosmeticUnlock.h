#pragma once

#include "core/ui/PopUpBase.h"

class Image;
class Text;

namespace NuGameplay {

struct CosmeticData;

/// Presents a cosmetic that was just won.
class PopUpCosmeticUnlock : public NuCore::UI::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpCosmeticUnlock";
    /// Seconds after which it closes by itself.
    static constexpr float CLOSED_DELAY = 2;

    static void Describe(Fields<PopUpCosmeticUnlock>& fields);

    /// `closeCallback` runs only when the pop-up closes by itself. `awardOnClose` unlocks and equips the cosmetic.
    void Config(const CosmeticData& unlockData, std::function<void()> closeCallback, bool autoClose, bool awardOnClose);
    void OnCloseButtonPressed();
    void TryAwardPrize() const;
    bool AllowHardBackButtonPress() const override { return false; }

private:
    Routine CloseLater(std::function<void()> closeCallback);

    Handle<Image> m_displayImage;
    /// May be left out.
    Handle<Text> m_displayName;
    std::string m_clientID;
    bool m_autoAwardUnlock = false;
};

} // namespace NuGameplay
