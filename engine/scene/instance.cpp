// Class-wide instance slots and their clearing when a component goes.

#include "engine/scene/instance.h"

namespace eng {

namespace {
// Never freed: components may be destroyed during static destruction.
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

void ClearInstanceSlots(const Component* c) {
  if (!c) return;
  for (auto& clear : Clearers()) clear(c);
}

}  // namespace eng
