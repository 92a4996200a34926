// Registration of the profile, leaderboard, gift track and screen effects.
#include "frontend/register_profile.h"
#include "frontend/GetLevelGif.h"
#include "frontend/Item.h"
#include "frontend/PictureSelection.h"
#include "frontend/PopulateScrollView.h"
#include "frontend/ProfilePanel.h"
#include "frontend/ScreenEffects.h"

namespace modique {

// Called as the last step of RegisterFrontendTypes. A new component of the profile, leaderboard,
// gift track or screen effects gets its Register call here and then needs no change in the
// frontend list.
void RegisterProfileTypes() {
  PictureSelection::Register();
  ProfilePanel::Register();
  GetValues::Register();
  Item::Register();
  PopulateScrollView::Register();
  GetLevelGif::Register();
  StillMovingGrid::Register();
  ScrollerMove::Register();
  ScrollingImages::Register();
  Picter_Id::Register();
  GetImage_Id::Register();
}

}  // namespace modique
