/*
 * Shows a cosmetic's icon with an unlock counter, and asks CosmeticManager to equip the next one
 * when pressed. Nothing is cached here: each refresh reads the manager again, so it must have
 * started first.
 */
#include "gameplay/cosmetics/CosmeticButton.h"

#include "core/facade/Nuvora.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void CosmeticButton::Describe(Fields<CosmeticButton>& fields) {
    fields.Add("cosmeticIcon", &CosmeticButton::m_cosmeticIcon)
        .Add("cosmeticLabel", &CosmeticButton::m_cosmeticLabel)
        .Add("unlockNumDisplay", &CosmeticButton::m_unlockNumDisplay)
        .Add("displayNextItem", &CosmeticButton::m_displayNextItem)
        .Action("OnCosmticButtonPressed", &CosmeticButton::OnCosmticButtonPressed);
}

void CosmeticButton::OnStart() {
    UpdateVisuals();
    CheckIsActive();
}

void CosmeticButton::OnCosmticButtonPressed() {
    CosmeticManager::Instance()->CycleForwardsThroughCosmetics();
    // Redrawn after the equip, because both the worn and the next cosmetic have moved on by one.
    UpdateVisuals();
}

void CosmeticButton::UpdateVisuals() const {
    const Handle<CosmeticManager> cosmetics = CosmeticManager::Instance();
    const auto worn = cosmetics->GetEquippedCosmetic();
    const auto shown = m_displayNextItem ? cosmetics->GetNextCosmetic() : worn;
    m_cosmeticIcon->SetPicture(shown->buttonImage ? shown->buttonImage : shown->displayImage);
    if (m_cosmeticLabel)
        m_cosmeticLabel->SetText(Nuvora::GetLocalisedText(worn->localKey));
    // NumberOfCosmetics leaves the default out, so 1 puts it back: five active cosmetics with two
    // unlocked read 2/5.
    m_unlockNumDisplay->SetText(fmt::format("{}/{}", cosmetics->NumberOfUnlocks(), cosmetics->NumberOfCosmetics() + 1));
}

void CosmeticButton::CheckIsActive() const {
    // One unlock is not enough, as a press would only put the same cosmetic on again.
    Object().SetActive(CosmeticManager::Instance()->NumberOfUnlocks() > MIN_NUM_UNLOCKS);
}

} // namespace NuGameplay
