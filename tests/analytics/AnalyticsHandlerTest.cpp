/*
 * Checks the path of a named event through the handler: sampling lists decide which provider may
 * see it, its text values are filtered, and the providers then log it. A spy provider writes down
 * what gets through, and one that throws shows that a failure does not stop the others. Most tests
 * use the fixture's own handler; the one for outside services goes through the booted application
 * and reads the recorded calls instead. Sampling lists are read from the global game settings, so
 * they have to be in place before the handler samples.
 */
#include "analytics/named/AnalyticDebugProvider.h"
#include "core/facade/Nuvora.h"
#include "platform/sdk/StandIn.h"
#include "platform/ui/Text.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/AnalyticsSettings.h"
#include "support/app/AppTest.h"

using namespace NuAnalytics;
using testing::ElementsAre;

namespace {

/// Notes each event as its name followed by its parameters, if it has any.
class SpyProvider : public Provider {
public:
    explicit SpyProvider(std::vector<std::string>& seen) : Provider("Spy"), m_seen(seen) {}

private:
    void LogEventInternal(const std::string& eventName, const Json& parameters) override {
        // An event without parameters is noted by its bare name, which lets Passing join the names
        // into a short text such as "bA".
        m_seen.push_back(eventName + (parameters.IsNull() ? "" : parameters.Dump()));
    }

    std::vector<std::string>& m_seen;
};

class BrokenProvider : public Provider {
public:
    BrokenProvider() : Provider("Broken") {}

private:
    void LogEventInternal(const std::string&, const Json&) override { throw std::runtime_error("broken"); }
};

class NamedEvents : public AppTest {
public:
    static void SetSampling(const std::string& lists) {
        // A new block replaces the old one as a whole, so no list of an earlier call remains in
        // the settings.
        const auto block = std::make_shared<NuGameSettings::AnalyticsSamplingSettings>();
        block->ParseResponse({{"samplingLists", Json::Parse(lists)}});
        Nuvora::GetGameSettings()->analitycsSamplingSettings = block;
    }

    void AddSpy() { handler.RegisterProvider(std::make_unique<SpyProvider>(seen)); }

    /// Which of the events "a", "b", "c" and "A" reach the spy.
    std::string Passing() {
        // Forgets earlier events, so the answer covers this round alone.
        seen.clear();
        for (const char* name : {"a", "b", "c", "A"})
            handler.SendEvent(name);
        return fmt::format("{}", fmt::join(seen, ""));
    }

    // Declared before the handler, which owns the spy that refers to it. Members are destroyed in
    // reverse, so the list outlives the spy.
    std::vector<std::string> seen;
    AnalyticsHandler handler;
};

std::string List(bool isWhiteList, const std::string& events, const std::string& providers = R"("Spy")") {
    // Doubled braces print as single ones. An allow-list for "a" becomes {"isWhiteList": true,
    // "events": ["a"], "providers": ["Spy"]}.
    return fmt::format(R"({{"isWhiteList": {}, "events": [{}], "providers": [{}]}})", isWhiteList, events, providers);
}

} // namespace

TEST_F(NamedEvents, AreSampledByTheListsOfTheSettings) {
    const struct {
        const char* why;
        std::string lists;
        // The names that get through, in sending order. Allowing "a" and "b" while blocking "b"
        // leaves "a"; the capital letter shows that case matters.
        const char* passing;
    } cases[] = {
        {"an allow-list matches exactly", List(true, R"("a")"), "a"},
        {"earlier lists are forgotten", "", "abcA"},
        {"a block-list", List(false, R"("a", "c")"), "bA"},
        {"both kinds apply", List(true, R"("a", "b")") + "," + List(false, R"("b")"), "a"},
        {"the last of a kind wins", List(true, R"("a")") + "," + List(true, R"("b")"), "b"},
        {"a list without events is skipped", List(true, R"("a")") + "," + List(true, ""), "a"},
        {"a list without providers is skipped", List(true, R"("a")", ""), "abcA"},
        {"provider names match exactly", List(true, R"("a")", R"("spy", "Tarvo")"), "abcA"},
    };
    Boot();
    AddSpy();
    for (const auto& test : cases) {
        // The brackets make an array of the joined lists, and an empty text becomes an array
        // without lists.
        SetSampling("[" + test.lists + "]");
        // The same handler is used for all rows, so it has to drop what the row before had set.
        handler.SetSampling();
        EXPECT_EQ(Passing(), test.passing) << test.why;
    }
}

TEST_F(NamedEvents, AreSampledAnewByTheFirstFreshDocumentOnly) {
    Boot();
    handler.Initialize("");
    AddSpy();
    // The second document allows only "b", but "a" is still expected, as sampling is not repeated
    // after the first update.
    for (const char* allowed : {R"("a")", R"("b")"}) {
        SetSampling("[" + List(true, allowed) + "]");
        NuGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
        EXPECT_EQ(Passing(), "a");
    }
}

TEST_F(NamedEvents, HaveTheirTextValuesFilteredAndPassABrokenProvider) {
    // Registered ahead of the spy, so its exception comes first and would keep events from the spy
    // if it were not caught.
    handler.RegisterProvider(std::make_unique<BrokenProvider>());
    AddSpy();
    // Spaces, slashes and hyphens turn into underscores in the value, but the event's name and the
    // parameter's key stay as they are.
    handler.SendEvent("a b", "c-d", "e f/g-h");
    handler.SendEvent("many", {{"count", -3}, {"text", "1-2"}});
    // A key given twice makes the whole event disappear; neither value is logged.
    handler.SendEvent("repeated", {{"count", 1}, {"count", 2}});
    handler.EnableEvents(false);
    handler.SendEvent("off");
    EXPECT_THAT(seen, ElementsAre(R"(a b{"c-d":"e_f_g_h"})", R"(many{"count":-3,"text":"1_2"})"));
}

TEST_F(NamedEvents, ReachTheOutsideServicesWithoutTheirKeys) {
    using Phase = AnalyticsHandler::ProgressPhase;
    using State = AnalyticsHandler::ProgressState;
    const std::string key = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    // Set before Boot, so that the key is there when the services start.
    Configure({{"attributionKey", key}});
    // The start-up component initialises two of the services as well; here the providers must do it alone.
    EditRootComponents([](JsonTable& components) { components.Remove("Analytics"); });
    Boot();
    RunFrames(2);
    // NO_SCORE is reported as "no score", whereas the score of 0 in the next call is a real one
    // and is passed on as 0.
    Nuvora::SendProgressionEvent(3, 1, Phase::LEVEL_PROGRESS, State::FAIL, AnalyticsHandler::NO_SCORE);
    Nuvora::SendProgressionEvent(4, 0, Phase::FIGHT_WITH_BOSS, State::COMPLETE, 0);
    Nuvora::SendEvent("upgrade_pressed");
    // Reaches the handler like the event before it, but must be missing from the social calls
    // below.
    Nuvora::SendEvent("not_for_the_social_network");

    // The record tells that a key was given, without showing it.
    EXPECT_THAT(StandIn::Calls("Attribution"), ElementsAre("Instance(with key)", "Connect()"));
    EXPECT_THAT(StandIn::Calls("Progression"),
                ElementsAre("Initialise()", "SendProgressionEvent(fail, Level_3, Stage_1, Level_Progress, no score)",
                            "SendProgressionEvent(complete, Level_4, Stage_0, Fight_With_Boss, 0)"));
    EXPECT_THAT(StandIn::Calls("Social"),
                ElementsAre("Initialise()", "ActivateApp()", "LogAppEvent(upgrade_pressed, {})"));
}

TEST_F(NamedEvents, AreListedOnTheDebugCanvasForTenSeconds) {
    // Created before the events, since the provider puts its text on the canvas of this name.
    const auto canvas = SceneObject::Create("DebugPopupCanvas");
    handler.RegisterProvider(std::make_unique<AnalyticDebugProvider>());
    AnalyticDebugProvider::EnableOnScreenDebug(true);
    handler.SendEvent("old");
    // One second more than the lifetime of a line, so "old" must be gone.
    EngineTest::RunSeconds(11);
    handler.SendEvent("won", "level", 3);
    handler.LogErrorEvent("lost", "why");
    // The newest line comes first, and errors have a format of their own.
    EXPECT_EQ(canvas->Find("AnalyticsDebug")->GetComponent<Text>()->GetText(),
              "ERROR EVENT: lost, why\nwon:- level = 3\n");
}
