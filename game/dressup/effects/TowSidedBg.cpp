#include "dressup/effects/TowSidedBg.h"

#include "engine/engine.h"

namespace modique {

// The opponent's side is filled by the match once it has chosen one.
void TowSidedBg::OnEnable() {
  auto& store = engine().store();
  if (PlayerID)
    if (auto* t = PlayerID->GetComponent<eng::Text>()) t->text = store.ReadText("MyId");
  const int index = store.ReadInt("PicTrue") == 1 ? store.ReadInt("PicNo") - 1 : 12;
  if (PlayerFace && index >= 0 && index < static_cast<int>(MyIamge.size()))
    if (auto* img = PlayerFace->GetComponent<eng::Image>())
      img->SetPicture(MyIamge[static_cast<size_t>(index)]);
}

}  // namespace modique
