/*
 * Checks two things that depend on the game settings: when a player without a network is stopped
 * from playing, and which reminders a pause schedules. Both tests boot the app and then change the
 * live settings objects directly.
 */
#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/PopUpBase.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/Notifications.h"
#include "settings/GameSettings.h"
#include "settings/blocks/ServiceSettings.h"
#include "support/app/AppTest.h"

using NuCore::UI::PopUpBase;

using ConnectionCheckTest = AppTest;
using ReminderTest = AppTest;

TEST_F(ConnectionCheckTest, StopsOfflinePlayOnlyPastTheThresholdsAndUntilThereIsANetwork) {
    Boot();
    EXPECT_TRUE(Nuvora::IsInAirplaneMode());
    EXPECT_TRUE(Nuvora::CheckCanPlay());

    const auto rule = std::make_shared<NuGameSettings::ForceConnectionSettings>();
    rule->enabled = true;
    rule->showAfterXGames = rule->showAfterXBoots = rule->showAfterXSessions = 1;
    Nuvora::GetGameSettings()->forceConnectionSettingsAndroid = rule;
    // The rule is on, but no play has been recorded yet, so its threshold of one game is not
    // reached.
    EXPECT_TRUE(Nuvora::CheckCanPlay());

    Nuvora::RecordNewPlay();
    bool closed = false;
    EXPECT_FALSE(Nuvora::CheckCanPlay([&] { closed = true; }));
    RunSeconds(3);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);

    // No tap closes the pop-up; the return of the network has to do it and run the callback.
    Reachability::Force(true);
    EXPECT_TRUE(RunUntil([&] { return closed; }, 3));
    EXPECT_TRUE(Nuvora::CheckCanPlay());
}

TEST_F(ReminderTest, APauseSchedulesTheSettingsRemindersInThePlayersLanguage) {
    Boot();
    auto& infos = Nuvora::GetGameSettings()->pushNotificationInfos;
    infos.resize(2);
    // A time of zero schedules nothing, so one of the two infos remains.
    infos[0]->timeInMilliSeconds = 0;
    // 3600999 ms is cut to 3600 whole seconds; rounding would give 3601.
    infos[1]->timeInMilliSeconds = 3600999;
    Pause();

    ASSERT_EQ(Notifications::Scheduled().size(), 1u);
    const Notification& reminder = Notifications::Scheduled().begin()->second;
    EXPECT_EQ(reminder.delaySeconds, 3600);
    EXPECT_EQ(reminder.title, Nuvora::GetLocalisedText(infos[1]->title));
    // The title in the settings is a text key, so an equal title would mean that it was not
    // translated.
    EXPECT_NE(reminder.title, infos[1]->title);
    EXPECT_TRUE(reminder.silent);
}
