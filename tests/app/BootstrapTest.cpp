#include "app/Bootstrap.h"

#include "ads/AdsManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameSchemas.h"
#include "consent/GDPRInterface.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/utils/VendorID.h"
#include "platform/content/ComponentTypes.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/NativeBridge.h"
#include "platform/sdk/StandIn.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "server/Server.h"
#include "server/ServerAccess.h"
#include "support/app/AppTest.h"

#include <sys/inotify.h>
#include <unistd.h>

using NuCore::Events::CoreEvents;
using NuCore::Utils::AppDelegateLoudspeaker;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> s_order;

/// The files by which the steps of a pause or a quit show themselves.
const std::map<std::string, std::string> STEPS = {
    {"cached_analytics_0", "named events"},  {"cached_analytics_1", "named events"}, {"preferences.json", "save"},
    {"tarvo_cache.dat.gz1", "object cache"}, {"stand-ins.log", "services"},
};

/// The groups registered so far, in the order in which they must come.
std::string RegisteredGroups() {
    std::string groups;
    const auto note = [&](const auto& access, const char* name) { groups += access ? name : ""; };
    note(Darivezu::Core(), "core ");
    note(Darivezu::Server(), "server ");
    note(Darivezu::Localisation(), "localisation ");
    note(Darivezu::GameSettings(), "settings ");
    note(Darivezu::Analytics(), "analytics ");
    note(Darivezu::GDPR(), "consent ");
    note(Darivezu::Ads(), "ads ");
    note(Darivezu::CrossPromotion(), "promotion ");
    note(Darivezu::Market(), "market ");
    note(Darivezu::Rating(), "rating ");
    note(Darivezu::Audio(), "audio ");
    note(Darivezu::Haptics(), "haptics ");
    return groups;
}

/// Stands for one of the game's managers.
struct GameProbe : Component {
    void OnCreate() override { s_order.push_back(Object().Name() + " after " + RegisteredGroups()); }
    void OnPause(bool) override { s_order.emplace_back("game"); }
};

/// The game's consent hook, which fails once told to when the consent manager asks it whether the game picks the
/// moment to ask.
struct FailingConsentHook : NuGDPR::Interface::GDPRInterface {
    static inline bool s_fails = false;

    bool ProjectOverrideGDPRShow() const override {
        if (s_fails)
            throw std::runtime_error("the consent hook fails");
        return GDPRInterface::ProjectOverrideGDPRShow();
    }
};

class BootstrapTest : public AppTest {
protected:
    ~BootstrapTest() override { close(m_watch); }

    void BootWithProbes() {
        ComponentTypes::Register<GameProbe>();
        EditRootComponents([](JsonTable& components) {
            components.Find("Bootstrap")->AsTable().Set("sceneExecutionOrder", JsonList{"Second", "First"});
        });
        Json scene = Resources::ReadJson("Scenes/Main");
        for (const char* name : {"First", "Second"}) {
            const JsonTable components = {{"GameProbe", JsonTable{}}};
            scene.AsTable().Find("objects")->AsList().push_back(
                JsonTable{{"name", name}, {"active", false}, {"components", components}});
        }
        WriteAsset("Scenes/Main.json", scene.Dump());
        BootGame();
    }

    /// Expects the outside services to have first heard these, in this order, since the last such check.
    void ExpectCallsInOrder(const std::vector<std::string>& calls) {
        const std::string journal = Files::Read(options.dataDirectory / "cache/stand-ins.log").value();
        std::vector<size_t> positions;
        for (const std::string& call : calls)
            positions.push_back(journal.find(call, m_journalChecked));
        EXPECT_THAT(positions, testing::Each(testing::Ne(std::string::npos))) << journal;
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << journal;
        m_journalChecked = journal.size();
    }

    /// From now on the order holds the core's life-cycle events, the player's files as they are replaced, and
    /// "services" for each run of calls to the outside ones.
    void WatchLifeCycle() {
        s_order.clear();
        ExpectCallsInOrder({});
        inotify_add_watch(m_watch, (options.dataDirectory / "cache").c_str(), IN_MODIFY);
        inotify_add_watch(m_watch, options.dataDirectory.c_str(), IN_MOVED_TO);
        CoreEvents::highPriorityOnApplicationPause.Add(this, [this](bool) { Note("high"); });
        CoreEvents::lowPriorityOnApplicationPause.Add(this, [this](bool) { Note("low"); });
        CoreEvents::highPriorityOnApplicationQuit.Add(this, [this] { Note("high quit"); });
        CoreEvents::lowPriorityOnApplicationQuit.Add(this, [this] { Note("low quit"); });
    }

    void Note(const std::string& what) const {
        alignas(inotify_event) char events[8192];
        const ssize_t size = read(m_watch, events, sizeof events);
        for (ssize_t offset = 0; offset < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + offset);
            const auto step = STEPS.find(event->name);
            if (step != STEPS.end() && (s_order.empty() || s_order.back() != step->second))
                s_order.push_back(step->second);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        s_order.push_back(what);
    }

    size_t m_journalChecked = 0;
    int m_watch = inotify_init1(IN_NONBLOCK);
};

TEST_F(BootstrapTest, BuildsTheModulesInOrderAndThenTheGame) {
    AppDelegateLoudspeaker::ApplicationReadyToRecieveMessages.Add(
        +[] { s_order.push_back("loudspeaker after " + RegisteredGroups()); });
    BootWithProbes();

    const std::string all =
        "core server localisation settings analytics consent ads promotion market rating audio haptics ";
    EXPECT_THAT(s_order,
                ElementsAre("loudspeaker after ", "Second after " + all, "First after " + all, "game", "game"));

    // The modules between show their order by when they first speak to an outside service.
    ExpectCallsInOrder({"Broadcast: Start", "GetLanguageCode", "Notifications: CancelAll", "Attribution",
                        "AdvertisingId: Request", "Mediation: Initialise", "Mediation: LoadInterstitial",
                        "Permissions: Request"});
}

TEST_F(BootstrapTest, PassesOnPauseResumeAndQuitInOrder) {
    BootWithProbes();
    WatchLifeCycle();
    SkipTime(2000);
    Pause();
    EXPECT_THAT(std::exchange(s_order, {}), ElementsAre("game", "game", "high", "named events", "save", "services",
                                                        "object cache", "services", "low"));
    ExpectCallsInOrder({"Mediation: SetPaused(true)", "Notifications: Schedule"});
    // The statistics came before the flush of named events, and the flush of records before the save.
    EXPECT_THAT(Files::Read(options.dataDirectory / "cached_analytics_0").value(), HasSubstr("session_length"));
    EXPECT_TRUE(SavedBucket("BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE").Contains("item_count"));

    Resume();
    // The first to call a service is the component that wakes the social one, which hears before the root does.
    EXPECT_THAT(std::exchange(s_order, {}), ElementsAre("game", "game", "services", "high", "services", "low"));
    ExpectCallsInOrder({"Mediation: SetPaused(false)", "AdvertisingId: Request", "Notifications: CancelAll"});

    Pause();
    s_order.clear();
    CoreEvents::highPriorityOnApplicationQuit.Add(+[] {
        Nuvora::RecordNewPlay();
        Nuvora::SendEvent("last_words");
    });
    Quit();
    // An event made without a player reaches the disk as soon as it is made, so before the save, and its page is
    // written once more, synced, as the flush closes it.
    EXPECT_THAT(s_order, ElementsAre("high quit", "named events", "save", "named events", "low quit"));
    EXPECT_EQ(SavedBucket("BUCKET_USE_STATS").Get("total_number_of_plays"), Json(1));
}

TEST_F(BootstrapTest, RunsEveryStepOfAPauseAResumeAndTheQuitThoughOneThrows) {
    ComponentTypes::Register<FailingConsentHook>();
    EditRootComponents([](JsonTable& components) {
        components.Set("FailingConsentHook", *components.Find("GDPRInterface"));
        components.Remove("GDPRInterface");
    });
    BootWithProbes();
    // The session report asks the ads manager, which is gone, whether an ad is showing.
    for (const auto& ads : SceneObject::FindAll<NuAds::Ads::AdsManager>())
        ads->Object().Destroy();
    RunFrames();
    WatchLifeCycle();
    CoreEvents::highPriorityOnApplicationPause.Add(+[](bool pause) {
        if (pause)
            throw std::runtime_error("a listener fails");
    });
    CoreEvents::highPriorityOnApplicationQuit.Add(+[] { throw std::runtime_error("a listener fails"); });
    ExpectExceptions(2);
    const auto steps = [] {
        std::vector<std::string> steps;
        std::ranges::copy_if(std::exchange(s_order, {}), std::back_inserter(steps),
                             [](const std::string& step) { return step != "game" && step != "services"; });
        return steps;
    };

    SkipTime(2000);
    Pause();
    EXPECT_THAT(steps(), ElementsAre("high", "named events", "save", "object cache", "low"));
    ExpectCallsInOrder({"Notifications: Schedule"});
    EXPECT_THAT(Files::Read(options.dataDirectory / "cached_analytics_0").value(), HasSubstr(R"("ad_showing":false)"));

    // On a resume the consent manager asks its hook, after asking for the advertising id.
    FailingConsentHook::s_fails = true;
    ExpectExceptions(1);
    Resume();
    EXPECT_THAT(steps(), ElementsAre("high", "low"));
    ExpectCallsInOrder({"AdvertisingId: Request", "Notifications: CancelAll"});

    Pause();
    ExpectExceptions(1);
    steps();
    Nuvora::RecordNewPlay();
    Quit();
    EXPECT_THAT(steps(), ElementsAre("high quit", "save", "low quit"));
}

TEST_F(BootstrapTest, RecordsLoggedDuringAPauseLeaveAsOneBatchAndThoseOfTheQuitWaitBehindIt) {
    Configure({{"analyticsUrl", "https://127.0.0.1/batch"}});
    Boot();
    const auto logMoreThanABatch = [] {
        for (int i = 0; i < 25; ++i)
            Darivezu::Analytics()->AddEvent(NuAnalytics::GameItemSchema("key", i, "test"));
    };
    CoreEvents::highPriorityOnApplicationPause.Add(this, [=](bool) { logMoreThanABatch(); });
    CoreEvents::highPriorityOnApplicationQuit.Add(this, logMoreThanABatch);
    const auto& queue = Darivezu::Server()->GetServer().GetRequestQueue();
    const size_t before = queue.size();

    Pause();
    EXPECT_EQ(queue.size(), before + 1);
    const int stored = Darivezu::Core()->GetInt("item_count", 0);
    Quit();
    // The device is offline, so the batch of the pause is still on its way.
    EXPECT_EQ(queue.size(), before + 1);
    EXPECT_GE(Darivezu::Core()->GetInt("item_count", 0), stored + 25);
}

TEST_F(BootstrapTest, ASecondRootRemovesItself) {
    Boot();
    Scenes::LoadNow("Main");
    RunFrames(2);
    EXPECT_EQ(SceneObject::FindAll<NuCore::Bootstrap>().size(), 1u);
    EXPECT_EQ(Darivezu::Core()->GetUseStats()->GetNumberOfBoots(), 1);
    EXPECT_TRUE(Darivezu::Core()->GetCanvas());
}

TEST_F(BootstrapTest, BootsWithoutAnInputHookAndWithADamagedBucket) {
    EditRootComponents([](JsonTable& components) { components.Find("Bootstrap")->AsTable().Remove("inputInterface"); });
    SeedPreferences({{"BUCKET_USE_STATS", R"({"compressed":true, "data":"damaged"})"}});
    Boot();
    EXPECT_FALSE(Darivezu::Core()->GetMouseButton(0));
    EXPECT_EQ(Darivezu::Core()->GetUseStats()->GetNumberOfBoots(), 1);
}

TEST_F(BootstrapTest, AsksForStorageOnceAndKeepsTheDeviceId) {
    InEarlierRun([this] {
        Boot();
        EXPECT_THAT(StandIn::Calls("Permissions"), ElementsAre("Request(android.permission.WRITE_EXTERNAL_STORAGE)"));
        EXPECT_FALSE(NuCore::Utils::VendorID::Get().empty());
    });
    const Json saved = SavedBucket("BUCKET_DEVICE").Get("vendor_id");
    Boot();
    EXPECT_TRUE(StandIn::Calls("Permissions").empty());
    EXPECT_EQ(saved, Json(NuCore::Utils::VendorID::Get()));
}

TEST_F(BootstrapTest, NativeMessagesReachTheirObjectsByName) {
    Boot();
    const auto note = +[](const std::string& text) { s_order.push_back(text); };
    AppDelegateLoudspeaker::OpenURL.Add(note);
    NuCore::Utils::DeviceSettings::RecievedCountryCode.Add(note);
    const std::weak_ptr<void> unused = Assets::Share(typeid(int), "Unused", [] { return std::make_shared<int>(); });

    NativeMessages::Send("AppDelegateLoudspeaker", "_BroadcastUIApplicationDidOpenURL", "game://prize");
    NativeMessages::Send("DeviceSettingsManager", "_OnProductLocaleFetched", "PT");
    NativeMessages::Send("AppDelegateLoudspeaker", "_BroadcastUIApplicationDidReceiveMemoryWarningNotification");
    EXPECT_FALSE(unused.expired());
    RunFrames();
    EXPECT_THAT(s_order, ElementsAre("game://prize", "PT"));
    EXPECT_TRUE(unused.expired());
}

} // namespace
