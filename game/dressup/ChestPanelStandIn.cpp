/*
 * Writes the manager's Scoring as "+N" on every enable.
 */
#include "dressup/ChestPanelStandIn.h"

#include "core/GameManager.h"
#include "engine/engine.h"

namespace modique {

void ChestPanelStandIn::OnEnable() {
  if (RewardText)
    if (auto* t = RewardText->GetComponent<eng::Text>())
      t->text = "+" + std::to_string(GameManager::Instance().Scoring);
}

void ChestPanelStandIn::Continue() {
  // Stored before the load, so the destination is already set when "Loading2" opens.
  GameManager::Instance().ScenetoLoad = "EventSelection";
  engine().LoadScene("Loading2");
}

}  // namespace modique
