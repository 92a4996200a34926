#pragma once
// The photo picker of the hub and the free-mode chooser: one tick per photo, the choice stored.

#include <vector>

#include "engine/scene/components.h"

namespace modique {

class PictureSelection : public eng::Component {
 public:
  std::vector<eng::SceneObject*> ticks;  // one per photo, in photo order
  eng::SceneObject* MyPic = nullptr;

  void OnEnable() override;
  // picno is 1-based.
  void SelectPic(int picno);

  static void Register();

 private:
  // The photo list and the top-bar photo of the screen's hub or chooser.
  const std::vector<eng::Picture>* PhotoList() const;
  eng::SceneObject* TopBarPhoto() const;
  void ShowPhoto(eng::SceneObject* target, int picno);
};

}  // namespace modique
