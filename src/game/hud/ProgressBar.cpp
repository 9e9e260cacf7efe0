/*
 * Turns a runner's share of the course into a place for that runner's marker and, for runner 0
 * alone, into the fill of the bar. Markers are looked up with `at`, so a runner number that has no
 * marker throws.
 */
#include "game/hud/ProgressBar.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"

namespace {

constexpr float FILL_AT_START = 0.05f;
constexpr float FILL_OVER_RACE = 0.87f;

} // namespace

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("playerLines", &ProgressBar::m_playerLines)
        .Add("leftmostLinePosition", &ProgressBar::m_leftmostLinePosition)
        .Add("rightmostLinePosition", &ProgressBar::m_rightmostLinePosition)
        .Add("progressBarFill", &ProgressBar::m_progressBarFill);
}

void ProgressBar::SetPlayerPosition(int playerNum, float position) {
    SceneObject& marker = *m_playerLines.at(playerNum);
    Vector3 place = marker.LocalPosition();
    place.x = Math::Lerp(m_leftmostLinePosition, m_rightmostLinePosition, position);
    marker.SetLocalPosition(place);
    // The fill goes from 0.05 at the start to 0.92 at the finish; halfway gives 0.5 * 0.87 + 0.05
    // = 0.485.
    if (playerNum == 0)
        m_progressBarFill->SetFill(position * FILL_OVER_RACE + FILL_AT_START);
}

void ProgressBar::ConfigProgressBar(bool isFTUE) {
    if (isFTUE)
        m_playerLines.at(AI_INDEX)->SetActive(false);
}
