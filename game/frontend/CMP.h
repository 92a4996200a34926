#pragma once
// The consent gate of the first screen: asks the consent service for advertising consent and,
// without waiting for the answer, moves on to the next screen in build order after 2 seconds.

#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class CMP : public eng::Component {
 public:
  // Whether the consent service currently allows ad requests. The ad side asks it before
  // every request.
  static bool CanRequestAds();
  // Bound form of the query, for screens and scripts: logs the current answer.
  void LogCanRequestAds();

  void Start() override;

  static void Register();

 private:
  eng::Routine LoadNextScene();
};

}  // namespace modique
