// The calendar's day count and stored start date, the weekly class table and the gift track's
// dot counter.

#include <gtest/gtest.h>

#include "engine/store/clock.h"
#include "engine/store/store.h"
#include "frontend/GetLevelGif.h"
#include "frontend/ProfileCommon.h"
#include "rewards/DailyRewardTimer.h"

namespace modique {
namespace {

// Milliseconds, the unit of the moments passed to CountDays.
constexpr int64_t kHour = 3600 * 1000;

TEST(DailyRewardTimer, DaysRoundHalvesAwayFromZero) {
  struct Case {
    double hours;
    // Half a day already counts as one: 12 h gives 1 and 35.9 h, just under a day and a half,
    // still gives 1. On the negative side -12 h gives -1, where rounding halves upwards would give
    // 0.
    int days;
  } cases[] = {{0, 0},     {11.9, 0}, {12, 1},   {35.9, 1},   {36, 2},
               {-11.9, 0}, {-12, -1}, {-36, -2}, {24 * 7, 7}, {24 * 400, 400}};
  for (const auto& c : cases)
    EXPECT_EQ(DailyRewardTimer::CountDays(0, static_cast<int64_t>(c.hours * kHour)), c.days)
        << c.hours << " hours";
}

TEST(DailyRewardTimer, StartDateKeepsOneFixedForm) {
  // A local offset of two hours: the stored text is local time, read back to the same moment.
  eng::ManualClock clock(0, 2 * 3600);
  eng::DateTime local{2026, 3, 2, 10, 0, 0};
  clock.SetLocal(local);
  const int64_t now = clock.NowUnixMs();
  // The text carries no offset, so it has to be read back with the same local offset to give the
  // same moment.
  const std::string text = DailyRewardTimer::FormatStart(now, clock);
  EXPECT_EQ(text, "2026-03-02T10:00:00");
  int64_t back = 0;
  ASSERT_TRUE(DailyRewardTimer::ParseStart(text, clock, &back));
  EXPECT_EQ(back, now);
  // Besides other date forms, the parser must turn down days and hours that do not exist, such as
  // 31 February or hour 25, and a good date with more text after it.
  for (const char* bad : {"", "garbage", "3/2/2026 10:00:00 AM", "02.03.2026 10:00:00",
                          "2026-02-31T10:00:00", "2026-13-01T00:00:00", "2026-03-02T25:00:00",
                          "2026-03-02T10:00:00junk", "638450000000000000"})
    EXPECT_FALSE(DailyRewardTimer::ParseStart(bad, clock, &back)) << bad;
}

// The upper edge belongs to the lower band: 200 is still Class X and 201 is Class XI. Negative
// scores fall into the first band, and the last one has no upper end.
TEST(WeeklyClass, ScoreBands) {
  struct Case {
    int score;
    const char* cls;
  } cases[] = {{-5, "Class X"},   {0, "Class X"},         {200, "Class X"},    {201, "Class XI"},
               {400, "Class XI"}, {401, "Class VIII"},    {800, "Class VII"},  {1000, "Class VI"},
               {1200, "Class V"}, {1400, "Class IV"},     {1600, "Class III"}, {1800, "Class II"},
               {1801, "Class I"}, {2147483647, "Class I"}};
  for (const auto& c : cases) EXPECT_EQ(profile::WeeklyClassFor(c.score), c.cls) << c.score;
}

TEST(GiftTrack, OneDotALevelUpToNine) {
  auto store = eng::SettingsStore::InMemory();
  // Twelve calls against a limit of nine show that the further ones leave the counter where it is.
  for (int i = 1; i <= 12; ++i) AddGiftTrackDot(*store);
  EXPECT_EQ(store->ReadInt("FillDotForGift"), 9);
  store->WriteInt("FillDotForGift", -4);  // a damaged value starts the count again
  AddGiftTrackDot(*store);
  // The result is 1 and not -3, so the negative value was taken as zero before the dot was added.
  EXPECT_EQ(store->ReadInt("FillDotForGift"), 1);
  EXPECT_FALSE(ShadeSetUnlocked(*store, 0));
  store->WriteInt("RainbowColorPurchased", 1);
  // The colour key alone does not open the set; it opens once the permanent key is 1 as well, and
  // set 1 stays shut throughout.
  EXPECT_FALSE(ShadeSetUnlocked(*store, 0));
  store->WriteInt("RainbowPurchasedPermanent", 1);
  EXPECT_TRUE(ShadeSetUnlocked(*store, 0));
  EXPECT_FALSE(ShadeSetUnlocked(*store, 1));
}

}  // namespace
}  // namespace modique
