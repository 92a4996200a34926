/*
 * Restores and sells the locked wardrobe items of eight numbered members that share one body of
 * code. MakeMembers gives each number its list of steps and its panel and sound switches; the
 * constructor picks that row, Restore walks the slots of a category, and RegisterMember publishes
 * the same slots under the member's own field names. A purchase runs from LockedItems, which
 * records the tapped overlay and its price, to BuyItems, which checks them and then changes the
 * balance, the store and the scene. The lasting state is in the store, where an overlay's name
 * reading 1 means unlocked.
 */
#include "locks/Locking.h"

#include <map>
#include <type_traits>

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/SpendConfirm.h"
#include "locks/LockParts.h"

namespace modique {

eng::InstanceSlot<Locking5> Locking5::instance;

namespace {

using L = Locking;

// The categories' names as most members use them.
constexpr L::Step kDresses{L::Dresses, "AllLockedDress", "AllDressLockedimages",
                           "UnlockDressUpItemPurchased"};
constexpr L::Step kSkirts{L::Skirts, "AllLockedSkirts", "AllLockedSkirtImage", "AllSkirtsUnlocked"};
constexpr L::Step kTops{L::Tops, "AllLockedTops", "AllLockedTopImage", "AllTopsUnlock"};
constexpr L::Step kShoes{L::Shoes, "AllLockedShoes", "AllLockedShoesImage", "AllShoesUnlocked"};
constexpr L::Step kNecklaces{L::Necklaces, "AllLockedNeclace", "AllLockedNeclaceImage",
                             "UnlockNeclaces"};
constexpr L::Step kEarrings{L::Earrings, "AllLockedEaring", "AllLockedEaringImage",
                            "UnlockEarings"};
constexpr L::Step kBracelets{L::Bracelets, "AllLockedBraclet", "AllLockedBracletImage",
                             "UnlockBraclets"};
constexpr L::Step kSkin{L::SkinTones, "AllSkinTone", "AllLockedSkinTone", "UnlockSkintone"};
constexpr L::Step kBlushes{L::Blushes, "AllLockedBlush", "AllLockedBlushImages", "UnlockBlushes"};
constexpr L::Step kEyeShades{L::EyeShades, "AllEyeShade", "AllShadeLockedimage", "UnlockEyeShades"};
constexpr L::Step kLips{L::Lipsticks, "AllLipsStick", "AllLockedLipsstick", "UnlockLipsStick"};
constexpr L::Step kWigs{L::Wigs, "AllLockedWigs", "AllLockedWigsImage", "UnlockWigs"};
// Both glasses steps use the same category and field names; only the name of the restore method
// differs.
constexpr L::Step kGlassesA{L::Glasses, "Allglasses", "AllLockedGlasses", "AllGlassesUnlocked"};
constexpr L::Step kGlassesB{L::Glasses, "Allglasses", "AllLockedGlasses", "UnlockGlasses"};
constexpr L::Step kCrowns{L::Crowns, "AllCrowns", "AllLockedCrowns", "AllCrownUnlocked"};
// The three jeans steps fill the one Jeans category under field names that differ by member.
// Screens refer to these strings, so changing one breaks the fields bound to it.
constexpr L::Step kJeans1{L::Jeans, "AllJeansbtn", "AllLockedjean", "AllJeansUnlocked"};
constexpr L::Step kJeans2{L::Jeans, "AllJeansShort", "AllLockedJeans", "AllJeansUnlocked"};
constexpr L::Step kJeans7{L::Jeans, "AllJeans", "AllLockedJeans", "AllJeanUnlocked"};
constexpr L::Step kJackets{L::Jackets, "AllJackets", "AllLockedJackets", "AllJacketsUnlocked"};
constexpr L::Step kJacketsB{L::Jackets, "AllJackets", "AllLockedJackets", "UnlockJacketPurchased"};
constexpr L::Step kBags{L::Bags, "AllBags", "AllLockedBags", "AllBagsUnlocked"};
constexpr L::Step kSticks{L::Sticks, "AllSticks", "AllLockedSticks", "AllSticksUnlocked"};
constexpr L::Step kVeils{L::Veils, "AllVeil", "AllLockedVeil", "UnlockVeil"};
constexpr L::Step kLenses{L::Lenses, "ALLLockedLens", "AllLockedLensImages", "Unlocklens"};
constexpr L::Step kBrows{L::EyeBrows, "AllLockedEyeBrow", "AllLockedEyeBrowImages",
                         "UnlockEyeBrow"};
constexpr L::Step kShadows{L::EyeShadows, "AllLockedEyeShades", "AllLockedEyeShadeImages",
                           "UnlockEyeShade"};

// The order of the steps in a row is the order in which RestoreAll runs them and in which
// RegisterMember adds their fields. Row 0 has no steps; it serves the bare base and unknown
// numbers.
std::map<int, L::Member> MakeMembers() {
  std::map<int, L::Member> m;
  m[0] = {0, {}};
  m[1] = {1,
          {kDresses, kSkirts, kTops, kShoes, kNecklaces, kEarrings, kBracelets, kSkin, kBlushes,
           kEyeShades, kLips, kWigs, kGlassesA, kCrowns, kJeans1}};
  m[2] = {2,
          {kDresses, kSkirts, kTops, kShoes, kNecklaces, kEarrings, kBracelets, kSkin, kBlushes,
           kEyeShades, kLips, kWigs, kJeans2, kGlassesA, kJackets, kBags}};
  m[3] = {3,
          {kDresses, kSkirts, kTops, kShoes, kNecklaces, kEarrings, kBracelets, kSkin, kBlushes,
           kEyeShades, kLips, kWigs, kSticks, kJackets, kBags, kCrowns}};
  m[4] = {4,
          {kDresses, kSkirts, kShoes, kEarrings, kBracelets, kSkin, kBlushes, kEyeShades, kLips,
           kWigs, kJackets, kBags, kCrowns, kNecklaces, kGlassesB}};
  m[5] = {5,
          {kDresses, kSkirts,  kTops,      kShoes,   kNecklaces, kEarrings, kBracelets,
           kSkin,    kBlushes, kEyeShades, kLips,    kWigs,      kBags,     kCrowns,
           kVeils,   kLenses,  kBrows,     kShadows, kJackets,   kSticks},
          /*keepPanelsOpen=*/true,
          /*clickSound=*/false};
  m[6] = {6,
          {kDresses, kTops, kShoes, kNecklaces, kEarrings, kBracelets, kSkin, kBlushes, kEyeShades,
           kLips, kWigs, kSticks, kBags, kCrowns, kGlassesB, kJacketsB}};
  m[7] = {7,
          {kDresses, kTops, kShoes, kNecklaces, kEarrings, kBracelets, kSkin, kBlushes, kEyeShades,
           kLips, kWigs, kSticks, kBags, kCrowns, kGlassesB, kJacketsB, kSkirts, kJeans7},
          false,
          true,
          /*closePanelsAfter=*/true};
  m[8] = {8,
          {kDresses, kSkirts, kTops, kShoes, kNecklaces, kEarrings, kBracelets, kSkin, kBlushes,
           kEyeShades, kLips, kWigs, kSticks, kJackets, kBags, kCrowns, kGlassesB}};
  return m;
}

eng::SceneObject* Grandparent(eng::SceneObject* o) {
  return o && o->parent() ? o->parent()->parent() : nullptr;
}

}  // namespace

// The table is built on the first call and is const from then on, so the pointer each Locking
// keeps into it stays valid. A number without a row, such as 9, gets row 0 and so restores
// nothing.
const Locking::Member& Locking::MemberTable(int number) {
  static const std::map<int, Member> members = MakeMembers();
  auto it = members.find(number);
  return it == members.end() ? members.at(0) : it->second;
}

// The flag belongs to the instance: only its first enable restores from the store, and hiding and
// showing the same object again does not repeat the work.
void Locking::OnEnable() {
  if (restored_) return;
  restored_ = true;
  RestoreAll();
}

void Locking::RestoreAll() {
  for (const Step& s : member_->order) Restore(s.category);
}

// Opens the slots of one category whose key reads 1 and leaves the others as they stand. A slot
// without a button at its index still loses its overlay: with 3 overlays and 2 buttons, slot 2 is
// only uncovered.
void Locking::Restore(Category c) {
  Slots& s = slots[c];
  for (size_t j = 0; j < s.overlays.size(); ++j) {
    eng::SceneObject* overlay = s.overlays[j];
    if (!overlay || store().ReadInt(overlay->name) != 1) continue;
    if (j < s.buttons.size()) locks::SetButton(s.buttons[j], true);
    overlay->SetActive(false);
  }
}

void Locking::ClosePanels() {
  if (UnlockPanel) UnlockPanel->SetActive(false);
  // The object closed here sits two levels above unlockAccess; with a shorter parent chain nothing
  // is closed.
  if (eng::SceneObject* g = Grandparent(unlockAccess)) g->SetActive(false);
  if (UnlockMakeUpPanel) UnlockMakeUpPanel->SetActive(false);
}

// The overlay is not passed in but read from the button selection, so this has to run as the
// answer to a tap. The overlay, its name and the price are kept in fields because BuyItems takes
// no arguments and may run again after a confirmation.
void Locking::LockedItems(int price) {
  eng::SceneObject* selected = eng::Button::Selected();
  if (!selected) {
    eng::LogLine("Locking", member_->number, ": LockedItems without a tapped overlay");
    return;
  }
  Obj = selected;
  Objbtn = selected;
  ObjName = selected->name;
  eng::LogLine("selected obj is ", ObjName);
  count1 = price;
  BuyItems();
  if (member_->clickSound) locks::PlayRandom(*this, ClickSounds);
  // Runs whatever BuyItems decided, so for such a member the panels also close while a purchase is
  // refused or not yet confirmed.
  if (member_->closePanelsAfter) ClosePanels();
}

void Locking::BuyItems() {
  if (!Obj) return;
  // A price below 0 would pay the player for the item; --check-content names it.
  if (count1 < 0) {
    eng::LogLine("Locking", member_->number, ": ", ObjName, " has a price below 0 (", count1,
                 "); not sold");
    return;
  }
  // A balance equal to the price is enough: 200 coins buy an item at 200, while 199 open the coins
  // panel and vibrate the phone.
  if (store().ReadInt(keys::TotalCoins) < count1) {
    eng::LogLine("Not enough coins");
    if (NeedMoreCoinsPanel) NeedMoreCoinsPanel->SetActive(true);
    engine().phone().Vibrate(50);
    return;
  }
  // Nothing has been paid or stored when this returns early. The callback runs BuyItems from the
  // top, so price and balance are checked again; it reads Obj, ObjName and count1 at that moment,
  // and they must still describe the item that was tapped.
  if (!SpendConfirm::Confirmed(*this, count1, [this] { BuyItems(); })) return;
  // count1 lies between 0 and the balance here, so the negation cannot overflow and the coins do
  // not go below 0: 250 coins at a price of 200 leave 50.
  const int balance = AddToCounter(store(), keys::TotalCoins, -count1);
  eng::LogLine("coins left ", balance);
  locks::SetButton(Obj->parent(), true);
  store().WriteInt(ObjName, 1);
  eng::LogLine("Item Purchased by Coin");
  if (member_->keepPanelsOpen) eng::LogLine("purchased ", ObjName);
  Obj->SetActive(false);
  if (!member_->keepPanelsOpen) ClosePanels();
  locks::PlayRandom(*this, TaskSounds);
}

// A price is the argument of a button's LockedItems binding and not a field of this class, so the
// check goes through the buttons of the whole scene. Comparing with the base type finds bindings
// to any numbered member; a binding whose type is not registered is passed over.
void Locking::CheckContent(std::vector<std::string>* faults) const {
  if (!object() || !object()->scene()) return;
  const eng::TypeInfo* base = eng::Registry::Get().Find("Locking");
  object()->scene()->ForEachObject([&](eng::SceneObject& o) {
    auto* b = o.GetComponent<eng::Button>();
    if (!b) return;
    for (const auto& bind : b->onClick) {
      const eng::TypeInfo* t = eng::Registry::Get().Find(bind.type);
      if (!t || !t->IsA(base) || bind.method != "LockedItems") continue;
      if (const int* price = std::get_if<int>(&bind.arg); price && *price < 0)
        faults->push_back(o.Path() + ": price " + std::to_string(*price) + " is below 0");
    }
  });
}

void Locking5::Awake() {
  if (!instance) instance = this;
}

bool Locking5::AnyLock() {
  for (Category c : {Dresses, Tops, Shoes})
    for (eng::SceneObject* overlay : slots[c].overlays) {
      if (!overlay || store().ReadInt(overlay->name) == 1) continue;
      // Only the stored key changes; the button and the overlay stay as they are until Restore
      // next runs for this category.
      store().WriteInt(overlay->name, 1);
      eng::LogLine("free item ", overlay->name);
      return true;
    }
  return false;
}

void Locking5::AnyLockBound() { eng::LogLine("AnyLock ", AnyLock() ? "true" : "false"); }

namespace {

// Registers one member type with the fields and restore methods its steps name. Each field is
// reached through an accessor because its list lies inside slots[c], which a plain pointer to a
// member of T cannot express.
template <class T>
void RegisterMember(const char* name, int number) {
  auto t = eng::Register<T>(name).template Base<Locking>();
  for (const Locking::Step& s : Locking::MemberTable(number).order) {
    // Copied out so that the lambdas below capture the value and hold nothing of the loop's step.
    const Locking::Category c = s.category;
    t.template FieldAt<std::vector<eng::SceneObject*>>(
        s.buttons, [c](T& l) -> std::vector<eng::SceneObject*>& { return l.slots[c].buttons; });
    t.template FieldAt<std::vector<eng::SceneObject*>>(
        s.overlays, [c](T& l) -> std::vector<eng::SceneObject*>& { return l.slots[c].overlays; });
    // The cast to T relies on the method being called on a component of the type it is registered
    // under.
    t.info().methods.push_back(
        {s.restore, eng::ArgKind::None,
         [c](eng::Component& l, const eng::MethodArg&) { static_cast<T&>(l).Restore(c); }});
  }
  // For the other members this branch is discarded, since they have no AnyLock to offer.
  if constexpr (std::is_same_v<T, Locking5>) t.Method("AnyLock", &Locking5::AnyLockBound);
}

}  // namespace

void Locking::Register() {
  eng::Register<Locking>("Locking")
      .Field("count1", &Locking::count1)
      .Field("Obj", &Locking::Obj)
      .Field("ObjName", &Locking::ObjName)
      .Field("Objbtn", &Locking::Objbtn)
      .Field("NeedMoreCoinsPanel", &Locking::NeedMoreCoinsPanel)
      .Field("UnlockPanel", &Locking::UnlockPanel)
      .Field("UnlockMakeUpPanel", &Locking::UnlockMakeUpPanel)
      .Field("unlockAccess", &Locking::unlockAccess)
      .Field("ClickSounds", &Locking::ClickSounds)
      .Field("TaskSounds", &Locking::TaskSounds)
      .Method("LockedItems", &Locking::LockedItems)
      .Method("BuyItems", &Locking::BuyItems);
  // The number must match the one in the type's constructor: this one picks the field names, the
  // constructor's picks the restore order and the switches. If they differed, fields would fill
  // categories that RestoreAll does not visit.
  RegisterMember<Locking1>("Locking1", 1);
  RegisterMember<Locking2>("Locking2", 2);
  RegisterMember<Locking3>("Locking3", 3);
  RegisterMember<Locking4>("Locking4", 4);
  RegisterMember<Locking5>("Locking5", 5);
  RegisterMember<Locking6>("Locking6", 6);
  RegisterMember<Locking7>("Locking7", 7);
  RegisterMember<Locking8>("Locking8", 8);
  eng::Registry::Get().AddStatic("Locking5", "instance", [] {
    return eng::FieldValue(Locking5::instance ? Locking5::instance->object() : nullptr);
  });
}

}  // namespace modique
