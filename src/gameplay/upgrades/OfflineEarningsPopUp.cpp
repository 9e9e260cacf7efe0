/*
 * Works out the offline earnings, shows them and pays them in two parts. PayAndClose pays the base
 * amount once, restarts the offline time and closes the pop-up, while Settle adds what doubling or
 * tripling brings on top and sends the analytics. Configure has to run first, since it sets the
 * amount and decides whether the video buttons or the plain one is offered.
 */
#include "gameplay/upgrades/OfflineEarningsPopUp.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Params.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/facade/Nuvora.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Format.h"
#include "platform/math/Math.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

namespace {

using Pressed = VideoEarningsButtons::ButtonTypePressed;

constexpr const char* CONTEXT = "offline_earnings";

/// Pays what the choice adds to the base amount, and reports it. A video outlasts the pop-up, so this needs none.
void Settle(int amount, Pressed choice) {
    using namespace NuAnalytics;
    using Action = PlayerInteractionSchema::InteractionAction;
    constexpr std::pair<const char*, Action> CHOICES[] = {
        {"collect", Action::COLLECT}, {"double", Action::DOUBLE}, {"triple", Action::TRIPLE}};
    // The choice's number is the multiplier and, less one, its row in CHOICES, so it has to lie
    // between 1 and 3.
    const int multiplier = static_cast<int>(choice);
    const auto [name, action] = CHOICES[multiplier - 1];
    const int total = Math::Saturate(int64_t{amount} * multiplier);

    // The base is paid in PayAndClose: tripling 500 adds 1000 here and reports 1500, while a plain
    // collect adds 0.
    SimpleBank::Instance()->AddMoney(int64_t{amount} * (multiplier - 1), CONTEXT);
    Darivezu::Analytics()->SendEvent("offline_earnings_collected", {{Params::AMOUNT, total}, {Params::CHOICE, name}});
    Darivezu::Analytics()->AddEvent(PlayerInteractionSchema("reward_offline_earnings", action, total));
}

} // namespace

void OfflineEarningsPopUp::Describe(Fields<OfflineEarningsPopUp>& fields) {
    fields.Base<PopUpBase>()
        .Add("amountUI", &OfflineEarningsPopUp::m_amountUI)
        .Add("earnedAmountFormat", &OfflineEarningsPopUp::m_earnedAmountFormat)
        .Add("symbol", &OfflineEarningsPopUp::m_symbol)
        .Add("earningsButtons", &OfflineEarningsPopUp::m_earningsButtons)
        .Add("continueButton", &OfflineEarningsPopUp::m_continueButton)
        .Action("OnContinueButtonPressed", &OfflineEarningsPopUp::OnContinueButtonPressed);
}

void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute,
                                     VideoEarningsButtons::Settings videoRewardButtonSettings) {
    // Part minutes are dropped before multiplying: 150 seconds at 12.4 a minute give 12 * 2 = 24.
    // The product is 64 bits wide so that it can't overflow before it is cut to an int.
    m_amount = Math::Saturate(int64_t{Math::RoundToInt(earningsPerMinute)} * (time / 60));
    m_amountUI->SetText(m_symbol + FormatNumber(m_amount, m_earnedAmountFormat));

    const bool offersVideo = videoRewardButtonSettings && m_earningsButtons;
    if (m_continueButton)
        m_continueButton->SetActive(!offersVideo);
    if (offersVideo)
        m_earningsButtons->Config(m_amount, std::move(videoRewardButtonSettings),
                                  Guard(this, [this](Pressed) { PayAndClose(); }),
                                  [amount = m_amount](Pressed choice, int) { Settle(amount, choice); });
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    if (PayAndClose())
        Settle(m_amount, Pressed::COLLECT);
}

bool OfflineEarningsPopUp::PayAndClose() {
    // Sets the flag and reads its old value in one go, so a second press pays nothing and gets
    // false.
    if (std::exchange(m_paid, true))
        return false;
    if (m_earningsButtons)
        m_earningsButtons->Lock();
    const auto act = Nuvora::BeginAct(); // the payment with the time that it counts to
    UpgradeManager::ResetOfflineTime();
    SimpleBank::Instance()->AddMoney(m_amount, CONTEXT);
    Close();
    return true;
}

} // namespace NuGameplay
