#pragma once
// Family-safe mode's door to the outside: every address the game opens and every share sheet
// goes through the phone services, so the gate stands in front of them, once for the whole
// game. While the mode is on, a trip outside waits for the grown-up check; otherwise it passes
// straight through. Lives on the persistent service object.

#include <memory>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"

namespace eng {
class PhoneServices;
class Engine;
}  // namespace eng

namespace modique {

class OutboundGate : public eng::Component {
 public:
  OutboundGate() = default;
  OutboundGate(const OutboundGate&);  // a copy installs nothing
  ~OutboundGate() override;

  int tripsOut = 0;      // addresses opened and shares handed to the phone
  int tripsWaiting = 0;  // trips that waited for the grown-up check

  static eng::InstanceSlot<OutboundGate> instance;

  void Awake() override;

  static void Register();

 private:
  class GatedPhone;
  void Uninstall();

  eng::Engine* engine_ = nullptr;
  std::unique_ptr<GatedPhone> phone_;
};

}  // namespace modique
