#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/scene/Event.h"

namespace NuGameplay {

/// A competitor. It is in the `Ranking` for as long as it lives.
class RankedPlayer : public Component {
public:
    static void Describe(Fields<RankedPlayer>& fields);

    const std::string& Name() const { return m_name; }
    const std::string& GetName() const { return Name(); }
    int Points() const { return m_points; }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }

    /// These two have the ranking sorted again.
    void AddPoints(int points);
    void SetPoints(int points);
    /// These three do not.
    void Init(std::string name, bool isLocalPlayer);
    void Reset() { m_points = 0; }
    void ChangeName(std::string name) { m_name = std::move(name); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;
};

/// The live order of the competitors, sorted at most once a frame, after the frame's updates.
class Ranking : public NuCore::Utils::MonoSingleton<Ranking> {
public:
    static inline Event<> RankingChanged;
    static void SendRankingChangedEvent() { RankingChanged.Raise(); }

    /// Best first.
    static const std::vector<Handle<RankedPlayer>>& RankedPlayers() { return s_ranking; }
    static void RegisterElement(Handle<RankedPlayer> player);
    static void DeregisterElement(Handle<RankedPlayer> player) { std::erase(s_ranking, player); }
    static void Clear() { s_ranking.clear(); }
    /// Asks for a sort.
    static void ScoreChanged();

    /// Negative when `x` comes first: by points, then a local player, then the name that is later in the alphabet.
    static int Compare(const RankedPlayer& x, const RankedPlayer& y);

private:
    void Init() override {}
    void OnLateFrame() override;

    static inline std::vector<Handle<RankedPlayer>> s_ranking;
    bool m_scoreChanged = false;
};

} // namespace NuGameplay
