/*
 * Turns on one of two layouts and turns off the other, by a stored number read on each enabling; a
 * value other than 1 selects the default.
 */
#include "frontend/SelectionAb_Test.h"

#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "frontend/FrontScreens.h"

namespace modique {

void SelectionAb_Test::OnEnable() {
  bool ab = engine().store().ReadInt(keys::GameScenario) == 1;
  front::SetShown(abtest_Selection, ab);
  front::SetShown(default_Selection, !ab);
}

void SelectionAb_Test::Register() {
  eng::Register<SelectionAb_Test>("SelectionAb_Test")
      .Field("abtest_Selection", &SelectionAb_Test::abtest_Selection)
      .Field("default_Selection", &SelectionAb_Test::default_Selection);
}

}  // namespace modique
