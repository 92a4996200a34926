#pragma once
// TakeImg: the gallery capture. The first capture on a fresh install shows the explanation
// popup; after it was answered, each capture asks for the storage permission, hides the hide
// list, grabs the screen and saves it into the album "Modique Captures"; the hide list comes
// back 2 seconds after the save. Lives on the prefab "CapturePanel"
// beside GeneralScript; its button is the prefab "CaptureGallery".

#include <memory>
#include <vector>

#include "engine/scene/components.h"
#include "engine/time/routine.h"

namespace modique {

class TakeImg : public eng::Component {
 public:
  TakeImg() = default;
  TakeImg(const TakeImg& other);

  std::vector<eng::SceneObject*> HideObjects;   // hidden while the screen is grabbed
  eng::SceneObject* PermissionPopUp = nullptr;  // the explanation popup
  bool isCapturing = false;                     // set and cleared around the grab

  void CaptureScreenshot();
  void GetPermission();     // the popup's allow button
  void CancelPermission();  // the popup's cancel button

 private:
  void OnPermission(bool granted);
  eng::Routine CaptureRoutine();
  // Permission answers come later; they are dropped once this component is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace modique
