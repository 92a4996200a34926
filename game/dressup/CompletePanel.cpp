/*
 * Shows or hides the panel and passes each requirement's flag to its box, which shows one of its
 * two marks and hides the other.
 */
#include "dressup/CompletePanel.h"

#include "dressup/DressUp.h"

namespace modique {

void CompleteCheck::SetActive(bool active) {
  SetShown(m_selected, active);
  SetShown(m_unselected, !active);
}

void CompletePanel::Show(bool dress, bool gloves, bool shoes, bool eyes, bool hair, bool lips) {
  // Without an m_panel the component's own object serves as the panel, here and in Hide.
  SetShown(m_panel ? m_panel : object(), true);
  const std::pair<eng::SceneObject*, bool> boxes[] = {{m_dressBox, dress}, {m_glovesBox, gloves},
                                                      {m_shoesBox, shoes}, {m_eyesBox, eyes},
                                                      {m_hairBox, hair},   {m_lipsBox, lips}};
  for (const auto& [box, on] : boxes)
    if (box)
      if (auto* c = box->GetComponent<CompleteCheck>()) c->SetActive(on);
}

void CompletePanel::Hide() { SetShown(m_panel ? m_panel : object(), false); }

}  // namespace modique
