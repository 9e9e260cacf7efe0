/*
 * Registers the component types of the gameplay features with ComponentTypes, in one function with
 * a call for each group of related types. The headers above supply the declarations that the
 * template arguments need. A new component takes its header here and its name in one of the lists;
 * this function does nothing for a type that is not listed.
 */
#include "gameplay/bank/CountingWidget.h"
#include "gameplay/bank/ResourcesManager.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/cosmetics/CosmeticButton.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/cosmetics/PopUpCosmeticUnlock.h"
#include "gameplay/experience/ExperienceManager.h"
#include "gameplay/experience/ExperienceWidget.h"
#include "gameplay/flocking/FlockAgent.h"
#include "gameplay/flocking/FlockManager.h"
#include "gameplay/ghost/GhostManager.h"
#include "gameplay/ghost/GhostPlayer.h"
#include "gameplay/input/VirtualJoystick.h"
#include "gameplay/interstitial/InterstitialManager.h"
#include "gameplay/interstitial/PopupClearInterstitial.h"
#include "gameplay/patterns/Pattern.h"
#include "gameplay/patterns/PatternDrawer.h"
#include "gameplay/prizes/PopUpPrizeBox.h"
#include "gameplay/prizes/PrizeBoxCell.h"
#include "gameplay/prizes/PrizeManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/rewards/PopUpProgressReward.h"
#include "gameplay/rewards/ProgressRewardItem.h"
#include "gameplay/scenes/SceneHandler.h"
#include "gameplay/scenes/SceneRoot.h"
#include "gameplay/score/Ranking.h"
#include "gameplay/score/RankingWidgets.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/ScoreWidget.h"
#include "gameplay/splines/SplineDrawer.h"
#include "gameplay/splines/SplinePlacer.h"
#include "gameplay/upgrades/OfflineEarningsPopUp.h"
#include "gameplay/upgrades/UpgradeButton.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "gameplay/utilities/ExecuteOnTrigger.h"
#include "gameplay/utilities/SceneUtilities.h"
#include "gameplay/widgets/AdWidgets.h"
#include "gameplay/widgets/SoundToggleWidget.h"
#include "gameplay/widgets/TextWriter.h"
#include "gameplay/widgets/TimerWidget.h"
#include "platform/content/ComponentTypes.h"

// Both using lines hold only inside this function. A listed name may come from NuGameplay or from
// the global namespace, and one declared in both would be ambiguous and fail to compile.
void RegisterGameplayComponents() {
    using namespace NuGameplay;
    using ComponentTypes::Register;
    Register<SceneHandler, SceneRoot, GhostManager, GhostPlayer, GameProgressManager>();
    // CoinWidget and ResourcesWidget have no header of their own name above. Check what a header
    // declares before removing its include.
    Register<SimpleBank, CoinWidget, ResourcesManager, ResourcesWidget>();
    Register<UpgradeManager, UpgradeButton, OfflineEarningsPopUp>();
    Register<CosmeticManager, CosmeticButton, PopUpCosmeticUnlock>();
    // ProgressRewardManager and VideoEarningsButtons likewise come from headers with other names.
    Register<ProgressRewardManager, PopUpProgressReward, ProgressRewardItem, VideoEarningsButtons>();
    Register<InterstitialManager, PopupClearInterstitial>();
    Register<PrizeManager, PopUpPrizeBox, PrizeBoxCell, PrizeBoxKeyCell>();
    Register<Experience, ExperienceManager, ExperienceWidget>();
    // The score types and the parts of the rankings are registered together, though they come from
    // several headers.
    Register<ScoreManager, ScoreWidget, Ranking, RankedPlayer, RankingCell, RankingWidget, RealTimeRankingWidget>();
    Register<SoundToggleWidget, TextWriter, TimerWidget, TryShowAmbientAd, AndroidAdIcon>();
    Register<TouchArea, VirtualJoystick, OffsetControl, FlockManager, FlockAgent>();
    Register<Spline, SplineDrawer, SplinePlacer, Pattern, PatternMovement, PatternDrawer>();
    // ExecuteOnTrigger and ExecuteOnTrigger2D are separate types, so each needs its own entry.
    Register<ExecuteOnTrigger, ExecuteOnTrigger2D, KillMePlease, HideCursor, MatchBoxCollider, CameraAutoFit>();
}
