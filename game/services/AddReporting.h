#pragma once
// The ad-event report: one log line per ad request, nothing sent. The single instance lives on
// the service object; the analytics door reaches it there.

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "services/AdTypes.h"

namespace modique {

class AddReporting : public eng::Component {
 public:
  static eng::InstanceSlot<AddReporting> instance;

  void Awake() override;
  // "Ads : {"Interstitial":"Request"}"
  void ReportAdEvent(AdType type, AdAction action);

  static void Register();
};

}  // namespace modique
