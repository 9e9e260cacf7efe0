/*
 * Hands the core module's component types to ComponentTypes, in groups by area. PopUpBase and
 * Screen have no include of their own here and arrive through other headers, so removing an
 * include that looks unrelated can break the build.
 */
#include "core/audio/AudioInterface.h"
#include "core/debug/AssertManager.h"
#include "core/deprecated/Chunk.h"
#include "core/deprecated/ScenarioManager.h"
#include "core/input/BackKey.h"
#include "core/input/CoreInputInterface.h"
#include "core/scene/CoroutineHelper.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/NonDrawingGraphic.h"
#include "core/ui/NuvoraCanvas.h"
#include "core/ui/ScreenManager.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/popups/PopUpForceConnection.h"
#include "core/ui/popups/PopUpInfo.h"
#include "core/ui/popups/PopUpSettings.h"
#include "core/ui/popups/SettingsButton.h"
#include "platform/content/ComponentTypes.h"

// The calls share no state with one another here, and a type's place in the lists carries no
// result from one call to the next.
void RegisterCoreComponents() {
    ComponentTypes::Register<NuGameplayDeprecated::Chunk, NuGameplayDeprecated::ScenarioManager>();
    // AudioInterface is the one audio type listed. AudioChannel is not, and AudioManager adds it
    // in code to the objects it creates.
    ComponentTypes::Register<NuAudio::Interface::AudioInterface>();
    ComponentTypes::Register<NuCore::Debugging::AssertDialog, NuCore::Debugging::AssertManager,
                             NuCore::Utils::CoroutineHelper>();
    ComponentTypes::Register<NuCore::Input::BackKey, NuCore::Interface::CoreInputInterface,
                             NuCore::Interface::CoreUIInterface>();
    ComponentTypes::Register<NuCore::UI::LoadingSpinnerWidget, NuCore::UI::NonDrawingGraphic, NuCore::UI::NuvoraCanvas,
                             NuCore::UI::PopUpBase, NuCore::UI::PopUpForceConnection, NuCore::UI::PopUpInfo,
                             NuCore::UI::UIAnimator>();
    ComponentTypes::Register<NuUserInterface::PopUpSettings, NuUserInterface::Screen, NuUserInterface::ScreenManager,
                             NuUserInterface::SettingsButton>();
}
