/*
 * Turns a press into an opened chest, and animates the chests and keys. OnPress asks the box for a
 * value, reveals it as the cosmetic or as coins, and only then marks the chest open and spends a
 * key. The prize itself is handed to the box, which pays it on closing.
 */
#include "gameplay/prizes/PrizeBoxCell.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/UIAnimator.h"
#include "gameplay/cosmetics/CosmeticData.h"
#include "gameplay/cosmetics/PopUpCosmeticUnlock.h"
#include "gameplay/prizes/PopUpPrizeBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void PrizeBoxCell::Describe(Fields<PrizeBoxCell>& fields) {
    fields.Add("anim", &PrizeBoxCell::m_anim)
        .Add("prizeAmount", &PrizeBoxCell::m_prizeAmount)
        .Add("prizeImage", &PrizeBoxCell::m_prizeImage)
        .Action("OnPress", &PrizeBoxCell::OnPress);
}

void PrizeBoxCell::OnPress() {
    if (m_isOpen || !m_parent->CanOpenMore())
        return;
    const int value = m_parent->GetNextUnlockValue();
    const bool isCosmetic = value == PopUpPrizeBox::COSMETIC;
    if (isCosmetic && !RevealCosmetic()) {
        // Without its pop-up the cosmetic would be won unseen: the chest stays shut for another press.
        m_parent->PutBackCosmetic();
        return;
    }
    if (!isCosmetic)
        RevealCoins(value);
    m_isOpen = true;
    // Has to come before the animation: it raises the count of unfinished chests that the callback
    // below lowers.
    m_parent->OpenBox();
    const auto opened = [parent = m_parent] { parent->OpenAnimFinished(); };
    // When the animation cannot play, the chest is reported finished directly; otherwise the box
    // would go on waiting for it.
    if (!m_anim->PlayAnimation(isCosmetic ? "PrizeChestCell-TopPrizeOpen" : "PrizeChestCell-ChestOpen", opened))
        opened();
}

void PrizeBoxCell::Wiggle() const {
    // The box picks chests without regard to their state, so the check is made here.
    if (!m_isOpen)
        m_anim->PlayAnimation("PrizeChestCell-IdleShake",
                              [anim = m_anim] { anim->PlayAnimation("PrizeChestCell-Default"); });
}

bool PrizeBoxCell::RevealCosmetic() const {
    // Not null here: the box gives COSMETIC only while GetBestUnlock returns something.
    const auto cosmetic = PopUpPrizeBox::GetBestUnlock();
    // Shown before anything is recorded, so that a failure leaves neither an unlock ID nor a
    // changed picture behind.
    const auto popUp = PopUpCosmeticUnlock::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::TEMPLATE_PATH);
    if (!popUp)
        return false;
    popUp->Config(*cosmetic, {}, true, false);
    m_parent->SetUnlockID(cosmetic->clientID);
    m_prizeImage->SetPicture(cosmetic->displayImage);
    Nuvora::PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().PrizeBoxTopReward);
    return true;
}

void PrizeBoxCell::RevealCoins(int amount) const {
    m_prizeAmount->SetText(std::to_string(amount));
    m_parent->AddToPrizeMoney(amount);
    Nuvora::PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().PrizeBoxCoins);
}

void PrizeBoxKeyCell::Describe(Fields<PrizeBoxKeyCell>& fields) {
    fields.Add("anim", &PrizeBoxKeyCell::m_anim);
}

void PrizeBoxKeyCell::PlayRewardedAnim(std::function<void()> callback) const {
    m_anim->PlayAnimation("PrizeChest-KeyAwarded", [callback] {
        Nuvora::PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().PrizeBoxKeyUnlocked);
        // Calling an empty std::function would throw, so the callback may be left out.
        if (callback)
            callback();
    });
}

void PrizeBoxKeyCell::PlayLockedAnim() const {
    m_anim->PlayAnimation("PrizeChest-KeyLocked");
}

void PrizeBoxKeyCell::PlayUnlockedAnim() const {
    m_anim->PlayAnimation("PrizeChest-KeyUnlocked");
}

} // namespace NuGameplay
