/*
 * Keeps competitors in a shared static list and sorts it lazily. Players enter and leave the list
 * as they are created and destroyed; a new entry or a changed score only sets a flag on the
 * Ranking instance. OnLateFrame then sorts once, however many changes came in, and raises
 * RankingChanged.
 */
#include "gameplay/score/Ranking.h"

#include "core/utils/ListExtensions.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"

#include <strings.h>

namespace NuGameplay {

void RankedPlayer::Describe(Fields<RankedPlayer>& fields) {
    fields.Add("points", &RankedPlayer::m_points)
        .Add("name", &RankedPlayer::m_name)
        .Add("isLocalPlayer", &RankedPlayer::m_isLocalPlayer)
        .Action("AddPoints", &RankedPlayer::AddPoints);
}

void RankedPlayer::AddPoints(int points) {
    // The sum is made in 64 bits and then clamped, as adding two ints could overflow.
    SetPoints(Math::Saturate(int64_t{m_points} + points));
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    Ranking::ScoreChanged();
}

void RankedPlayer::Init(std::string name, bool isLocalPlayer) {
    m_name = std::move(name);
    m_isLocalPlayer = isLocalPlayer;
    m_points = 0;
}

void RankedPlayer::OnCreate() {
    Ranking::RegisterElement(this);
}

void RankedPlayer::OnDestroy() {
    Ranking::DeregisterElement(this);
}

void Ranking::RegisterElement(Handle<RankedPlayer> player) {
    if (ListExtensions::Contains(s_ranking, player))
        return;
    s_ranking.push_back(player);
    ScoreChanged();
}

void Ranking::ScoreChanged() {
    // Without an instance the request is dropped, though the list itself still changes.
    if (const Handle<Ranking> ranking = Instance())
        ranking->m_scoreChanged = true;
}

int Ranking::Compare(const RankedPlayer& x, const RankedPlayer& y) {
    if (x.Points() != y.Points())
        return x.Points() > y.Points() ? -1 : 1;
    if (x.IsLocalPlayer() != y.IsLocalPlayer())
        return x.IsLocalPlayer() ? -1 : 1;
    // The arguments are swapped, so "Zoe" comes before "Adam" on equal points. Names that differ
    // only in case fall through to an exact comparison, which puts "ANNA" before "anna".
    const int alphabetical = strcasecmp(y.Name().c_str(), x.Name().c_str());
    return alphabetical != 0 ? alphabetical : x.Name().compare(y.Name());
}

void Ranking::OnLateFrame() {
    // The flag is cleared before the event goes out, so a score changed by a listener is sorted on
    // the next pass.
    if (!std::exchange(m_scoreChanged, false))
        return;
    std::stable_sort(s_ranking.begin(), s_ranking.end(),
                     [](const auto& x, const auto& y) { return Compare(*x, *y) < 0; });
    SendRankingChangedEvent();
}

} // namespace NuGameplay
