/*
 * Checks that reported errors queue up in a box that stops time, and that an ignored message stays
 * away.
 */
#include "core/debug/AssertManager.h"
#include "platform/scene/Time.h"
#include "support/Pointer.h"
#include "support/app/AppTest.h"

using AssertDialogTest = AppTest;

TEST_F(AssertDialogTest, ShowsErrorsInTurnWithTimeStoppedAndNeverAnIgnoredOne) {
    Boot();
    Time::SetScale(0.5f);
    const auto manager = SceneObject::Create("Asserts")->AddComponent<NuCore::Debugging::AssertManager>();
    for (const char* message : {"first", "first", "second"})
        manager->HandleError("CORE", message);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextOnScreen("Box/Message"), "CORE\nfirst");

    ASSERT_TRUE(Tap("Box/Ignore"));
    // The duplicate of the ignored message is skipped as well, so second follows at once.
    EXPECT_EQ(TextOnScreen("Box/Message"), "CORE\nsecond");
    ASSERT_TRUE(Tap("Box/Close"));
    manager->HandleError("CORE", "first");
    EXPECT_FALSE(FindOnScreen("Box/Message"));
    // Closing restores the earlier 0.5, not 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
}
