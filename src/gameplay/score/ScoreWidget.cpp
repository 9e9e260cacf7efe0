/*
 * Shows the score and records from ScoreManager in optional texts. SetUp does the work: it runs at
 * the start, on each later enabling and when the placement changes. In GAME mode the score text
 * also follows ScoreChanged. In GAMEOVER mode SetUp ends the play as well, so running it again
 * shows a score of 0.
 */
#include "gameplay/score/ScoreWidget.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "gameplay/score/ScoreManager.h"
#include "platform/content/Fields.h"
#include "platform/ui/Text.h"

namespace NuGameplay {

void ScoreWidget::Describe(Fields<ScoreWidget>& fields) {
    fields.Enum("where", &ScoreWidget::m_where, {"START", "GAME", "GAMEOVER"})
        .Add("score", &ScoreWidget::m_score)
        .Add("bestScore", &ScoreWidget::m_bestScore)
        .Add("sessionBestScore", &ScoreWidget::m_sessionBestScore)
        .Add("suffix", &ScoreWidget::m_suffix)
        .Add("useUpdatedRecords", &ScoreWidget::m_useUpdatedRecords)
        .Add("bestTag", &ScoreWidget::m_bestTag)
        .Add("dailyBestTag", &ScoreWidget::m_dailyBestTag)
        .Add("toDisableOnBest", &ScoreWidget::m_toDisableOnBest)
        .Add("toDisableOnSessionBest", &ScoreWidget::m_toDisableOnSessionBest);
}

void ScoreWidget::OnStart() {
    if (m_where == TYPE::GAME)
        ScoreManager::ScoreChanged.Add(this, [this](int score) { Show(m_score, score); });
    ScoreManager::PlacementChanged.Add(this, &ScoreWidget::SetUp);
    SetUp();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // Enabling can come before OnStart, which does its own set-up. Without this check a game-over
    // screen would end the play on the first pass and show 0 on the second.
    if (m_started)
        SetUp();
}

void ScoreWidget::SetUp() const {
    const Handle<ScoreManager> scores = ScoreManager::Instance();
    const bool gameOver = m_where == TYPE::GAMEOVER;
    // These three values are read before UpdateScores, which clears the score and may raise both
    // records. With a score of 120 and a best of 100, the texts show 120 and 100 and the best tag
    // appears.
    const int score = gameOver ? scores->Score() : 0;
    const int best = scores->BestScore();
    const int sessionBest = scores->BestSessionScore();
    // Equalling a record does not count as beating it.
    if (gameOver)
        ShowRecordsBeaten(score > best, score > sessionBest);
    if (gameOver && m_useUpdatedRecords)
        scores->UpdateScores();
    Show(m_score, score);
    Show(m_bestScore, best);
    Show(m_sessionBestScore, sessionBest);
    if (gameOver && !m_useUpdatedRecords)
        scores->UpdateScores();
}

void ScoreWidget::ShowRecordsBeaten(bool best, bool sessionBest) const {
    if (m_bestTag)
        m_bestTag->SetActive(best);
    if (m_bestTag && best)
        Nuvora::PlaySFX(Darivezu::Audio()->AudioSoundList().NewRecord);
    // An all-time record takes precedence, so the two tags are not shown together.
    if (m_dailyBestTag)
        m_dailyBestTag->SetActive(sessionBest && !best);
    for (const Handle<SceneObject>& object : m_toDisableOnBest)
        object->SetActive(!best);
    for (const Handle<SceneObject>& object : m_toDisableOnSessionBest)
        object->SetActive(!sessionBest);
}

void ScoreWidget::Show(Handle<Text> text, int number) const {
    if (text)
        text->SetText(std::to_string(number) + m_suffix);
}

} // namespace NuGameplay
