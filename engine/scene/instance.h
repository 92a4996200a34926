#pragma once
// Class-wide instance slots ("DressUp.instance"): a controller registers itself when its screen
// loads; the slot is cleared when that component is destroyed, so a stale one is never used.

#include <functional>
#include <vector>

namespace eng {

class Component;

namespace detail {
// Every slot registers a clearer; the engine calls ClearInstanceSlots(c) when c is destroyed.
void RegisterSlotClearer(std::function<void(const Component*)> clearer);
}  // namespace detail
void ClearInstanceSlots(const Component* c);

template <class T>
class InstanceSlot {
 public:
  InstanceSlot() {
    detail::RegisterSlotClearer([this](const Component* c) {
      if (ptr_ && static_cast<const Component*>(ptr_) == c) ptr_ = nullptr;
    });
  }
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;
  InstanceSlot& operator=(T* p) {
    ptr_ = p;
    return *this;
  }
  T* operator->() const { return ptr_; }
  T* get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  friend bool operator==(const InstanceSlot& s, const T* p) { return s.ptr_ == p; }

 private:
  T* ptr_ = nullptr;
};

}  // namespace eng
