/*
 * Tracks the live sessions so that class-wide fields and slots reach the newest one, or a spare
 * made on first need when none lives. When a component goes, its pointer is emptied from every
 * session and then passed to the registered clearers.
 */
#include "engine/scene/session_state.h"

#include <algorithm>
#include <vector>

#include "engine/scene/instance.h"

namespace eng {

namespace {
// Newest last. Never freed: components may go during static destruction.
std::vector<SessionState*>& Live() {
  static auto* live = new std::vector<SessionState*>();
  return *live;
}
std::vector<std::function<void(const Component*)>>& Clearers() {
  static auto* list = new std::vector<std::function<void(const Component*)>>();
  return *list;
}
}  // namespace

namespace detail {
void RegisterSlotClearer(std::function<void(const Component*)> clearer) {
  Clearers().push_back(std::move(clearer));
}
}  // namespace detail

SessionState::SessionState() { Live().push_back(this); }

SessionState::SessionState(Spare) : live_(false) {}

SessionState::~SessionState() {
  if (!live_) return;
  auto& live = Live();
  // Removed by value, not popped, so sessions may end in any order.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

SessionState& SessionState::Current() {
  auto& live = Live();
  if (!live.empty()) return *live.back();
  static auto* spare = new SessionState(Spare{});
  return *spare;
}

void SessionState::ClearSlotsHolding(const Component* c) {
  for (auto& [key, held] : slots_)
    if (held == c) held = nullptr;
}

void ClearInstanceSlots(const Component* c) {
  if (!c) return;
  for (SessionState* s : Live()) s->ClearSlotsHolding(c);
  // The spare is not in Live(), so it needs this extra pass; with a live session it merely repeats
  // one.
  SessionState::Current().ClearSlotsHolding(c);
  for (auto& clear : Clearers()) clear(c);
}

}  // namespace eng
