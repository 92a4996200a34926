/*
 * Lets the player pick a profile photo and shows it both in the panel and on the current screen's
 * top bar. The photo list and the bar belong to the active screen, hub or chooser, and are reached
 * through its static instance. OnEnable restores the saved choice; SelectPic stores a new one in
 * the settings and GameManager and redraws.
 */
#include "frontend/PictureSelection.h"

#include "core/GameManager.h"
#include "core/keys.h"
#include "core/scenes.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "frontend/DressAndMakeUpSelection.h"
#include "frontend/FrontScreens.h"
#include "frontend/MainSelection.h"

namespace modique {

namespace {
constexpr int kDefaultPhoto = 13;
bool OnHub(eng::Engine& e) {
  const std::string s = e.activeSceneName();
  return s == scenes::EventSelection || s == scenes::MainSelection;
}
}  // namespace

const std::vector<eng::Picture>* PictureSelection::PhotoList() const {
  if (OnHub(engine())) return MainSelection::Instance ? &MainSelection::Instance->Photos : nullptr;
  return DressAndMakeUpSelection::ins ? &DressAndMakeUpSelection::ins->Photos : nullptr;
}

eng::SceneObject* PictureSelection::TopBarPhoto() const {
  if (OnHub(engine())) {
    if (!MainSelection::Instance) return nullptr;
    auto* hub = MainSelection::Instance.get();
    // Falls back to MyPic where the layout has no bar photo.
    return hub->ProfilePhotoOnBar ? hub->ProfilePhotoOnBar : hub->MyPic;
  }
  if (!DressAndMakeUpSelection::ins) return nullptr;
  auto* chooser = DressAndMakeUpSelection::ins.get();
  return chooser->ProfilePhotoOnBar ? chooser->ProfilePhotoOnBar : chooser->MyPic;
}

void PictureSelection::ShowPhoto(eng::SceneObject* target, int picno) {
  const auto* photos = PhotoList();
  // Photo numbers count from 1: with 13 photos, 1 to 13 map to entries 0 to 12, while 0 or 14
  // leaves the picture unchanged.
  if (!target || !photos || picno < 1 || picno > static_cast<int>(photos->size())) return;
  front::ShowPicture(target, (*photos)[static_cast<size_t>(picno - 1)]);
}

void PictureSelection::OnEnable() {
  eng::SettingsStore& st = engine().store();
  // The saved number counts only when PicTrue is 1, which SelectPic writes; otherwise the default
  // photo is shown.
  int picno = st.ReadInt(keys::PicTrue) == 1 ? st.ReadInt(keys::PicNo) : kDefaultPhoto;
  for (auto* t : ticks) front::SetShown(t, false);
  if (picno >= 1 && picno <= static_cast<int>(ticks.size()))
    front::SetShown(ticks[picno - 1], true);
  ShowPhoto(MyPic, picno);
  ShowPhoto(TopBarPhoto(), picno);
}

void PictureSelection::SelectPic(int picno) {
  // The previous choice is not tracked, so all ticks are cleared before the new one is set.
  for (auto* t : ticks) front::SetShown(t, false);
  if (picno >= 1 && picno <= static_cast<int>(ticks.size()))
    front::SetShown(ticks[picno - 1], true);
  GameManager::Instance().PhotoNo = picno;
  eng::SettingsStore& st = engine().store();
  st.WriteInt(keys::PicNo, picno);
  ShowPhoto(MyPic, picno);
  if (MyPic) {
    if (auto* img = MyPic->GetComponent<eng::Image>()) img->enabled = true;
    if (auto* placeholder = MyPic->Child(0)) placeholder->SetActive(false);
  }
  st.WriteInt(keys::PicTrue, 1);
  GameManager::Instance().PicSelected = true;
  ShowPhoto(TopBarPhoto(), picno);
}

void PictureSelection::Register() {
  eng::Register<PictureSelection>("PictureSelection")
      .Field("ticks", &PictureSelection::ticks)
      .Field("MyPic", &PictureSelection::MyPic)
      .Method("SelectPic", &PictureSelection::SelectPic);
}

}  // namespace modique
