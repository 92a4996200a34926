#pragma once
// The free-mode requirements panel: one check box per required item.

#include "engine/scene/components.h"

namespace modique {

class CompleteCheck : public eng::Component {
 public:
  eng::SceneObject* m_selected = nullptr;
  eng::SceneObject* m_unselected = nullptr;
  // Ticked when `active`, empty otherwise.
  void SetActive(bool active);
};

class CompletePanel : public eng::Component {
 public:
  eng::SceneObject* m_panel = nullptr;
  eng::SceneObject *m_dressBox = nullptr, *m_glovesBox = nullptr, *m_shoesBox = nullptr,
                   *m_eyesBox = nullptr, *m_hairBox = nullptr, *m_lipsBox = nullptr;
  // Shows the panel with each box ticked for a requirement the look meets.
  void Show(bool dress, bool gloves, bool shoes, bool eyes, bool hair, bool lips);
  void Hide();
};

}  // namespace modique
