#include "autoplay/Autoplayer.h"
#include "core/facade/Nuvora.h"
#include "endurance/Launches.h"
#include "endurance/LyingProxy.h"
#include "market/MarketAccess.h"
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

using Told = LyingProxy::Told;

/// Replaces some of the values of an answer that are of a kind by one of a few others, or removes them.
struct Mischief {
    bool (*applies)(const Json&);
    float share;
    JsonList replacements;

    void operator()(Told& told, int seed) const {
        Json& answer = told.answer;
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

/// The same paths for one seed, and others for the next.
Random ForPath(const Told& told, int seed) {
    uint64_t hash = static_cast<uint64_t>(seed);
    for (const char letter : told.path)
        hash = hash * 131 + static_cast<unsigned char>(letter);
    return Random(hash);
}

/// Half of the paths answer with an envelope that holds no answer.
void LeaveOutTheResponse(Told& told, int seed) {
    if (ForPath(told, seed).Value() < 0.5f)
        told.answer = nullptr;
}

/// Half of the paths send the game to a test environment, of which its configuration knows none.
void Redirect(Told& told, int seed) {
    if (ForPath(told, seed).Value() < 0.5f)
        told = {told.path, 421, nullptr};
}

/// Keeps the tutorial and no more levels than the shipped settings loop over.
void ShortenTheLevelList(Told& told, int seed) {
    if (told.path != "crestrider/levels")
        return;
    const auto kept = static_cast<size_t>(1 + Random(seed).Range(1, 8));
    JsonList order;
    VisitAll(told.answer, [&](const std::string& key, Json& value) {
        if (key == "ordered_level_ids" && value.IsList()) {
            value.AsList().resize(std::min(value.AsList().size(), kept));
            order = value.AsList();
        }
    });
    const auto isDropped = [&](const Json& id) { return std::ranges::count(order, id) == 0; };
    VisitAll(told.answer, [&](const std::string& key, Json& value) {
        if (key == "order")
            std::erase_if(value.AsList(), isDropped);
        if (key == "hits")
            for (const auto& [id, level] : JsonTable(value.AsTable()))
                if (isDropped(id))
                    value.AsTable().Remove(id);
    });
}

/// Takes the name and the formats from one upgrade, and the prize boxes or all the gameplay settings.
void LeaveOutSettingsBlocks(Told& told, int seed) {
    if (told.path != "games-settings")
        return;
    Random random(seed);
    VisitAll(told.answer, [&](const std::string& key, Json& value) {
        if (key == "upgradeSettings") {
            std::vector<std::string> upgrades;
            for (const auto& [name, block] : value.AsTable())
                if (name.ends_with("UpgradeSettings"))
                    upgrades.push_back(name);
            JsonTable& upgrade =
                value.AsTable().Find(upgrades.at(random.Range(0, static_cast<int>(upgrades.size()))))->AsTable();
            for (const char* text : {"upgradeName", "costFormat", "benefitFormat"})
                upgrade.Remove(text);
        }
        if (key == "gameplaySettings" && random.Value() < 0.5f)
            value.AsTable().Remove("prizeBoxSettings");
        else if (key == "gameplaySettings")
            value = MISSING;
    });
    VisitAll(told.answer, [](const std::string&, Json& value) { DropMissing(value); });
}

/// Acknowledges ledger records far beyond those sent, up to the largest index there can be.
void AcknowledgeTooMuch(Told& told, int seed) {
    Random random(seed);
    VisitAll(told.answer, [&](const std::string& key, Json& value) {
        if (key != "current_mutation_index")
            return;
        const int choices[] = {INT32_MAX, INT32_MAX - 1, random.Range(value.AsInt() + 1, INT32_MAX)};
        value = choices[random.Range(0, 3)];
    });
}

struct Hostility {
    const char* name;
    LyingProxy::Lie lie;
};

const Hostility HOSTILITIES[] = {
    {"Nulls", Mischief{IsAny, 0.1f, {nullptr}}},
    {"MissingBlocks", Mischief{IsBlock, 0.2f, {nullptr, MISSING}}},
    {"WrongTypes",
     Mischief{IsAny, 0.01f, {"text", 1, 0.5f, true, JsonList(), JsonTable(), JsonList{JsonList{nullptr}}}}},
    {"Texts",
     Mischief{IsText, 0.2f, {"", "..", "../../preferences.json", "Main", "-x", "{7}{", std::string(5000, 'W')}}},
    {"AllZero", Mischief{IsNumber, 1, {0}}},
    {"AllHuge", Mischief{IsNumber, 1, {INT32_MAX}}},
    {"AllNegative", Mischief{IsNumber, 1, {-1, -1000, INT32_MIN}}},
    {"SomeExtreme", Mischief{IsNumber, 0.1f, {0, -1, 1'000'000, INT32_MAX, INT32_MIN}}},
    {"BeyondAnyRange", Mischief{IsNumber, 0.02f, {INT64_MAX, INT64_MIN, 3e38f, -3e38f, 1e-38f}}},
    {"NoResponse", LeaveOutTheResponse},
    {"RedirectsToNoAddress", Redirect},
    {"ShortLevelList", ShortenTheLevelList},
    {"SettingsBlocksLeftOut", LeaveOutSettingsBlocks},
    {"HugeAcknowledgements", AcknowledgeTooMuch},
};

void PrintTo(const Hostility& hostility, std::ostream* stream) {
    *stream << hostility.name;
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

struct HostileBackEnd : WithParamInterface<Hostility>, LiedToGame {
    HostileBackEnd() : LiedToGame(GetParam().lie) {}
};

struct MisdatingBackEnd : LiedToGame {
    MisdatingBackEnd() : LiedToGame(Misdate) {}

    static void Misdate(Told& told, int) {
        VisitAll(told.answer, [](const std::string& key, Json& value) {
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
            // A spend is uploaded at once, so that the ledger's acknowledgements are lied about too.
            for (int spend = 0; spend < 2; ++spend) {
                Darivezu::Market()->DoCurrencyTransaction("coin", -1, "");
                RunSeconds(2.5f);
            }
        });
        Launch("with the lies in its cache", ExpectARace);
        m_proxy.TellTheTruth();
        const size_t asked = backend.Requests("games-settings").size();
        Launch("hearing the truth again", Settle);
        EXPECT_GT(backend.Requests("games-settings").size(), asked) << "the lies left the game nothing to ask";
        Launch("with the truth in its cache", [] { EXPECT_TRUE(Autoplayer().PlayRace().finished); });
    });
}

INSTANTIATE_TEST_SUITE_P(, HostileBackEnd, ValuesIn(HOSTILITIES), PrintToStringParamName());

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
