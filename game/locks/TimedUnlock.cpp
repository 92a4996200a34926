/*
 * Runs a countdown that ends in a grant from an item list. OnEnable reads the stored flags and
 * either grants at once or starts the countdown, while startTimmer starts it on request. Both go
 * through BeginCountdown, which loads the stored end moment and starts TimeManager. Once the time
 * is up, TimeManager stores the new flags and calls EndTimer, which grants and hides the object.
 */
#include "locks/TimedUnlock.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "locks/LockItemsHandler.h"
#include "locks/LockParts.h"

namespace modique {

namespace {
constexpr int64_t kMsPerMinute = 60 * 1000;
}

// Inside the methods the field LockItemsHandler hides the class of that name, hence the modique::
// prefix. An object without the component falls back to the shared list.
modique::LockItemsHandler* TimedUnlock::Items() const {
  if (LockItemsHandler)
    if (auto* h = LockItemsHandler->GetComponent<modique::LockItemsHandler>()) return h;
  return modique::LockItemsHandler::Instance.get();
}

void TimedUnlock::OnEnable() {
  if (store().ReadInt(keys::IsfirstTime) != 1) {
    eng::LogLine("First Time");
    store().WriteInt(keys::IsfirstTime, 1);
    EnableItemPaannel();
    return;
  }
  if (store().ReadInt(NewTimerBoolValue) == 1) NewTimmer = true;
  if (store().ReadInt(RunTimmerBoolValue) == 1) {
    eng::LogLine(" Run timer is true");
    RunTimmer = true;
  }
  // An unlock already recorded wins over a running timer.
  if (store().ReadInt(unlockPrefString) == 1) {
    eng::LogLine("Value is 1");
    EndTimer();
  } else if (RunTimmer) {
    eng::LogLine("Enter Run timer");
    // NewTimmer asks for a new wait even if an old moment is stored; writing 2 keeps the stored
    // request from being read as 1 again.
    if (!store().Contains(timePrefString) || NewTimmer) {
      eng::LogLine("Enter if");
      store().WriteInt(NewTimerBoolValue, 2);
      StoreFreshMoment();
    }
    BeginCountdown();
  } else {
    EndTimer();
  }
}

void TimedUnlock::OnDisable() { StopAllCoroutines(); }

void TimedUnlock::startTimmer() {
  RunTimmer = true;
  store().WriteInt(unlockPrefString, 0);
  // A moment already stored is kept, so calling this again does not lengthen the wait.
  if (!store().Contains(timePrefString)) StoreFreshMoment();
  BeginCountdown();
}

void TimedUnlock::StoreFreshMoment() {
  // The 64-bit constant makes the product 64-bit: 10 minutes give 600000 ms.
  const int64_t moment = engine().clock().NowUnixMs() + minutesToUnlock * kMsPerMinute;
  store().WriteText(timePrefString, eng::PackDateTime(moment, /*localKind=*/true));
}

// A moment that does not read back (an edited or damaged store) counts as missing: the
// countdown starts afresh rather than never ending or ending at once.
void TimedUnlock::LoadMoment() {
  int64_t ms = 0;
  bool local = false;
  if (!eng::UnpackDateTime(store().ReadText(timePrefString), &ms, &local)) {
    eng::LogLine("TimedUnlock: the moment under ", timePrefString,
                 " is not a valid date-time; a fresh one is taken");
    StoreFreshMoment();
    eng::UnpackDateTime(store().ReadText(timePrefString), &ms, &local);
  }
  dateTime = ms;
  // Negative when the moment passed while the game was closed; TimeManager then ends the wait.
  timeSpan = dateTime - engine().clock().NowUnixMs();
}

void TimedUnlock::BeginCountdown() {
  LoadMoment();
  // Without this a second start would leave two countdowns running, and both could grant.
  StopAllCoroutines();
  if (IsActiveAndEnabled())
    StartCoroutine(TimeManager());
  else
    eng::LogLine("TimedUnlock: hidden; the countdown waits for the next showing");
}

eng::Routine TimedUnlock::TimeManager() {
  for (;;) {
    if (RewardPannel) RewardPannel->SetActive(false);
    // Components as a time span has them: truncated towards zero.
    const int64_t seconds = (timeSpan / 1000) % 60;
    const int64_t minutes = (timeSpan / kMsPerMinute) % 60;
    const int64_t hours = (timeSpan / (60 * kMsPerMinute)) % 24;
    // Truncation keeps -500 ms at 00:00:00, so the wait ends only from -1000 ms on. For
    // comparison, 605000 ms shows as 00:10:05.
    if (minutes < 0 || seconds < 0) {
      store().WriteInt(unlockPrefString, 1);
      store().WriteInt(RunTimmerBoolValue, 2);
      store().WriteInt(NewTimerBoolValue, 1);
      EndTimer();
      co_return;
    }
    locks::ShowText(timerTextComponent, locks::TwoDigits(hours) + ":" + locks::TwoDigits(minutes) +
                                            ":" + locks::TwoDigits(seconds));
    co_await eng::WaitRealtime(1);
    // Taken from the clock each time rather than reduced by one second, so late wake-ups add no
    // drift.
    timeSpan = dateTime - engine().clock().NowUnixMs();
    eng::LogLine("TIME SPAN ", (timeSpan / kMsPerMinute) % 60);
  }
}

void TimedUnlock::EndTimer() {
  RunTimmer = false;
  EnableItemPaannel();
  if (object()) object()->SetActive(false);
}

void TimedUnlock::EnableItemPaannel() {
  if (auto* h = Items())
    h->Grant(/*byOverlayKey=*/false, RewardPannel, RewardPannelImage);
  else
    eng::LogLine("TimedUnlock: no item list");
}

void TimedUnlock::Register() {
  // dateTime and timeSpan are not registered, as BeginCountdown works both out before TimeManager
  // reads them.
  eng::Register<TimedUnlock>("TimedUnlock")
      .Field("timePrefString", &TimedUnlock::timePrefString)
      .Field("unlockPrefString", &TimedUnlock::unlockPrefString)
      .Field("RunTimmerBoolValue", &TimedUnlock::RunTimmerBoolValue)
      .Field("NewTimerBoolValue", &TimedUnlock::NewTimerBoolValue)
      .Field("minutesToUnlock", &TimedUnlock::minutesToUnlock)
      .Field("RunTimmer", &TimedUnlock::RunTimmer)
      .Field("NewTimmer", &TimedUnlock::NewTimmer)
      .Field("timerTextComponent", &TimedUnlock::timerTextComponent)
      .Field("RewardPannel", &TimedUnlock::RewardPannel)
      .Field("RewardPannelImage", &TimedUnlock::RewardPannelImage)
      .Field("LockItemsHandler", &TimedUnlock::LockItemsHandler)
      .Method("startTimmer", &TimedUnlock::startTimmer)
      .Method("EndTimer", &TimedUnlock::EndTimer)
      .Method("EnableItemPaannel", &TimedUnlock::EnableItemPaannel);
}

}  // namespace modique
