/*
 * Gives the look-up keys of the game's texts as compile-time constants, so that a mistyped
 * constant name fails to compile where a mistyped string would not. Each key is a group, a dot and
 * a name, and its constant has an underscore for the dot: GameScreen_Go holds "GameScreen.Go".
 * Groups, and the keys inside them, stand in ordinal order with capitals before small letters,
 * which is why FTUE precedes Feedback. Changing a string here without changing the language files
 * breaks the match between them.
 */
#pragma once

/// The keys of the game's texts, each named after its key. The texts live in the language files.
namespace LocalisationKeys {

// Okay also ends a key in PopUpForceConnection and PopupNoConnection. These are three separate
// keys, so changing the text of one leaves the others as they were.
constexpr const char* Android_Okay = "Android.Okay";
constexpr const char* Android_StoragePermissionTitle = "Android.StoragePermissionTitle";

// What follows the dot in this group is the name of an Info.plist entry, so the spelling is set by
// Apple's platforms and not by the game.
constexpr const char* Apple_CFBundleDisplayName = "Apple.CFBundleDisplayName";
constexpr const char* Apple_CFBundleName = "Apple.CFBundleName";
// iOS shows a usage description in the permission prompt for the data it names, and ends an app
// that reaches for such data without one.
constexpr const char* Apple_NSCalendarsUsageDescription = "Apple.NSCalendarsUsageDescription";
// Location has two entries because iOS tells access at all times from access while the app is in
// use.
constexpr const char* Apple_NSLocationAlwaysUsageDescription = "Apple.NSLocationAlwaysUsageDescription";
constexpr const char* Apple_NSLocationWhenInUseUsageDescription = "Apple.NSLocationWhenInUseUsageDescription";
constexpr const char* Apple_NSPhotoLibraryUsageDescription = "Apple.NSPhotoLibraryUsageDescription";

// ProgressReward has a MissOut of its own; the group decides which text is found.
constexpr const char* Cosmetic_MissOut = "Cosmetic.MissOut";

constexpr const char* CrossPromotion_PlayNow = "CrossPromotion.PlayNow";

constexpr const char* FTUE_HoldAndDrag = "FTUE.HoldAndDrag";
constexpr const char* FTUE_OutOfFoam = "FTUE.OutOfFoam";
constexpr const char* FTUE_SlideUpAndDown = "FTUE.SlideUpAndDown";

// SettingsScreen repeats these three names under its own group, so an edit meant for both mails
// has to be made to both sets.
constexpr const char* Feedback_EmailBody = "Feedback.EmailBody";
// The recipient is looked up as a text like the subject and the body, so a language file can give
// its own.
constexpr const char* Feedback_EmailRecipient = "Feedback.EmailRecipient";
constexpr const char* Feedback_EmailSubject = "Feedback.EmailSubject";

constexpr const char* ForceUpgrade_Body = "ForceUpgrade.Body";
constexpr const char* ForceUpgrade_Button = "ForceUpgrade.Button";
constexpr const char* ForceUpgrade_Title = "ForceUpgrade.Title";

// Five names in this group have an Alt twin: AndroidRevokeConsent, Body, IAgree, IosRevokeConsent
// and Title. The others, Footer for example, exist in one form, so Alt cannot be added to just any
// name.
constexpr const char* GDPR_AndroidRevokeConsent = "GDPR.AndroidRevokeConsent";
constexpr const char* GDPR_AndroidRevokeConsentAlt = "GDPR.AndroidRevokeConsentAlt";
constexpr const char* GDPR_Body = "GDPR.Body";
constexpr const char* GDPR_BodyAlt = "GDPR.BodyAlt";
constexpr const char* GDPR_Footer = "GDPR.Footer";
constexpr const char* GDPR_IAgree = "GDPR.IAgree";
constexpr const char* GDPR_IAgreeAlt = "GDPR.IAgreeAlt";
// Revoking consent has separate keys for Android and iOS, each with its Alt, so code that shows
// this text has to choose by platform.
constexpr const char* GDPR_IosRevokeConsent = "GDPR.IosRevokeConsent";
constexpr const char* GDPR_IosRevokeConsentAlt = "GDPR.IosRevokeConsentAlt";
constexpr const char* GDPR_LearnMoreTickBox = "GDPR.LearnMoreTickBox";
constexpr const char* GDPR_Link = "GDPR.Link";
constexpr const char* GDPR_NoThanks = "GDPR.NoThanks";
constexpr const char* GDPR_OK = "GDPR.OK";
// From here to OneTapTitle, OneTap belongs to the name and the group is still GDPR. The GDPROneTap
// group further down is a different one: "GDPR.OneTapTitle" is a key, "GDPROneTap.Title" is not.
constexpr const char* GDPR_OneTapConfirm = "GDPR.OneTapConfirm";
constexpr const char* GDPR_OneTapDesc = "GDPR.OneTapDesc";
constexpr const char* GDPR_OneTapGDPRToggleDesc = "GDPR.OneTapGDPRToggleDesc";
constexpr const char* GDPR_OneTapLearnMore = "GDPR.OneTapLearnMore";
constexpr const char* GDPR_OneTapLearnMoreTitle = "GDPR.OneTapLearnMoreTitle";
constexpr const char* GDPR_OneTapLetsGoButton = "GDPR.OneTapLetsGoButton";
// The item numbers are plain parts of the names and run 1, 2, 4, 5, so a loop that counts upwards
// cannot build these keys.
constexpr const char* GDPR_OneTapListItem1 = "GDPR.OneTapListItem1";
constexpr const char* GDPR_OneTapListItem2 = "GDPR.OneTapListItem2";
constexpr const char* GDPR_OneTapListItem4 = "GDPR.OneTapListItem4";
constexpr const char* GDPR_OneTapListItem5 = "GDPR.OneTapListItem5";
constexpr const char* GDPR_OneTapMainBody1 = "GDPR.OneTapMainBody1";
constexpr const char* GDPR_OneTapMainBody2 = "GDPR.OneTapMainBody2";
constexpr const char* GDPR_OneTapNotAgreeDesc = "GDPR.OneTapNotAgreeDesc";
constexpr const char* GDPR_OneTapPolicyToggleDesc = "GDPR.OneTapPolicyToggleDesc";
constexpr const char* GDPR_OneTapTitle = "GDPR.OneTapTitle";
constexpr const char* GDPR_PrivacyConfirm = "GDPR.PrivacyConfirm";
constexpr const char* GDPR_PrivacyTickBox = "GDPR.PrivacyTickBox";
constexpr const char* GDPR_SelectAcceptCheck = "GDPR.SelectAcceptCheck";
constexpr const char* GDPR_Title = "GDPR.Title";
constexpr const char* GDPR_TitleAlt = "GDPR.TitleAlt";

constexpr const char* GDPROneTap_AreYouSureFixSettingsButton = "GDPROneTap.AreYouSureFixSettingsButton";
// Stage1 and Stage2 have the same five endings: ChangeAnyTime, Desc, ListItem1, ListItem2 and
// Title. Swapping the digit therefore gives the other stage's key, and a name added to one stage
// needs its partner to keep that true.
constexpr const char* GDPROneTap_AreYouSureStage1ChangeAnyTime = "GDPROneTap.AreYouSureStage1ChangeAnyTime";
constexpr const char* GDPROneTap_AreYouSureStage1Desc = "GDPROneTap.AreYouSureStage1Desc";
constexpr const char* GDPROneTap_AreYouSureStage1ListItem1 = "GDPROneTap.AreYouSureStage1ListItem1";
constexpr const char* GDPROneTap_AreYouSureStage1ListItem2 = "GDPROneTap.AreYouSureStage1ListItem2";
constexpr const char* GDPROneTap_AreYouSureStage1Title = "GDPROneTap.AreYouSureStage1Title";
constexpr const char* GDPROneTap_AreYouSureStage2ChangeAnyTime = "GDPROneTap.AreYouSureStage2ChangeAnyTime";
constexpr const char* GDPROneTap_AreYouSureStage2Desc = "GDPROneTap.AreYouSureStage2Desc";
constexpr const char* GDPROneTap_AreYouSureStage2ListItem1 = "GDPROneTap.AreYouSureStage2ListItem1";
constexpr const char* GDPROneTap_AreYouSureStage2ListItem2 = "GDPROneTap.AreYouSureStage2ListItem2";
constexpr const char* GDPROneTap_AreYouSureStage2Title = "GDPROneTap.AreYouSureStage2Title";
// Like AreYouSureFixSettingsButton, this one carries no stage number.
constexpr const char* GDPROneTap_AreYouSureUnderstand = "GDPROneTap.AreYouSureUnderstand";
constexpr const char* GDPROneTap_InfoSettingsBackButton = "GDPROneTap.InfoSettingsBackButton";
constexpr const char* GDPROneTap_InfoSettingsPrivacyPolicy = "GDPROneTap.InfoSettingsPrivacyPolicy";
constexpr const char* GDPROneTap_InfoSettingsSaveButton = "GDPROneTap.InfoSettingsSaveButton";
constexpr const char* GDPROneTap_InfoSettingsTitle = "GDPROneTap.InfoSettingsTitle";
constexpr const char* GDPROneTap_InfoSettingsToggle = "GDPROneTap.InfoSettingsToggle";
constexpr const char* GDPROneTap_PrivacySettingsButton = "GDPROneTap.PrivacySettingsButton";
constexpr const char* GDPROneTap_SupportButton = "GDPROneTap.SupportButton";

// A third group beside GDPR and GDPROneTap; its Title is distinct from "GDPR.Title".
constexpr const char* GDPRReminder_PrivacyButton = "GDPRReminder.PrivacyButton";
constexpr const char* GDPRReminder_Title = "GDPRReminder.Title";

constexpr const char* GameScreen_Go = "GameScreen.Go";
constexpr const char* GameScreen_Ready = "GameScreen.Ready";
constexpr const char* GameScreen_Retry = "GameScreen.Retry";
constexpr const char* GameScreen_Turbo = "GameScreen.Turbo";

// Collect, Double and Triple bear the same names as the three choices that LevelCompleteScreen
// tells apart when a button is pressed.
constexpr const char* Generic_CollectButton = "Generic.CollectButton";
constexpr const char* Generic_DoubleButton = "Generic.DoubleButton";
constexpr const char* Generic_GameName = "Generic.GameName";
constexpr const char* Generic_TripleButton = "Generic.TripleButton";

constexpr const char* HomeScreen_Swap = "HomeScreen.Swap";
constexpr const char* HomeScreen_TapToStart = "HomeScreen.TapToStart";

constexpr const char* LevelCompleteScree_Winner = "LevelCompleteScree.Winner";

// LevelCompleteScreen writes the amount itself, as a number after a dollar sign, so no key here
// stands for the sum.
constexpr const char* LevelCompleteScreen_YouEarned = "LevelCompleteScreen.YouEarned";
constexpr const char* LevelCompleteScreen_YouLose = "LevelCompleteScreen.YouLose";
constexpr const char* LevelCompleteScreen_YouWin = "LevelCompleteScreen.YouWin";

constexpr const char* LoadingScreen_Loading = "LoadingScreen.Loading";

constexpr const char* OfflineEarnings_WelcomeBack = "OfflineEarnings.WelcomeBack";
constexpr const char* OfflineEarnings_WhileYouWereAway = "OfflineEarnings.WhileYouWereAway";

// Capitals count: this group and PopUpSettings are written with PopUp, while
// PopupClearInterstitial and PopupNoConnection are written with Popup.
constexpr const char* PopUpForceConnection_Okay = "PopUpForceConnection.Okay";
constexpr const char* PopUpForceConnection_Title = "PopUpForceConnection.Title";

constexpr const char* PopUpSettings_PrivacyPolicy = "PopUpSettings.PrivacyPolicy";
constexpr const char* PopUpSettings_Title = "PopUpSettings.Title";

constexpr const char* PopupClearInterstitial_Title = "PopupClearInterstitial.Title";

// No ad and no connection have a text each, so the caller has to know which of the two it is
// reporting.
constexpr const char* PopupNoConnection_NoAdToShow = "PopupNoConnection.NoAdToShow";
constexpr const char* PopupNoConnection_NoConnection = "PopupNoConnection.NoConnection";
constexpr const char* PopupNoConnection_Okay = "PopupNoConnection.Okay";

constexpr const char* ProgressReward_Claim = "ProgressReward.Claim";
constexpr const char* ProgressReward_MissOut = "ProgressReward.MissOut";
constexpr const char* ProgressReward_NewCharacter = "ProgressReward.NewCharacter";

// Separate from the numbered PushMessage group below, and named by purpose instead of by number.
constexpr const char* ProjectPush_MaxOfflineMessage = "ProjectPush.MaxOfflineMessage";
constexpr const char* ProjectPush_MaxOfflineTitle = "ProjectPush.MaxOfflineTitle";

// Bodies and titles both run from 1 to 5 without a gap, so one number finds a body and a title. A
// sixth message needs both.
constexpr const char* PushMessage_Body1 = "PushMessage.Body1";
constexpr const char* PushMessage_Body2 = "PushMessage.Body2";
constexpr const char* PushMessage_Body3 = "PushMessage.Body3";
constexpr const char* PushMessage_Body4 = "PushMessage.Body4";
constexpr const char* PushMessage_Body5 = "PushMessage.Body5";
constexpr const char* PushMessage_Title1 = "PushMessage.Title1";
constexpr const char* PushMessage_Title2 = "PushMessage.Title2";
constexpr const char* PushMessage_Title3 = "PushMessage.Title3";
constexpr const char* PushMessage_Title4 = "PushMessage.Title4";
constexpr const char* PushMessage_Title5 = "PushMessage.Title5";

constexpr const char* RatingWidget_Feedback = "RatingWidget.Feedback";
constexpr const char* RatingWidget_HighNoPrize = "RatingWidget.HighNoPrize";
constexpr const char* RatingWidget_HighPrize = "RatingWidget.HighPrize";
constexpr const char* RatingWidget_Low = "RatingWidget.Low";
constexpr const char* RatingWidget_PleaseRate = "RatingWidget.PleaseRate";
constexpr const char* RatingWidget_Rate = "RatingWidget.Rate";
constexpr const char* RatingWidget_Title = "RatingWidget.Title";

constexpr const char* SettingsScreen_EmailBody = "SettingsScreen.EmailBody";
constexpr const char* SettingsScreen_EmailRecipient = "SettingsScreen.EmailRecipient";
constexpr const char* SettingsScreen_EmailSubject = "SettingsScreen.EmailSubject";

// Foam and Speed form their format keys by adding BenefitFormat or CostFormat to their own name.
// Offline does not: its formats begin with OfflineEarnings, so they cannot be built from
// "Upgrade.Offline".
constexpr const char* Upgrade_Foam = "Upgrade.Foam";
constexpr const char* Upgrade_FoamBenefitFormat = "Upgrade.FoamBenefitFormat";
constexpr const char* Upgrade_FoamCostFormat = "Upgrade.FoamCostFormat";
constexpr const char* Upgrade_Free = "Upgrade.Free";
constexpr const char* Upgrade_GenericLevel = "Upgrade.GenericLevel";
constexpr const char* Upgrade_Offline = "Upgrade.Offline";
constexpr const char* Upgrade_OfflineEarningsBenefitFormat = "Upgrade.OfflineEarningsBenefitFormat";
constexpr const char* Upgrade_OfflineEarningsCostFormat = "Upgrade.OfflineEarningsCostFormat";
constexpr const char* Upgrade_Speed = "Upgrade.Speed";
constexpr const char* Upgrade_SpeedBenefitFormat = "Upgrade.SpeedBenefitFormat";
constexpr const char* Upgrade_SpeedCostFormat = "Upgrade.SpeedCostFormat";

// The group is UpgradeButtons, not Upgrade, so these two are not found beside "Upgrade.Free".
constexpr const char* UpgradeButtons_Max = "UpgradeButtons.Max";
constexpr const char* UpgradeButtons_Upgrade = "UpgradeButtons.Upgrade";

constexpr const char* WorldUnlock_NewWorldUnlocked = "WorldUnlock.NewWorldUnlocked";

} // namespace LocalisationKeys
