/*
 * Chooses the picture once, on Awake: a stored GameLaunch of 1 gives NewBg, any other value oldBg.
 */
#include "dressup/effects/ChangeBg.h"

#include "core/keys.h"
#include "engine/engine.h"

namespace modique {

void ChangeBg::Awake() {
  if (auto* img = GetComponent<eng::Image>())
    img->SetPicture(engine().store().ReadInt(keys::GameLaunch) == 1 ? NewBg : oldBg);
}

}  // namespace modique
