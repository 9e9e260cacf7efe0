#pragma once

#include "platform/content/Template.h"

class RigidBody;
class Text;
namespace NuGameplay {
class RankedPlayer;
class TextWriter;
class TimerWidget;
} // namespace NuGameplay

/// Runs the "Toolkit" scene: timed rounds of scoring that exercise the features which the race does not use.
class ToolkitDemo : public Component {
public:
    static void Describe(Fields<ToolkitDemo>& fields);

    /// Counts as a level won: points, experience and perhaps a key.
    void OnScorePressed();
    void OnPrizesPressed();

private:
    void OnStart() override;
    void OnFrame() override;
    void StartRound();
    void EndRound();
    void Say(const std::string& key) const;

    Handle<NuGameplay::TimerWidget> m_timer;
    Handle<NuGameplay::TextWriter> m_writer;
    Handle<Text> m_keys;
    Handle<NuGameplay::RankedPlayer> m_localPlayer;
    Handle<RigidBody> m_leader;
    /// What the leader chases round the circuit.
    Handle<SceneObject> m_goal;
    Template m_follower;
    Template m_results;
    int m_levelsWon = 0;
};
