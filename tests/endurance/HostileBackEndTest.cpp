#include "autoplay/Autoplayer.h"
#include "core/facade/Nuvora.h"
#include "endurance/Launches.h"
#include "endurance/LyingProxy.h"
#include "platform/Engine.h"
#include "platform/math/Random.h"
#include "server/Server.h"
#include "server/ServerAccess.h"
#include "server/records/Level.h"
#include "settings/blocks/GameplaySettings.h"
#include "support/app/OnlineAppTest.h"

using namespace testing;

namespace {

constexpr int DAY = 86'400'000;
constexpr int LONG_ENOUGH_FOR_A_RACE = 60 * 60;

/// Stands in for a value that a lie removes from its table or list.
const Json MISSING = JsonTable{{"\x7f missing", true}};

void DropMissing(Json& value) {
    if (value.IsList())
        std::erase(value.AsList(), MISSING);
    if (value.IsTable()) {
        std::vector<std::string> missing;
        for (const auto& [key, inner] : value.AsTable())
            if (inner == MISSING)
                missing.push_back(key);
        for (const std::string& key : missing)
            value.AsTable().Remove(key);
    }
}

/// Replaces some of the values of an answer that are of a kind by one of a few others, or removes them.
struct Mischief {
    const char* name;
    bool (*applies)(const Json&);
    float share;
    JsonList replacements;

    void operator()(Json& answer, int seed) const {
        Random random(seed);
        VisitAll(answer, [&](const std::string& key, Json& value) {
            // With these spoilt the rest would never be read.
            constexpr std::string_view SPARED[] = {"code", "status", "resources", "settings", "object_type"};
            if (applies(value) && std::ranges::count(SPARED, key) == 0 && random.Value() < share)
                value = replacements[random.Range(0, static_cast<int>(replacements.size()))];
        });
        VisitAll(answer, [](const std::string&, Json& value) { DropMissing(value); });
        DropMissing(answer);
    }
};

bool IsAny(const Json&) {
    return true;
}

bool IsNumber(const Json& value) {
    return value.IsNumber();
}

bool IsText(const Json& value) {
    return value.IsString();
}

bool IsBlock(const Json& value) {
    return value.IsTable();
}

const Mischief MISCHIEFS[] = {
    {"Nulls", IsAny, 0.1f, {nullptr}},
    {"MissingBlocks", IsBlock, 0.2f, {nullptr, MISSING}},
    {"WrongTypes", IsAny, 0.01f, {"text", 1, 0.5f, true, JsonList(), JsonTable(), JsonList{JsonList{nullptr}}}},
    {"Texts", IsText, 0.2f, {"", "..", "../../preferences.json", "Main", "-x", "{7}{", std::string(5000, 'W')}},
    {"AllZero", IsNumber, 1, {0}},
    {"AllHuge", IsNumber, 1, {INT32_MAX}},
    {"AllNegative", IsNumber, 1, {-1, -1000, INT32_MIN}},
    {"SomeExtreme", IsNumber, 0.1f, {0, -1, 1'000'000, INT32_MAX, INT32_MIN}},
    {"BeyondAnyRange", IsNumber, 0.02f, {INT64_MAX, INT64_MIN, 3e38f, -3e38f, 1e-38f}},
};

void PrintTo(const Mischief& mischief, std::ostream* stream) {
    *stream << mischief.name;
}

class LiedToGame : public OnlineAppTest {
protected:
    explicit LiedToGame(LyingProxy::Lie lie) : m_proxy(backend, std::move(lie)) { Configure(m_proxy.Configuration()); }

    /// One launch, a day after the last, so that nothing in the cache is fresh.
    void Launch(const char* which, const std::function<void()>& play) {
        SkipTime(DAY);
        const int exitCode = InChild([&] {
            BootGame();
            play();
            Quit();
        });
        EXPECT_EQ(exitCode, 0) << which;
    }

    /// Whether the race can be won is the back end's to say; that there is one is not.
    static void ExpectARace() {
        Autoplayer player;
        int framesRaced = 0;
        for (int frame = 0; frame < LONG_ENOUGH_FOR_A_RACE && !player.PlayFrame(); ++frame)
            framesRaced += player.Watcher().IsRacing();
        EXPECT_GT(framesRaced, 0) << "no way on from " << MenuTapper::TopView()->Path();
    }

    LyingProxy m_proxy;
};

struct HostileBackEnd : WithParamInterface<Mischief>, LiedToGame {
    HostileBackEnd() : LiedToGame(GetParam()) {}
};

struct MisdatingBackEnd : LiedToGame {
    MisdatingBackEnd() : LiedToGame(Misdate) {}

    static void Misdate(Json& answer, int) {
        VisitAll(answer, [](const std::string& key, Json& value) {
            if (key == "time" || key == "updated_on")
                value = value.AsLong() * 100;
            if (key == "loopXLevels")
                value = 77;
            if (key == "level_type")
                value = "misdated";
        });
    }
};

using SilentBackEnd = OnlineAppTest;

} // namespace

TEST_P(HostileBackEnd, NeitherBreaksTheGameNorSpoilsItsNextLaunches) {
    ForEachSeed(1, [&](int seed) {
        remove_all(options.dataDirectory);
        Random::Shared().Seed(seed);
        // Some lies cost the game its player, and then it hears no others.
        if (seed % 4 != 0) {
            m_proxy.TellTheTruth();
            Launch("the first launch", Settle);
        }
        m_proxy.TellLies(seed);
        Launch("while it is lied to", [seed] {
            Autoplayer::GoToLevel(seed % 8);
            RunSeconds(5);
        });
        Launch("with the lies in its cache", ExpectARace);
        m_proxy.TellTheTruth();
        Launch("hearing the truth again", Settle);
        Launch("with the truth in its cache", [] { EXPECT_TRUE(Autoplayer().PlayRace().finished); });
    });
}

INSTANTIATE_TEST_SUITE_P(, HostileBackEnd, ValuesIn(MISCHIEFS), PrintToStringParamName());

TEST_F(MisdatingBackEnd, DoesNotKeepLaterAnswersOut) {
    m_proxy.TellLies(0);
    const auto hasTheLies = [](bool expected) {
        Settle();
        EXPECT_EQ(Nuvora::GetGameSettings()->gameplaySettings->loopXLevels == 77, expected);
        const auto level = Darivezu::Server()->GetServer().GetObjectFromCache<GameRequests::Level>("level_01");
        EXPECT_EQ(level->levelType == "misdated", expected);
    };
    Launch("while it is lied to", [&] { hasTheLies(true); });
    m_proxy.TellTheTruth();
    Launch("hearing the truth again", [&] { hasTheLies(false); });
}

TEST_F(SilentBackEnd, HoldsUpNoRace) {
    backend.Stall("");
    App::Start(options);
    Pilot pilot;
    MenuTapper tapper;
    RaceWatcher watcher;
    // Not the autoplayer's frames, which wait for the network.
    for (int races = 0, frame = 0; races < 2; ++frame) {
        ASSERT_LT(frame, 3 * LONG_ENOUGH_FOR_A_RACE);
        pilot.Steer();
        if (!pilot.IsHolding())
            tapper.Look();
        Engine::RunFrame(FRAME);
        races += watcher.Watch().value_or(RaceResult()).finished;
    }
    Quit();
    backend.ClearFaults();
}
