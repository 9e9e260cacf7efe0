/*
 * Turns the list held by Ranking into rows on screen, taking a player's index there as the
 * position. RankingWidget makes one cell for each player at its start and does not follow later
 * changes. RealTimeRankingWidget has a fixed set of cells and fills them again on each
 * RankingChanged, so a cell's Init must give the same result however often it runs.
 */
#include "gameplay/score/RankingWidgets.h"

#include "core/facade/Nuvora.h"
#include "gameplay/score/Ranking.h"
#include "platform/content/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void RankingCell::Describe(Fields<RankingCell>& fields) {
    fields.Add("pointsFormat", &RankingCell::m_pointsFormat)
        .Add("background", &RankingCell::m_background)
        .Add("icon", &RankingCell::m_icon)
        .Add("nameText", &RankingCell::m_nameText)
        .Add("pointsText", &RankingCell::m_pointsText)
        .Add("positionText", &RankingCell::m_positionText)
        .Add("fontSizeChangePerPosition", &RankingCell::m_fontSizeChangePerPosition)
        .Add("colorLocalPlayerDifferent", &RankingCell::m_colorLocalPlayerDifferent)
        .Add("otherBackgroundColor", &RankingCell::m_otherBackgroundColor)
        .Add("playeBackgroundrColor", &RankingCell::m_playeBackgroundrColor)
        .Add("otherTextColor", &RankingCell::m_otherTextColor)
        .Add("playerTextColor", &RankingCell::m_playerTextColor)
        .Add("colorWinningPositions", &RankingCell::m_colorWinningPositions)
        .Add("firstColor", &RankingCell::m_firstColor)
        .Add("secondColor", &RankingCell::m_secondColor)
        .Add("thirdColor", &RankingCell::m_thirdColor)
        .Add("normalColor", &RankingCell::m_normalColor);
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    m_nameText->SetText(player.Name());
    if (m_pointsText)
        m_pointsText->SetText(Nuvora::GetLocalisedText(m_pointsFormat, {std::to_string(player.Points())}));
    // When this is off, the authored colours stay. When it is on, both cases set a colour, because
    // a reused cell may have shown the other kind of player before.
    if (m_colorLocalPlayerDifferent) {
        m_background->SetColor(player.IsLocalPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        m_nameText->SetColor(player.IsLocalPlayer() ? m_playerTextColor : m_otherTextColor);
    }
    m_positionText->SetText(std::to_string(position + 1));
    // The size is remembered on the first call, so that refills do not shrink the text further
    // each time. With an authored size of 40 and a change of 2, position 3 gives 34 on every call.
    // The floor of 1 keeps far positions from reaching zero or a negative size.
    m_authoredFontSize = m_authoredFontSize.value_or(m_nameText->FontSize());
    m_nameText->SetFontSize(
        std::max(*m_authoredFontSize - static_cast<float>(position * m_fontSizeChangePerPosition), 1.0f));
    // Positions 0, 1 and 2 have their own colours; position 7, say, is cut to 3 and gets the
    // normal one.
    if (m_colorWinningPositions)
        m_icon->SetColor(
            std::array{m_firstColor, m_secondColor, m_thirdColor, m_normalColor}.at(std::min(position, 3)));
}

void RankingWidget::Describe(Fields<RankingWidget>& fields) {
    fields.Add("cellModel", &RankingWidget::m_cellModel).Add("layout", &RankingWidget::m_layout);
}

void RankingWidget::OnStart() {
    int position = 0;
    for (const Handle<RankedPlayer>& player : Ranking::RankedPlayers())
        m_cellModel.Instantiate(m_layout)->GetComponent<RankingCell>()->Init(*player, position++);
}

void RealTimeRankingWidget::Describe(Fields<RealTimeRankingWidget>& fields) {
    fields.Add("elements", &RealTimeRankingWidget::m_elements)
        .Add("extraElement", &RealTimeRankingWidget::m_extraElement);
}

void RealTimeRankingWidget::OnCreate() {
    Ranking::RankingChanged.Add(this, &RealTimeRankingWidget::Refresh);
    // Fills the rows at once, since the next event comes only after another change.
    Refresh();
}

void RealTimeRankingWidget::Refresh() const {
    const std::vector<Handle<RankedPlayer>>& ranking = Ranking::RankedPlayers();
    bool localShown = false;
    for (int row = 0; row < std::ssize(m_elements); ++row) {
        // There may be fewer players than rows. Spare rows are hidden, and the ranking is not
        // indexed for them.
        const bool filled = row < std::ssize(ranking);
        m_elements[row]->Object().SetActive(filled);
        if (filled)
            m_elements[row]->Init(*ranking[row], row);
        localShown = localShown || (filled && ranking[row]->IsLocalPlayer());
    }
    if (!m_extraElement)
        return;
    m_extraElement->Object().SetActive(!localShown);
    // Searching from the back finds the lowest placed local player if there are several.
    const auto local =
        std::find_if(ranking.rbegin(), ranking.rend(), [](const auto& player) { return player->IsLocalPlayer(); });
    // Turns the reverse iterator into an index from the front. With five players and the local one
    // last, the distance to rend() is 5, so the position is 4 and the cell shows 5.
    if (!localShown && local != ranking.rend())
        m_extraElement->Init(**local, static_cast<int>(ranking.rend() - local) - 1);
}

} // namespace NuGameplay
