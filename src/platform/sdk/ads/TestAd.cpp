/*
 * Runs a test ad's view: on each frame it adds up real time, updates the countdown and reports
 * through a callback what happens. That callback, held from `Begin` to `Close`, also marks the ad
 * as running.
 */
#include "platform/sdk/ads/TestAd.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/UIRect.h"

void TestAd::Describe(Fields<TestAd>& fields) {
    fields.Add("seconds", &TestAd::m_seconds)
        .Add("countdown", &TestAd::m_countdown)
        .Add("progress", &TestAd::m_progress)
        .Add("strip", &TestAd::m_strip)
        .Action("Click", &TestAd::Click)
        .Action("Close", &TestAd::Close);
}

void TestAd::Begin(std::function<void(Happening)> report) {
    m_report = std::move(report);
    m_report(Happening::OPENED);
    // Without a length the ad is a banner, which leaves the back key alone.
    if (m_seconds > 0)
        Input::CaptureBack(*this, [this] { Close(); });
}

void TestAd::Place(Vector2 size, bool atTop) {
    m_strip->SetSize(size);
    m_strip->SetAnchor(atTop ? UIRect::Anchor::TOP : UIRect::Anchor::BOTTOM);
    // Half the height away from the anchor: a height of 150 gives -75 at the top and 75 at the
    // bottom.
    m_strip->SetAnchoredPosition({0, (atTop ? -size.y : size.y) / 2});
}

void TestAd::OnFrame() {
    if (m_seconds <= 0 || !m_report)
        return;
    // A stalled frame adds no more than `Time::MAX_DELTA` to the time watched.
    m_watched += std::min(Time::RealDelta(), Time::MAX_DELTA);
    m_progress->SetFill(m_watched / m_seconds);
    // Rounded up: 4.2 seconds left show as 5, and 0 appears only when the time is up.
    m_countdown->SetText(std::to_string(std::max(Math::CeilToInt(m_seconds - m_watched), 0)));
    if (m_watched >= m_seconds) {
        m_report(Happening::REWARDED);
        Close();
    }
}

void TestAd::Click() {
    if (m_report)
        m_report(Happening::CLICKED);
}

void TestAd::Close() {
    // The callback is taken out before it is called, so a second close, or a click after it,
    // reports nothing.
    if (const auto report = std::exchange(m_report, {}))
        report(Happening::CLOSED);
    Object().Destroy();
}
