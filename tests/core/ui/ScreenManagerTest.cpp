/*
 * Drives the screen stack through pushes, replacements and pops, and reads the result back from
 * the children of the root canvas. The fixture writes four small screen assets and hands the
 * manager its canvas before a test asks for a screen. Each expected string gives drawing order and
 * visibility at once, so "B(A)" means that B is drawn first and A is hidden.
 */
#include "core/ui/ScreenManager.h"

#include "app/Components.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

using NuUserInterface::ScreenManager;

namespace {

class ScreenManagerTest : public EngineTest {
protected:
    ScreenManagerTest() {
        RegisterAllComponents();
        for (const std::string name : {"A", "B", "C", "D"})
            WriteAsset(name + ".json", R"({"components": {"Screen": {}}})");
        screens = ScreenManager::Instance();
        screens->SetRootCanvas(SceneObject::Create("Canvas")->AddComponent<Canvas>());
    }

    /// The screens in drawing order once the frame is over, the hidden ones in brackets.
    std::string Drawn() const {
        RunFrames();
        std::string drawn;
        for (const Handle<SceneObject>& screen : screens->GetCanvas()->Object().Children())
            drawn += screen->IsActiveSelf() ? screen->Name() : "(" + screen->Name() + ")";
        return drawn;
    }

    Handle<ScreenManager> screens;
};

TEST_F(ScreenManagerTest, OnlyTheTopShowsAndWhatLeavesIsDestroyed) {
    screens->PushScreen("A");
    // The second argument puts B ahead of A among the canvas's children, though B is the top of
    // the stack.
    screens->PushScreen("B", true);
    EXPECT_EQ(Drawn(), "B(A)");
    screens->ReplaceScreen("C");
    EXPECT_EQ(Drawn(), "(A)C");
    // The stack holds two screens, so level 5 is past its end: D goes on top and neither A nor C
    // is destroyed.
    screens->ReplaceScreenAtStackLevel("D", 5);
    EXPECT_EQ(Drawn(), "(A)(C)D");
    screens->GetCurrentScreen()->OnBackPressed();
    EXPECT_EQ(Drawn(), "(A)C");
    screens->ReplaceAllScreens("B");
    EXPECT_EQ(Drawn(), "B");
    screens->PopScreen();
    EXPECT_EQ(Drawn(), "");
    EXPECT_FALSE(screens->GetCurrentScreen());
}

TEST_F(ScreenManagerTest, AFailedCallChangesNothing) {
    EXPECT_THROW(screens->ReplaceScreen("A"), std::out_of_range);
    EXPECT_THROW(screens->PopScreen(), std::out_of_range);
    screens->PushScreen("A");
    EXPECT_THROW(screens->ReplaceScreen("Missing"), AssetError);
    EXPECT_THROW(screens->PushScreen("UI/Kit/Panel"), AssetError);
    // A is still active, so the failed replacement did not take it down before its successor was
    // found.
    EXPECT_EQ(Drawn(), "A");
    EXPECT_EQ(screens->GetScreenStackCount(), 1);
}

} // namespace
