#pragma once
// The loading screens "Loading" (continues to the flow's selection screen) and "Loading2"
// (continues to GameManager.ScenetoLoad).

#include <string>

#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class Loading : public eng::Component {
 public:
  std::string sceneName;              // the destination, chosen when the screen loads
  eng::SceneObject* MyBar = nullptr;  // image whose fill amount is the bar

  void Awake() override;
  void LoadNextScene();

  // The destination for a loading screen of this name.
  static std::string Destination(eng::Engine& engine, const std::string& loadingScene);

  static void Register();

 private:
  eng::Routine LoadAfter(double gameSeconds);
  eng::Routine LoadRealtime();
};

}  // namespace modique
