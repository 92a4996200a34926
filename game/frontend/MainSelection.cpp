#include "frontend/MainSelection.h"

#include "engine/registry.h"

namespace modique {

int MainSelection::EventNo = 0;
eng::InstanceSlot<MainSelection> MainSelection::Instance;

void MainSelection::Awake() {
  Instance = this;
  EventNo = 0;
}

void MainSelection::Register() {
  eng::Register<MainSelection>("MainSelection");
  eng::Registry::Get().AddStatic("MainSelection", "EventNo",
                                 [] { return eng::FieldValue(MainSelection::EventNo); });
  eng::Registry::Get().AddStatic("MainSelection", "Instance", [] {
    return eng::FieldValue(MainSelection::Instance ? MainSelection::Instance->object() : nullptr);
  });
}

void MainSelection::ResetRunState() { EventNo = 0; }

}  // namespace modique
