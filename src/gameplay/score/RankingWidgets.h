#pragma once

#include "platform/content/Template.h"
#include "platform/math/Color.h"

#include <optional>

class Image;
class Text;

namespace NuGameplay {

class RankedPlayer;

/// One row of a ranking.
class RankingCell : public Component {
public:
    static void Describe(Fields<RankingCell>& fields);

    /// Shows a competitor at a position counted from 0.
    void Init(const RankedPlayer& player, int position);

private:
    /// The key of the points' pattern.
    std::string m_pointsFormat = "{0}pts";
    Handle<Image> m_background;
    Handle<Image> m_icon;
    Handle<Text> m_nameText;
    /// May be left out.
    Handle<Text> m_pointsText;
    Handle<Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;

    bool m_colorLocalPlayerDifferent = false;
    Color m_otherBackgroundColor = Color::BLACK;
    Color m_playeBackgroundrColor{0.5f, 0.5f, 0.5f};
    Color m_otherTextColor = Color::BLACK;
    Color m_playerTextColor{0.5f, 0.5f, 0.5f};
    bool m_colorWinningPositions = true;
    Color m_firstColor{1, 0.92f, 0.016f};
    Color m_secondColor{0.5f, 0.5f, 0.5f};
    Color m_thirdColor{1, 0, 1};
    Color m_normalColor = Color::BLACK;

    std::optional<float> m_authoredFontSize;
};

/// A row for every competitor, as the ranking stands when this starts.
class RankingWidget : public Component {
public:
    static void Describe(Fields<RankingWidget>& fields);

private:
    void OnStart() override;

    Template m_cellModel;
    Handle<SceneObject> m_layout;
};

/// The top of the ranking, kept up to date, with an extra row for a local player who is further down.
class RealTimeRankingWidget : public Component {
public:
    static void Describe(Fields<RealTimeRankingWidget>& fields);

private:
    void OnCreate() override;
    void Refresh() const;

    std::vector<Handle<RankingCell>> m_elements;
    /// May be left out.
    Handle<RankingCell> m_extraElement;
};

} // namespace NuGameplay
