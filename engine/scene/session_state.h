#pragma once
// What lives as long as one game does: class-wide fields, instance slots and run state. Each
// engine owns one; a restart or a second engine starts from fresh values, with no resets to
// write. Class-wide fields and slots reach the newest live engine's values (or a spare set when
// no engine lives, as in a test without one).

#include <functional>
#include <map>
#include <memory>

namespace eng {

class Component;

class SessionState {
 public:
  SessionState();   // becomes the current session
  ~SessionState();  // the one before is current again
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  static SessionState& Current();

  // The value kept under `key`, made by `make` on first use in this session.
  template <class T, class Make>
  T& Value(const void* key, Make&& make) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(key, std::make_unique<Held<T>>(make())).first;
    return static_cast<Held<T>*>(it->second.get())->value;
  }

  Component*& Slot(const void* key) { return slots_[key]; }
  // Empties every slot holding `c` (it is being destroyed).
  void ClearSlotsHolding(const Component* c);

 private:
  struct HeldBase {
    virtual ~HeldBase() = default;
  };
  template <class T>
  struct Held final : HeldBase {
    explicit Held(T v) : value(std::move(v)) {}
    T value;
  };
  struct Spare {};
  explicit SessionState(Spare);
  bool live_ = true;
  std::map<const void*, std::unique_ptr<HeldBase>> values_;
  std::map<const void*, Component*> slots_;
};

// A class-wide field whose value belongs to the running game: declared `static` in the class as
// `static eng::ClassWide<bool> flag;` and defined with its first value, it reads and writes like
// the plain field it stands for.
template <class T>
class ClassWide {
 public:
  ClassWide(T initial = T{}) : initial_(std::move(initial)) {}
  ClassWide(const ClassWide&) = delete;
  ClassWide& operator=(const ClassWide& o) {
    get() = o.get();
    return *this;
  }
  T& get() const {
    return SessionState::Current().Value<T>(this, [this] { return initial_; });
  }
  operator T&() const { return get(); }
  template <class U>
  ClassWide& operator=(U&& v) {
    get() = std::forward<U>(v);
    return *this;
  }
  T* operator->() const { return &get(); }

 private:
  T initial_;
};

}  // namespace eng
