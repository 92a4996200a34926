#pragma once
// Every key of the settings store, by its exact literal. Keys are case-sensitive and keep
// their spaces and hyphens; object-name keys (items, event locks, dots) come from screen files.

#include <string>

namespace modique::keys {

// Economy and experience
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* XpAmount = "XpAmount";
inline constexpr const char* XplevelNo = "XplevelNo";
inline constexpr const char* xpcount = "xpcount";
inline constexpr const char* rewardscount = "rewardscount";
inline constexpr const char* BonusLevel = "BonusLevel";

// Results and statistics
inline constexpr const char* EarnedCoins = "EarnedCoins";
inline constexpr const char* EarnedCoinsMulti = "EarnedCoinsMulti";
inline constexpr const char* LevelPlayed = "LevelPlayed";
inline constexpr const char* MultiLevelPlayed = "MultiLevelPlayed";
inline constexpr const char* TotalWins = "TotalWins";
inline constexpr const char* TotalFreeModeRatings = "TotalFreeModeRatings";
inline constexpr const char* TotalScoring = "TotalScoring";
inline constexpr const char* HighSchoolDressLevelPlayed = "HighSchoolDressLevelPlayed";
inline constexpr const char* MultiHighSchoolPlayed = "Multi-HighSchoolPlayed";
inline constexpr const char* HighSchoolDressScore = "HighSchoolDressScore";
inline constexpr const char* MultiInternationalCelebrityScore =
    "Multi-International CelebrityScore";
inline constexpr const char* Tagname = "Tagname";
inline constexpr const char* TagLevelUpdate = "TagLevelUpdate";
// A flag; not the same key as MultiLevelPlayed (a counter).
inline constexpr const char* MultiInternationalCelebrity = "Multi-International Celebrity";
inline constexpr const char* PopUpTrue = "PopUpTrue";

// Profile and appearance
inline constexpr const char* PicTrue = "PicTrue";
inline constexpr const char* PicNo = "PicNo";
inline constexpr const char* MyId = "MyId";
inline constexpr const char* nickname = "nickname";
inline constexpr const char* PlayerImage = "PlayerImage";
inline constexpr const char* PlayerPosition = "PlayerPosition";
inline constexpr const char* TodayDate = "TodayDate";
inline constexpr const char* selectedskin = "selectedskin";
inline constexpr const char* SkinPrefix = "Skin";
// "Skin" + tone number in decimal: Skin(0) == "Skin0".
inline std::string Skin(int tone) { return SkinPrefix + std::to_string(tone); }

// Flow and tutorial
inline constexpr const char* GameLaunch = "GameLaunch";  // 1 = event flow, 0 = classic flow
inline constexpr const char* GameLaunchMissWorld = "GameLaunchMissWorld";
inline constexpr const char* GameScenario = "GameScenario";
inline constexpr const char* TutorialCompleted = "TutorialCompleted";
inline constexpr const char* TutorialStarted = "TutorialStarted";

// Locks, unlocks and gifts
inline constexpr const char* TIMED_UNLOCK_ = "TIMED_UNLOCK_";
inline constexpr const char* UNLOCK_STATUS_ = "UNLOCK_STATUS_";
inline constexpr const char* RUN_TIMER_ = "RUN_TIMER_";
inline constexpr const char* NEW_TIMER_ = "NEW_TIMER_";
inline constexpr const char* IsfirstTime = "IsfirstTime";
inline constexpr const char* WatchVideoValue = "WatchVideoValue";
inline constexpr const char* DateInitialized = "DateInitialized";
inline constexpr const char* DailyRewardCollectedDay = "DailyRewardCollectedDay";
inline constexpr const char* FillDotForGift = "FillDotForGift";
inline constexpr const char* congrates1 = "congrates1";
inline constexpr const char* congrates2 = "congrates2";
inline constexpr const char* congrates3 = "congrates3";
inline constexpr const char* Popup = "Popup";
inline constexpr const char* RainbowColorPurchased = "RainbowColorPurchased";
inline constexpr const char* RainbowPurchasedPermanent = "RainbowPurchasedPermanent";
inline constexpr const char* UnicornColorPurchased = "UnicornColorPurchased";
inline constexpr const char* UnicornPurchasedPermanent = "UnicornPurchasedPermanent";
inline constexpr const char* MetalicColorPurchased = "MetalicColorPurchased";
inline constexpr const char* MtalickPurchasedPermanent = "MtalickPurchasedPermanent";

// Capture, ads and analytics
inline constexpr const char* PermissionPopUpTrue = "PermissionPopUpTrue";
inline constexpr const char* PermissionAccepted = "PermissionAccepted";
inline constexpr const char* RewardedAdsCounter = "RewardedAdsCounter";
inline constexpr const char* StartDate = "StartDate";
inline constexpr const char* ConsentValue = "ConsentValue";
inline constexpr const char* NotificationSent = "NotificationSent";
inline constexpr const char* ratePopupCount = "ratePopupCount";  // reads 1 when absent
inline constexpr const char* AppRate = "AppRate";
inline constexpr const char* Score = "Score";

// The one key whose absent value is not 0.
inline constexpr int kRatePopupCountDefault = 1;

// Lookbook: one versioned JSON record a slot ("LookbookLook0" .. "LookbookLook59"; empty text is a
// free slot), and the look the next dress-up screen opens in.
inline constexpr const char* LookbookLookPrefix = "LookbookLook";
inline constexpr const char* LookbookWear = "LookbookWear";

}  // namespace modique::keys
