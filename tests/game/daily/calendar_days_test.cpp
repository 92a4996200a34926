// How the week card draws each day from the day count and the last day shown.

#include <gtest/gtest.h>

#include "rewards/DailyCalendarDays.h"

namespace modique {
namespace {

using S = DailyCalendarDays::DayState;

TEST(DailyCalendarDays, DayStatesFollowTheCountAndTheLastShownDay) {
  struct Case {
    int index, today, collected;
    S state;
  };
  const Case cases[] = {
      {0, 0, -1, S::Today},        // fresh install, pop-up not yet shown
      {0, 0, 0, S::ClaimedToday},  // shown today
      {1, 0, 0, S::Plain},         // tomorrow
      {2, 4, 4, S::Claimed},       // earlier this week
      {4, 4, 3, S::Today},         // a new day, its pop-up a second away
      {5, 4, 4, S::Plain},         // later this week
      {0, 9, 9, S::Claimed},       // the second week starts at count 7
      {2, 9, 9, S::ClaimedToday},  // count 9 is its third day
      {3, 9, 9, S::Plain},         // counts of the first week do not tick the second
      {6, 6, 6, S::ClaimedToday},  // the week's last day
      {0, 7, 6, S::Today},         // the week after it begins plain
      {1, 7, 6, S::Plain},        {0, -1, 0, S::Plain},  // clock set back: no day shown at all
      {3, 2, 5, S::Plain},  // a stored day beyond the count ticks no day to come
  };
  for (const Case& c : cases)
    EXPECT_EQ(DailyCalendarDays::StateOf(c.index, c.today, c.collected), c.state)
        << "day " << c.index << " at count " << c.today << ", last shown " << c.collected;
}

}  // namespace
}  // namespace modique
