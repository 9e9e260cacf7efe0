/*
 * Shows a won cosmetic and closes either on a press or, with autoClose, after a delay. Config must
 * come first, as it stores the id and the flag that TryAwardPrize uses on both ways out.
 */
#include "gameplay/cosmetics/PopUpCosmeticUnlock.h"

#include "core/facade/Nuvora.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void PopUpCosmeticUnlock::Describe(Fields<PopUpCosmeticUnlock>& fields) {
    fields.Base<PopUpBase>()
        .Add("displayImage", &PopUpCosmeticUnlock::m_displayImage)
        .Add("displayName", &PopUpCosmeticUnlock::m_displayName)
        .Action("OnCloseButtonPressed", &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void PopUpCosmeticUnlock::Config(const CosmeticData& unlockData, std::function<void()> closeCallback, bool autoClose,
                                 bool awardOnClose) {
    m_autoAwardUnlock = awardOnClose;
    // The id is copied because the award comes later, when unlockData may be gone.
    m_clientID = unlockData.clientID;
    m_displayImage->SetPicture(unlockData.displayImage);
    if (m_displayName)
        m_displayName->SetText(Nuvora::GetLocalisedText(unlockData.localKey));
    if (autoClose)
        StartRoutine(CloseLater(std::move(closeCallback)));
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    // Stops a waiting CloseLater, which would otherwise award and close a second time.
    StopAllRoutines();
    TryAwardPrize();
    Close();
}

void PopUpCosmeticUnlock::TryAwardPrize() const {
    if (m_autoAwardUnlock)
        CosmeticManager::Instance()->UnlockItemWithClientID(m_clientID, true);
}

Routine PopUpCosmeticUnlock::CloseLater(std::function<void()> closeCallback) {
    co_await Wait::Seconds(CLOSED_DELAY);
    // The award comes before the callback, so the callback finds the cosmetic already unlocked and
    // equipped.
    TryAwardPrize();
    if (closeCallback)
        closeCallback();
    Close();
}

} // namespace NuGameplay
