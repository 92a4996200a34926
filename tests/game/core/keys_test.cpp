/*
 * Pins the settings keys and screen names to their exact text, because a single changed letter
 * would make the game read another entry and lose sight of what a player has saved. The tests also
 * check that the store keeps near-identical keys apart and what absent keys read as. The last two
 * cover how skin tone keys are built and how screen names are sorted into competition and fashion
 * events.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/keys.h"
#include "core/scenes.h"
#include "engine/store/store.h"

namespace {

using namespace modique;

TEST(Keys, EveryConstantHoldsItsExactLiteral) {
  struct Case {
    const char* constant;
    const char* literal;
  };
  // The literals are written out in full because a constant's name does not settle its text:
  // MultiHighSchoolPlayed holds a hyphen, and MultiInternationalCelebrityScore a hyphen and a
  // space. Odd spellings count as well, so tidying Metalic or Mtalick would cut the game off from
  // purchases already stored.
  const Case cases[] = {
      {keys::TotalCoins, "TotalCoins"},
      {keys::XpAmount, "XpAmount"},
      {keys::XplevelNo, "XplevelNo"},
      {keys::xpcount, "xpcount"},
      {keys::rewardscount, "rewardscount"},
      {keys::BonusLevel, "BonusLevel"},
      {keys::EarnedCoins, "EarnedCoins"},
      {keys::EarnedCoinsMulti, "EarnedCoinsMulti"},
      {keys::LevelPlayed, "LevelPlayed"},
      {keys::MultiLevelPlayed, "MultiLevelPlayed"},
      {keys::TotalWins, "TotalWins"},
      {keys::TotalFreeModeRatings, "TotalFreeModeRatings"},
      {keys::TotalScoring, "TotalScoring"},
      {keys::HighSchoolDressLevelPlayed, "HighSchoolDressLevelPlayed"},
      {keys::MultiHighSchoolPlayed, "Multi-HighSchoolPlayed"},
      {keys::HighSchoolDressScore, "HighSchoolDressScore"},
      {keys::MultiInternationalCelebrityScore, "Multi-International CelebrityScore"},
      {keys::Tagname, "Tagname"},
      {keys::TagLevelUpdate, "TagLevelUpdate"},
      {keys::MultiInternationalCelebrity, "Multi-International Celebrity"},
      {keys::PopUpTrue, "PopUpTrue"},
      {keys::PicTrue, "PicTrue"},
      {keys::PicNo, "PicNo"},
      {keys::MyId, "MyId"},
      {keys::nickname, "nickname"},
      {keys::PlayerImage, "PlayerImage"},
      {keys::PlayerPosition, "PlayerPosition"},
      {keys::TodayDate, "TodayDate"},
      {keys::selectedskin, "selectedskin"},
      {keys::GameLaunch, "GameLaunch"},
      {keys::GameLaunchMissWorld, "GameLaunchMissWorld"},
      {keys::GameScenario, "GameScenario"},
      {keys::TutorialCompleted, "TutorialCompleted"},
      {keys::TutorialStarted, "TutorialStarted"},
      {keys::TIMED_UNLOCK_, "TIMED_UNLOCK_"},
      {keys::UNLOCK_STATUS_, "UNLOCK_STATUS_"},
      {keys::RUN_TIMER_, "RUN_TIMER_"},
      {keys::NEW_TIMER_, "NEW_TIMER_"},
      {keys::IsfirstTime, "IsfirstTime"},
      {keys::WatchVideoValue, "WatchVideoValue"},
      {keys::DateInitialized, "DateInitialized"},
      {keys::DailyRewardCollectedDay, "DailyRewardCollectedDay"},
      {keys::FillDotForGift, "FillDotForGift"},
      {keys::congrates1, "congrates1"},
      {keys::congrates2, "congrates2"},
      {keys::congrates3, "congrates3"},
      {keys::Popup, "Popup"},
      {keys::RainbowColorPurchased, "RainbowColorPurchased"},
      {keys::RainbowPurchasedPermanent, "RainbowPurchasedPermanent"},
      {keys::UnicornColorPurchased, "UnicornColorPurchased"},
      {keys::UnicornPurchasedPermanent, "UnicornPurchasedPermanent"},
      {keys::MetalicColorPurchased, "MetalicColorPurchased"},
      {keys::MtalickPurchasedPermanent, "MtalickPurchasedPermanent"},
      {keys::PermissionPopUpTrue, "PermissionPopUpTrue"},
      {keys::PermissionAccepted, "PermissionAccepted"},
      {keys::RewardedAdsCounter, "RewardedAdsCounter"},
      {keys::StartDate, "StartDate"},
      {keys::ConsentValue, "ConsentValue"},
      {keys::NotificationSent, "NotificationSent"},
      {keys::ratePopupCount, "ratePopupCount"},
      {keys::AppRate, "AppRate"},
      {keys::Score, "Score"},
  };
  // Compares the characters; EXPECT_EQ on two const char pointers would compare addresses.
  for (const Case& c : cases) EXPECT_STREQ(c.constant, c.literal);
}

TEST(Keys, TheFlagAndTheCounterAreDifferentKeys) {
  // Were the two texts equal, setting the flag would overwrite the count of levels played.
  EXPECT_STRNE(keys::MultiInternationalCelebrity, keys::MultiLevelPlayed);
}

TEST(Keys, AKeyWithASpaceIsNotTheTrimmedKey) {
  auto store = eng::SettingsStore::InMemory();
  const std::string flag = keys::MultiInternationalCelebrity;
  store->WriteInt(flag + " ", 1);
  // This near miss has two spaces inside the name, where the one above has an extra space at the
  // end.
  store->WriteInt("Multi-International  Celebrity", 2);
  // Both near misses are stored by now, so a store that trimmed or merged spaces would find the
  // flag here.
  EXPECT_FALSE(store->Contains(flag));
  EXPECT_EQ(store->ReadInt(flag), 0);
  EXPECT_EQ(store->ReadInt(flag + " "), 1);
  // Now the other way round: writing the exact key must leave its two neighbours at 1 and 2.
  store->WriteInt(flag, 3);
  EXPECT_EQ(store->ReadInt(flag + " "), 1);
  EXPECT_EQ(store->ReadInt("Multi-International  Celebrity"), 2);
}

TEST(Keys, AFreshStoreReadsTheTableDefaults) {
  auto store = eng::SettingsStore::InMemory();
  for (const char* k : {keys::TotalCoins, keys::XplevelNo, keys::GameLaunch, keys::AppRate,
                        keys::NotificationSent, keys::MultiLevelPlayed})
    EXPECT_EQ(store->ReadInt(k), 0) << k;
  for (const char* k : {keys::Tagname, keys::MyId, keys::StartDate, keys::DateInitialized})
    EXPECT_EQ(store->ReadText(k), "") << k;
  // This counter starts at 1, so readers have to pass the default; a plain ReadInt gives 0 for an
  // absent key.
  EXPECT_EQ(store->ReadInt(keys::ratePopupCount, keys::kRatePopupCountDefault), 1);
  // Contains() is asked because a plain ReadInt would give 0 both for an absent day and for a
  // stored day 0.
  EXPECT_FALSE(store->Contains(keys::DailyRewardCollectedDay));
}

// The number is written without padding, so 1 gives Skin1 and never Skin01.
TEST(Keys, SkinToneKeysAreSkinAndTheDecimalNumber) {
  EXPECT_EQ(keys::Skin(0), "Skin0");
  EXPECT_EQ(keys::Skin(1), "Skin1");
  EXPECT_EQ(keys::Skin(12), "Skin12");
}

TEST(ScreenNames, CompetitionAndFashionEventsAreToldByName) {
  struct Case {
    const char* name;
    bool competition, fashion;
  };
  // The two answers do not exclude each other: the Multi-International screens are both,
  // SelectionMultiEvents is a competition only, and EventSelection is neither.
  const Case cases[] = {
      {scenes::InternationalCelebrityPaint, false, true},
      {scenes::InternationalCelebrity, false, true},
      {scenes::MultiInternationalCelebrity, true, true},
      {scenes::MultiInternationalCelebrityEvents, true, true},
      {scenes::SelectionMultiEvents, true, false},
      {scenes::EventSelection, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scenes::IsCompetition(c.name), c.competition) << c.name;
    EXPECT_EQ(scenes::IsFashionEvent(c.name), c.fashion) << c.name;
  }
  // The table above compares answers and not texts, so these names, with their spaces and hyphen,
  // are pinned separately.
  EXPECT_STREQ(scenes::MultiInternationalCelebrityEvents, "Multi-International Celebrity Events");
  EXPECT_STREQ(scenes::InternationalCelebrityPaint, "International Celebrity Paint");
}

}  // namespace
