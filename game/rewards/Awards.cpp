/*
 * Hands out award badges and redraws the board of badges won, both driven by the stored
 * rewardscount.
 */
#include "rewards/Awards.h"

#include <algorithm>

#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"

namespace modique {

void winAward::OnEnable() {
  auto& store = engine().store();
  const int count = store.ReadInt(keys::rewardscount);
  // Needs at least five in xpcount and fewer than three awards so far; otherwise the object hides
  // itself and nothing is spent.
  if (store.ReadInt(keys::xpcount) < 5 || count > 2) {
    object()->SetActive(false);
    return;
  }
  if (awardImage) awardImage->SetActive(true);
  store.WriteInt(keys::xpcount, 0);
  eng::SceneObject* face = awardImage ? awardImage->Child(0) : nullptr;
  // The count before the increment picks the sprite, so the first award uses entry 0.
  if (face && count >= 0 && count < static_cast<int>(AwardsSprites.size()))
    if (auto* im = face->GetComponent<eng::Image>()) im->picture = AwardsSprites[count];
  AddToCounter(store, keys::rewardscount, 1);
}

void awardBoard::OnEnable() {
  const int n =
      std::clamp(engine().store().ReadInt(keys::rewardscount), 0, static_cast<int>(awards.size()));
  for (int i = 0; i < n; ++i)
    if (awards[i]) awards[i]->SetActive(true);
}

}  // namespace modique
