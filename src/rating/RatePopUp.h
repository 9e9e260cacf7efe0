#pragma once

#include "core/ui/PopUpBase.h"

class Animator;
class Text;

namespace NuRating::UI {

/// Asks for one to five stars. A high rating leads to the store page, a low one to a feedback mail.
class RatePopUp : public NuCore::UI::PopUpBase {
public:
    static constexpr float STAR_DELAY = 0.1f;
    /// How long a low rating can still be changed.
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;
    static constexpr const char* ANIM_EMPTY = "Empty";
    static constexpr const char* ANIM_FILLEDIN = "FilledIn";
    static constexpr const char* TEXT_TITLE = "RatingWidget.Title";
    static constexpr const char* TEXT_GAMENAME = "Generic.GameName";
    static constexpr const char* TEXT_PLEASERATE = "RatingWidget.PleaseRate";
    static constexpr const char* TEXT_FEEDBACK = "RatingWidget.Feedback";
    static constexpr const char* TEXT_RATE = "RatingWidget.Rate";
    static constexpr const char* RATING_LOW = "RatingWidget.Low";
    static constexpr const char* RATING_HIGH = "RatingWidget.HighPrize";

    static void Describe(Fields<RatePopUp>& fields);

    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();
    /// Opens the store page, after which the next pause or resume closes this. False when it could not be opened.
    bool OpenReviewPage();
    void OnPause(bool paused) override;

private:
    void OnCreate() override { CreateSchema(); }
    void OnStart() override;
    bool IsHighRating() const;
    Routine FillStar(Handle<Animator> star, float delay);
    Routine SettleLowRating();
    void Settle(const char* buttonKey);
    void CloseAs(const char* closeType);
    static void LeaveFeedback();
    static std::string AppStoreURL();
    static std::string EscapeURL(const std::string& text);

    std::vector<Handle<Animator>> m_stars;
    Handle<Text> m_title;
    Handle<Text> m_content;
    Handle<Text> m_buttonText;
    Handle<SceneObject> m_button;
    Handle<SceneObject> m_lockInputLayer;

    int m_rating = 0;
    bool m_rated = false;
    bool m_leftFeedback = false;
};

} // namespace NuRating::UI
