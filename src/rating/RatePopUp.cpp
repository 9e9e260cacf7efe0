/*
 * Runs the pop-up that asks for a rating in stars and then offers a button that depends on the
 * answer. A high rating settles at once and leads to the store page; a low one settles after a
 * delay and leads to an e-mail. The button stays hidden until the choice settles, and from then on
 * the stars no longer react. After the store page opens, the pop-up locks input and closes on the
 * next pause call.
 */
#include "rating/RatePopUp.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/device/Links.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/ui/Text.h"
#include "server/ServerAccess.h"
#include "settings/GameSettings.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuRating::UI {

void RatePopUp::Describe(Fields<RatePopUp>& fields) {
    fields.Base<PopUpBase>()
        .Add("stars", &RatePopUp::m_stars)
        .Add("title", &RatePopUp::m_title)
        .Add("content", &RatePopUp::m_content)
        .Add("buttonText", &RatePopUp::m_buttonText)
        .Add("button", &RatePopUp::m_button)
        .Add("lockInputLayer", &RatePopUp::m_lockInputLayer)
        .Action("OnStarPressed", &RatePopUp::OnStarPressed)
        .Action("OnConfirmPressed", &RatePopUp::OnConfirmPressed)
        .Action("OnNotNowPressed", &RatePopUp::OnNotNowPressed);
}

void RatePopUp::OnStart() {
    m_title->SetText(Nuvora::GetLocalisedText(TEXT_TITLE, {Nuvora::GetLocalisedText(TEXT_GAMENAME)}));
    m_content->SetText(Nuvora::GetLocalisedText(TEXT_PLEASERATE));
    m_button->SetActive(false);
}

void RatePopUp::OnStarPressed(int number) {
    // A low rating can still be changed while its delay runs, as `m_rated` is set only when it
    // settles.
    if (m_rated)
        return;
    Darivezu::Audio()->PlayButtonSound();
    m_rating = number;
    // Drops the earlier choice's wait, and its stars that are still to fill.
    StopAllRoutines();
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        m_stars[i]->Play(ANIM_EMPTY);
        // The chosen stars fill one after another: for a rating of 3 they start after 0, 1 and 2
        // times `STAR_DELAY`.
        if (i < m_rating)
            StartRoutine(FillStar(m_stars[i], static_cast<float>(i) * STAR_DELAY));
    }
    m_content->SetText(Nuvora::GetLocalisedText(IsHighRating() ? RATING_HIGH : RATING_LOW));
    if (IsHighRating())
        Settle(TEXT_RATE);
    else
        StartRoutine(SettleLowRating());
}

// Offline, it shows the info pop-up and stays open, so that the player can try again. If the store
// page cannot be opened, it closes without a close type.
void RatePopUp::OnConfirmPressed() {
    Darivezu::Audio()->PlayButtonSound();
    if (!Reachability::IsOnline()) {
        Nuvora::ShowPopUpInfo();
    } else if (!IsHighRating()) {
        LeaveFeedback();
        CloseAs("Leave Feedback");
    } else if (OpenReviewPage()) {
        m_lockInputLayer->SetActive(true);
    } else {
        Close();
    }
}

void RatePopUp::OnNotNowPressed() {
    Darivezu::Audio()->PlayButtonSound();
    CloseAs("Not Now");
}

bool RatePopUp::OpenReviewPage() {
    // Assigns and returns in one step: the flag is true only if the link opened, and `OnPause`
    // depends on it.
    return m_leftFeedback = Links::Open(AppStoreURL());
}

std::string RatePopUp::AppStoreURL() {
    return Nuvora::GetGameSettings()->links->appstoreAndroidURL;
}

std::string RatePopUp::EscapeURL(const std::string& text) {
    return Url::EscapeSegment(text);
}

// Runs for pausing and resuming alike, and does nothing unless the store page was opened from
// here.
void RatePopUp::OnPause(bool) {
    if (!m_leftFeedback)
        return;
    m_lockInputLayer->SetActive(false);
    Close();
}

bool RatePopUp::IsHighRating() const {
    return m_rating >= Nuvora::GetGameSettings()->ratingsSettings->ratingReviewThreshold;
}

Routine RatePopUp::FillStar(Handle<Animator> star, float delay) {
    co_await Wait::RealSeconds(delay);
    star->Play(ANIM_FILLEDIN);
}

// Choosing another star stops this routine during its wait, so the dropped choice neither shows
// the button nor reaches the analytics.
Routine RatePopUp::SettleLowRating() {
    co_await Wait::RealSeconds(SHOW_BUTTON_DELAY);
    Settle(TEXT_FEEDBACK);
}

// Both kinds of rating end here. The event is therefore sent when the choice settles, not when the
// button is pressed, and `m_rated` keeps a later star from sending another.
void RatePopUp::Settle(const char* buttonKey) {
    m_buttonText->SetText(Nuvora::GetLocalisedText(buttonKey));
    m_button->SetActive(true);
    m_rated = true;
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::RATE_US_PRESSED, "rating", std::to_string(m_rating));
}

void RatePopUp::CloseAs(const char* closeType) {
    // There may be no schema to note the close type in; the pop-up closes all the same.
    if (const auto schema = GetSchema())
        schema->SetCloseType(closeType);
    Close();
}

void RatePopUp::LeaveFeedback() {
    Darivezu::Audio()->PlayButtonSound();
    const std::string game = Nuvora::GetLocalisedText(TEXT_GAMENAME);
    // Subject and body are escaped, because a space or an `&` in the translated text would
    // otherwise break up the link.
    Links::Open(
        fmt::format("mailto:{}?subject={}&body={}", Nuvora::GetLocalisedText("Feedback.EmailRecipient", {game}),
                    EscapeURL(Nuvora::GetLocalisedText("Feedback.EmailSubject", {game})),
                    EscapeURL(Nuvora::GetLocalisedText("Feedback.EmailBody", {Darivezu::Server()->GetPlayerID()}))));
}

} // namespace NuRating::UI
