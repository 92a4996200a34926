// The session's side of keeping progress: the store's quiet moment at the end of each frame, its
// notices shown to the player, and a quit signal handled like the window's close button.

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

int Session::UnsavedChanges() {
  eng::Log::FlushBacklog();
  if (!store_ || store_->FlushPending()) return 0;
  return store_->PendingCount();
}

}  // namespace plat
