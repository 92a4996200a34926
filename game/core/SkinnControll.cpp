/*
 * Merges five parallel picture lists into one record per tone, held by a single object that
 * outlives its screen. Awake claims Instance, builds Skinlist and detaches the object; Tone then
 * reads what Awake built.
 */
#include "core/SkinnControll.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<SkinnControll> SkinnControll::Instance;

void SkinnControll::Awake() {
  if (Instance && Instance.get() != this) {
    object()->Destroy();  // the first holder stays; a later copy removes itself
    return;
  }
  Instance = this;
  Skinlist.clear();
  // The longest list sets the record count and shorter ones are padded with empty pictures: with 4
  // bodies and 3 left hands, tone 3 exists but its lefthand is blank.
  size_t n = std::max(
      {Body.size(), lefthand.size(), leftfront.size(), righthand.size(), rightfront.size()});
  auto at = [](const std::vector<eng::Picture>& v, size_t i) {
    return i < v.size() ? v[i] : eng::Picture{};
  };
  for (size_t i = 0; i < n; ++i)
    Skinlist.push_back(
        {at(Body, i), at(lefthand, i), at(leftfront, i), at(righthand, i), at(rightfront, i)});
  if (object()->parent()) object()->SetParent(nullptr, true);
  object()->MarkPersistent();
}

const SkinData* SkinnControll::Tone(int index) const {
  if (index < 0 || index >= static_cast<int>(Skinlist.size())) return nullptr;
  // Points into Skinlist, so the result is valid only until that vector next changes.
  return &Skinlist[index];
}

void SkinnControll::Register() {
  eng::Register<SkinnControll>("SkinnControll")
      .Field("Body", &SkinnControll::Body)
      .Field("lefthand", &SkinnControll::lefthand)
      .Field("leftfront", &SkinnControll::leftfront)
      .Field("righthand", &SkinnControll::righthand)
      .Field("rightfront", &SkinnControll::rightfront);
  eng::Registry::Get().AddStatic("SkinnControll", "Instance", [] {
    return eng::FieldValue(SkinnControll::Instance ? SkinnControll::Instance->object() : nullptr);
  });
}

}  // namespace modique
