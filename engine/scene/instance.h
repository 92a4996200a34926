#pragma once
// Class-wide instance slots ("DressUp.instance"): a controller registers itself when its screen
// loads; the slot is cleared when that component is destroyed, so a stale one is never used. The
// slot's value belongs to the running game (see session_state.h).

#include <functional>

#include "engine/scene/session_state.h"

namespace eng {

class Component;

namespace detail {
// A clearer for a value that holds a component outside a slot; called whenever one is destroyed.
void RegisterSlotClearer(std::function<void(const Component*)> clearer);
}  // namespace detail
void ClearInstanceSlots(const Component* c);

template <class T>
class InstanceSlot {
 public:
  InstanceSlot() = default;
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;
  InstanceSlot& operator=(T* p) {
    SessionState::Current().Slot(this) = p;
    return *this;
  }
  T* operator->() const { return get(); }
  T* get() const { return static_cast<T*>(SessionState::Current().Slot(this)); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const InstanceSlot& s, const T* p) { return s.get() == p; }
};

}  // namespace eng
