// The session's side of keeping progress: the store's quiet moment at the end of each frame, its
// notices shown to the player, and a quit signal handled like the window's close button.

#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "platform/quit_signals.h"
#include "platform/session.h"

namespace plat {

bool Session::stopping() const { return QuitSignalled(); }

void Session::AfterFrame() {
  if (QuitSignalled() && engine_ && !engine_->quitRequested()) {
    eng::LogLine("quit signal: closing the game");
    engine_->Quit();
  }
  if (!store_) return;
  store_->Idle();
  const std::string notice = store_->TakeNotice();
  if (!notice.empty()) phone_->Toast(notice, 4.0f);
}

void Session::StartFresh() {
  EndGame();
  store_.reset();
  std::string aside, error;
  // The stamp is the game's own local time, so a scripted run names the same file each time.
  const std::string stamp = clock_->NowLocal().Format("yyyyMMdd-HHmmss");
  if (options_.inMemoryStore) {
    eng::LogLine("progress reset: starting a fresh store in memory");
  } else if (eng::SettingsStore::MoveAside(options_.dataDir, stamp, &aside, &error)) {
    eng::LogLine("progress reset: the settings store was kept as ",
                 aside.empty() ? std::string("(none)") : aside, " and a fresh one started");
  } else {
    eng::LogLine("progress reset failed: ", error, "; the progress is kept");
  }
  std::string why;
  if (!OpenStore(&why)) {
    eng::LogLine("progress reset: ", why);
    quit_ = true;
    return;
  }
  if (hooks_.resetRunState) hooks_.resetRunState();
  if (!Launch(&why)) {
    eng::LogLine("progress reset: ", why);
    quit_ = true;
  }
}

int Session::UnsavedChanges() {
  eng::Log::FlushBacklog();
  if (!store_ || store_->FlushPending()) return 0;
  return store_->PendingCount();
}

}  // namespace plat
