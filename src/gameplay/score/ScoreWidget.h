#pragma once

#include "platform/scene/Component.h"

class Text;

namespace NuGameplay {

/// Shows the score and the two records. On a game-over screen it also ends the play, and shows what was beaten.
class ScoreWidget : public Component {
public:
    enum class TYPE { START, GAME, GAMEOVER };

    static void Describe(Fields<ScoreWidget>& fields);

private:
    void OnStart() override;
    void OnEnable() override;
    void SetUp() const;
    void ShowRecordsBeaten(bool best, bool sessionBest) const;
    void Show(Handle<Text> text, int number) const;

    TYPE m_where = TYPE::START;
    // Any of the texts and tags may be left out.
    Handle<Text> m_score;
    Handle<Text> m_bestScore;
    Handle<Text> m_sessionBestScore;
    std::string m_suffix;
    /// Ends the play before the texts are set instead of after. They show the old records either way.
    bool m_useUpdatedRecords = false;
    Handle<SceneObject> m_bestTag;
    Handle<SceneObject> m_dailyBestTag;
    std::vector<Handle<SceneObject>> m_toDisableOnBest;
    std::vector<Handle<SceneObject>> m_toDisableOnSessionBest;
    bool m_started = false;
};

} // namespace NuGameplay
