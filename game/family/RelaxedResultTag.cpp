/*
 * Matches the active state of each direct child to the relaxed timer setting, as it stands when
 * the component is enabled.
 */
#include "family/RelaxedResultTag.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "family/FamilySettings.h"

namespace modique {

void RelaxedResultTag::OnEnable() {
  const bool relaxed = family::TimerRelaxed(engine());
  for (const auto& child : object()->children()) child->SetActive(relaxed);
}

void RelaxedResultTag::Register() { eng::Register<RelaxedResultTag>("RelaxedResultTag"); }

}  // namespace modique
