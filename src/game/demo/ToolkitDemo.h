#pragma once

#include "gameplay/input/DragControl.h"
#include "platform/content/Template.h"

class RigidBody;
class Text;
namespace NuGameplay {
class RankedPlayer;
class TextWriter;
class TimerWidget;
} // namespace NuGameplay

/// Runs the "Toolkit" scene: timed rounds of scoring that exercise the features which the race does not use.
/// The leader of the flock chases its goal round the circuit, unless the joystick steers it.
class ToolkitDemo : public Component, public NuGameplay::IJoyControllable {
public:
    /// The resource that counts the leader's passes through the gate.
    static constexpr const char* LAPS = "Laps";

    static void Describe(Fields<ToolkitDemo>& fields);

    /// Counts as a level won: points, experience and perhaps a key.
    void OnScorePressed();
    void OnPrizesPressed();
    void OnGatePassed();

    void ControlStart() override { m_steering = true; }
    void ControlChanged(Vector2 offset) override { m_steer = offset; }
    void ControlStop() override { m_steering = false; }

private:
    void OnCreate() override;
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
    bool m_steering = false;
    /// The joystick's offset, in screen widths.
    Vector2 m_steer;
};
