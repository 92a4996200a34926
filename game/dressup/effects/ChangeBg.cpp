#include "dressup/effects/ChangeBg.h"

#include "engine/engine.h"

namespace modique {

void ChangeBg::Awake() {
  if (auto* img = GetComponent<eng::Image>())
    img->SetPicture(engine().store().ReadInt("GameLaunch") == 1 ? NewBg : oldBg);
}

}  // namespace modique
