#include "platform/device/LifeCycle.h"

#include "platform/device/Links.h"
#include "platform/scene/Time.h"
#include "platform/sdk/StandIn.h"
#include "support/EngineTest.h"

#include <csignal>

using testing::ElementsAre;

namespace {

struct Listener : Component {
    void OnPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { heard.emplace_back("quit"); }
    std::vector<std::string> heard;
};

class LifeCycleTest : public EngineTest {
protected:
    Handle<Listener> m_listener = SceneObject::Create("Listener")->AddComponent<Listener>();
};

TEST_F(LifeCycleTest, ASignalGivesAPauseAndThenTheQuit) {
    // Must come before the signal, which would otherwise end the process.
    LifeCycle::WatchSignals();
    RunFrames();
    std::raise(SIGTERM);
    // The signal is only noted at first; the frames that follow deliver the pause and then the
    // quit.
    EXPECT_FALSE(LifeCycle::HasQuit());
    RunFrames(2);
    EXPECT_TRUE(LifeCycle::HasQuit());
    EXPECT_THAT(m_listener->heard, ElementsAre("resume", "pause", "quit"));
}

TEST_F(LifeCycleTest, NoNoticeComesTwiceInARowAndTimeStandsWhilePaused) {
    // The second true in a row is dropped, and the quit adds no pause of its own because the game
    // is paused already.
    for (const bool paused : {false, true, true, false, true})
        LifeCycle::RequestPause(paused);
    RunFrames(10);
    EXPECT_EQ(Time::RealNow(), 0);
    LifeCycle::RequestQuit();
    RunFrames();
    EXPECT_THAT(m_listener->heard, ElementsAre("resume", "pause", "resume", "pause", "quit"));
}

using StandInTest = EngineTest;

TEST_F(StandInTest, AnswersOnLaterFramesInOrderEvenWhenTheGameIsFrozen) {
    Time::SetScale(0);
    std::string order;
    StandIn::AnswerLater([&] { order += 'd'; }, 1);
    StandIn::AnswerLater([&] {
        order += 'a';
        // Asked from within an answer, so it waits for a later frame: the first frame gives "ab"
        // without c.
        StandIn::AnswerLater([&] { order += 'c'; });
    });
    StandIn::AnswerLater([&] { order += 'b'; });
    EXPECT_EQ(order, "");
    RunFrames();
    EXPECT_EQ(order, "ab");
    RunSeconds(1.1f);
    EXPECT_EQ(order, "abcd");
}

TEST(Links, OpenOnlyWebMailAndStoreAddresses) {
    // The scheme decides, in either case of letters, so FILE: is refused and HTTP: opens. Text
    // without a scheme is refused as well.
    for (const char* refused : {"", "--help", "file:///etc/passwd", "FILE:/etc/passwd", "javascript:alert(1)",
                                "ftp://a.example/", "/usr/bin/xterm", "market", ":https://a.example/"})
        EXPECT_FALSE(Links::Open(refused)) << refused;
    for (const char* opened :
         {"mailto:a?subject=$(b)", "https://a.example/?q=-x", "HTTP://a.example/", "market://details?id=x"})
        EXPECT_TRUE(Links::Open(opened)) << opened;
    // Lists just the four opened addresses, each passed on unchanged.
    EXPECT_THAT(StandIn::Calls("Links"), ElementsAre("Open(mailto:a?subject=$(b))", "Open(https://a.example/?q=-x)",
                                                     "Open(HTTP://a.example/)", "Open(market://details?id=x)"));
}

} // namespace
