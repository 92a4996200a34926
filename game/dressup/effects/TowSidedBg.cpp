/*
 * Each time it is enabled it copies a name and a portrait into both sides, the player's from the
 * store and the opponent's from the live DressUp's match. A missing object or component skips just
 * its own piece.
 */
#include "dressup/effects/TowSidedBg.h"

#include "core/keys.h"
#include "dressup/DressUp.h"
#include "engine/engine.h"

namespace modique {

void TowSidedBg::OnEnable() {
  auto& store = engine().store();
  if (PlayerID)
    if (auto* t = PlayerID->GetComponent<eng::Text>()) t->text = store.ReadText(keys::MyId);
  // PicNo counts from 1, so 3 picks MyIamge[2]. When PicTrue isn't 1 the choice is element 12,
  // which needs a list of at least 13 pictures.
  const int index = store.ReadInt(keys::PicTrue) == 1 ? store.ReadInt(keys::PicNo) - 1 : 12;
  if (PlayerFace && index >= 0 && index < static_cast<int>(MyIamge.size()))
    if (auto* img = PlayerFace->GetComponent<eng::Image>())
      img->SetPicture(MyIamge[static_cast<size_t>(index)]);
  // The opponent's side: the name shown in the briefing and the portrait of the flag number.
  if (!DressUp::instance) return;
  const auto& match = DressUp::instance->match;
  if (OpenentID && match.Id)
    if (auto* from = match.Id->GetComponent<eng::Text>())
      if (auto* t = OpenentID->GetComponent<eng::Text>()) t->text = from->text;
  const int face = match.FlagNo;
  if (OponentFace && face >= 0 && face < static_cast<int>(match.Icons_Array.size()))
    if (auto* img = OponentFace->GetComponent<eng::Image>())
      img->SetPicture(match.Icons_Array[static_cast<size_t>(face)]);
}

}  // namespace modique
