#include "frontend/MainSelection.h"

#include "core/GameComponent.h"
#include "core/GameManager.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/registry.h"

namespace modique {

int MainSelection::EventNo = 0;
eng::InstanceSlot<MainSelection> MainSelection::Instance;

void MainSelection::Awake() {
  eng::SettingsStore& st = store(*this);
  st.WriteInt(keys::TutorialStarted, 0);
  Instance = this;
  engine().multiTouch = false;
  engine().phone().SetMultiTouch(false);
  GameManager::Instance().FreeMode = true;
  // A fresh install starts at level 1 with an empty bar.
  if (st.ReadInt(keys::GameLaunch) != 0) {
    if (!st.Contains(keys::XpAmount)) st.WriteInt(keys::XpAmount, 0);
    if (!st.Contains(keys::XplevelNo)) st.WriteInt(keys::XplevelNo, 1);
  }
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
