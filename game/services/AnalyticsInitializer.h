#pragma once
// Starts the analytics service when its object loads: the dependency check runs off the frame
// and its answer comes back on the main loop. Named events go out whatever the answer.

#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace modique {

class AnalyticsInitializer : public eng::Component {
 public:
  bool ready = false;  // the default app instance was obtained
  std::string status;  // the dependency check's answer

  static eng::InstanceSlot<AnalyticsInitializer> instance;

  void Awake() override;

  // "available" when the local sink can write its file.
  static std::string CheckDependencies(const std::string& dataDir);

  static void Register();

 private:
  void Finish(const std::string& answer);
};

}  // namespace modique
