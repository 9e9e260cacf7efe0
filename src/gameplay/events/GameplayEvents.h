#pragma once

#include "platform/scene/Event.h"

/// The big moments of a race. Whoever sees one raises it here, so the race's components need no
/// references to one another.
class GameplayEvents {
public:
    static inline Event<> DummyEvent;
    /// The player crossed the end line.
    static inline Event<> FinishLineEvent;
    /// "Go": the runners set off.
    static inline Event<> CountdownFinishedEvent;
    /// A runner is back at its checkpoint; the argument is true for the player.
    static inline Event<bool> RacerDiedEvent;
    /// The player crossed the line first, and the bonus stage begins.
    static inline Event<> EnableMinigameEvent;
    /// The player has turbo for this level.
    static inline Event<> TurboActivated;
    /// The tutorial starts its lesson.
    static inline Event<> ActivateFTUE;
    /// The tutorial is complete.
    static inline Event<> DeactivateFTUE;
    /// The race is over, won or lost.
    static inline Event<> RaceComplete;
    /// The player's blobs are to dissolve.
    static inline Event<> ShrinkFoam;
    /// The results of a won level are left, just before the next one loads.
    static inline Event<> LevelComplete;
    static inline Event<> StageComplete;
    static inline Event<> GameOver;
    /// The restart button reloaded the level.
    static inline Event<> RestartedGame;
    /// A race was started, ahead of its countdown.
    static inline Event<> GameStarted;

    static void SendDummyEvent() { DummyEvent.Raise(); }
    static void SendFinishLineEvent() { FinishLineEvent.Raise(); }
    static void SendCountdownFinishedEvent() { CountdownFinishedEvent.Raise(); }
    static void SendRacerDiedEvent(bool isPlayer) { RacerDiedEvent.Raise(isPlayer); }
    static void SendEnableMinigameEvent() { EnableMinigameEvent.Raise(); }
    static void SendTurboActivatedEvent() { TurboActivated.Raise(); }
    static void SendActivateFTUEEvent() { ActivateFTUE.Raise(); }
    static void SendDeactivateFTUEEvent() { DeactivateFTUE.Raise(); }
    static void SendRaceCompleteEvent() { RaceComplete.Raise(); }
    static void SendShrinkFoamEvent() { ShrinkFoam.Raise(); }
    static void SendLevelCompleteEvent() { LevelComplete.Raise(); }
    static void SendStageCompleteEvent() { StageComplete.Raise(); }
    static void SendGameOverEvent() { GameOver.Raise(); }
    static void SendRestartGameEvent() { RestartedGame.Raise(); }
    static void SendGameStartedEvent() { GameStarted.Raise(); }
};
