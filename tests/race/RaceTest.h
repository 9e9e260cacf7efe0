#pragma once

#include "autoplay/Autoplayer.h"
#include "game/flow/GameManager.h"
#include "game/flow/RaceTuning.h"
#include "game/foam/Globule.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "support/app/AppTest.h"

/// A runner's state, by name, in a failure's message.
inline void PrintTo(CharacterPlayer::State state, std::ostream* out) {
    static constexpr std::array<const char*, 8> NAMES{"WAITING",  "RUNNING", "CLIMBING", "DEAD",
                                                      "FINISHED", "STEP_UP", "FALLING",  "HOP"};
    *out << NAMES.at(static_cast<std::size_t>(state));
}

/// The whole game, in a race.
class RaceTest : public AppTest {
protected:
    using State = CharacterPlayer::State;

    /// Beside the level's tracks, over the same sea.
    static constexpr float PROVING_GROUND_X = 20;

    /// Boots, and taps through to the "Go" of that level.
    void StartRace(int level = 1) {
        Random::Shared().Seed(1);
        BootGame();
        Autoplayer::GoToLevel(level);
        Autoplayer menus(Autoplayer::Style::IDLE);
        for (int frame = 0; frame < 2000 && !menus.Watcher().IsRacing(); ++frame)
            menus.PlayFrame();
        ASSERT_TRUE(menus.Watcher().IsRacing());
        RunFrames(2);
    }

    /// Puts a piece of track on the proving ground, from `z` on.
    static Handle<SceneObject> Place(const std::string& piece, float z, float y, float height, float length) {
        const Handle<SceneObject> object = Template("Track/" + piece).Instantiate({PROVING_GROUND_X, y, z}, {});
        object->SetLocalScale({1, height, length});
        return object;
    }

    /// Starts a race, and moves the player to z = 0 on flat ground that ends at `groundEnd`.
    void StartOnProvingGround(float groundEnd = 100) {
        StartRace();
        Place("Ground", -5, 0, 3, groundEnd + 5);
        Player().Object().SetPosition({PROVING_GROUND_X, 0, 0});
    }

    /// Moves the player to just before the finish line, and runs it across.
    static void CrossTheLine() {
        Player().Object().SetPosition(Level::Instance()->Destination()->Position() + Vector3::BACK * 2);
        ASSERT_TRUE(RunUntil([] { return Position().z > Level::Instance()->Destination()->Position().z + 1; }, 3));
    }

    static CharacterPlayer& Player() { return *Level::Instance()->GetPlayer(); }
    static CharacterAI& Rival() { return *Level::Instance()->GetAI(); }
    static Weapon& Gun() { return *Player().GetComponent<Character>()->GetWeapon(); }
    static Vector3 Position() { return Player().Object().Position(); }
    [[nodiscard]] static bool Reaches(State state, float seconds = 10) {
        return RunUntil([state] { return Player().GetPlayerState() == state; }, seconds);
    }

    static void Hold() {
        Input::MovePointer({270, 480});
        Input::PressPointer();
    }

    static std::vector<Handle<Globule>> Blobs(bool players = true) {
        std::vector<Handle<Globule>> blobs = SceneObject::FindAll<Globule>();
        std::erase_if(blobs, [players](const Handle<Globule>& blob) { return blob->IsPlayers() != players; });
        return blobs;
    }
};
