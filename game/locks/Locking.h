#pragma once
// The event wardrobe locks Locking1 … Locking8: one per event wardrobe. Each restores the unlocked
// state of its locked items when its wardrobe is first shown and sells an item for coins when
// its overlay is tapped. An overlay's object name is the item's unlock key (1 = unlocked).

#include <array>
#include <string>
#include <vector>

#include "core/GameComponent.h"
#include "engine/scene/components.h"
#include "engine/scene/instance.h"

namespace modique {

class Locking : public GameComponent {
 public:
  enum Category {
    Dresses,
    Skirts,
    Tops,
    Shoes,
    Necklaces,
    Earrings,
    Bracelets,
    SkinTones,
    Blushes,
    EyeShades,
    Lipsticks,
    Wigs,
    Glasses,
    Crowns,
    Jeans,
    Jackets,
    Bags,
    Sticks,
    Veils,
    Lenses,
    EyeBrows,
    EyeShadows,
    kCategories
  };
  // Index j of `buttons` and of `overlays` is one slot.
  struct Slots {
    std::vector<eng::SceneObject*> buttons, overlays;
  };
  // One restore step of a member: a category under the member's own names.
  struct Step {
    Category category;
    const char* buttons;
    const char* overlays;
    const char* restore;
  };
  struct Member {
    int number;
    std::vector<Step> order;
    bool keepPanelsOpen = false;    // Locking5
    bool clickSound = true;         // not Locking5
    bool closePanelsAfter = false;  // Locking7: also on a short balance
  };
  static const Member& MemberTable(int number);

  std::array<Slots, kCategories> slots;
  int count1 = 0;
  eng::SceneObject* Obj = nullptr;
  std::string ObjName;
  eng::SceneObject* Objbtn = nullptr;  // the overlay holding the tapped button
  eng::SceneObject* NeedMoreCoinsPanel = nullptr;
  eng::SceneObject* UnlockPanel = nullptr;
  eng::SceneObject* UnlockMakeUpPanel = nullptr;
  eng::SceneObject* unlockAccess = nullptr;
  std::vector<eng::Sound> ClickSounds, TaskSounds;  // the dress-up screen's lists

  void OnEnable() override;
  void CheckContent(std::vector<std::string>* faults) const override;

  void RestoreAll();
  void Restore(Category c);
  void LockedItems(int price);
  void BuyItems();

  const Member& member() const { return *member_; }
  static void Register();

  // The bare base holds no categories; screens place a numbered member.
  Locking() : Locking(0) {}

 protected:
  explicit Locking(int number) : member_(&MemberTable(number)) {}

 private:
  void ClosePanels();
  const Member* member_;
  bool restored_ = false;
};

class Locking1 final : public Locking {
 public:
  Locking1() : Locking(1) {}
};
class Locking2 final : public Locking {
 public:
  Locking2() : Locking(2) {}
};
class Locking3 final : public Locking {
 public:
  Locking3() : Locking(3) {}
};
class Locking4 final : public Locking {
 public:
  Locking4() : Locking(4) {}
};
// Also grants one free item after a win.
class Locking5 final : public Locking {
 public:
  Locking5() : Locking(5) {}
  static eng::InstanceSlot<Locking5> instance;
  void Awake() override;
  // The first locked dress, then top, then pair of shoes is stored unlocked (its overlay stays
  // until the wardrobe is next shown); false when all are unlocked.
  bool AnyLock();
  // The same for a button or a script: logs "AnyLock true" or "AnyLock false".
  void AnyLockBound();
};
class Locking6 final : public Locking {
 public:
  Locking6() : Locking(6) {}
};
class Locking7 final : public Locking {
 public:
  Locking7() : Locking(7) {}
};
class Locking8 final : public Locking {
 public:
  Locking8() : Locking(8) {}
};

}  // namespace modique
