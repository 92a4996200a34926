/*
 * Two panels hide their button on enable and bring it back from a coroutine. The first starts its
 * wait only when the card's pop completes, slowing game time at that moment; the second waits at
 * whatever speed the game runs.
 */
#include "dressup/DesciptionPanelOpen.h"

#include "engine/engine.h"
#include "engine/time/tween.h"

namespace modique {

void DesciptionPanelOpen::OnEnable() {
  if (Levebtn) Levebtn->SetActive(false);
  eng::SceneObject* card = object()->Child(0);
  if (!card) return;
  eng::Tweens::Scale(card, {0.95f, 0.95f, 0.95f}, 0.6f)
      .SetEase(eng::Ease::OutBack)
      .OnComplete([this] {
        StartCoroutine(LeaveLater());
        engine().time().timeScale = 0.01;
      });
}

// 0.02 s of game time at a scale of 0.01: the button shows about 2 s later in real time.
eng::Routine DesciptionPanelOpen::LeaveLater() {
  co_await eng::Wait(0.02);
  LeaveCome();
}

void DesciptionPanelOpen::LeaveCome() {
  if (Levebtn) Levebtn->SetActive(true);
}

// The time scale belongs to the engine, not the panel, so without this reset the game would stay
// at 0.01 after closing.
void DesciptionPanelOpen::OnDisable() { DisablePop(); }

void DesciptionPanelOpen::DisablePop() { engine().time().timeScale = 1; }

void DescriptionFreeMode::OnEnable() {
  if (Levebtn) Levebtn->SetActive(false);
  StartCoroutine(ShowLater());
}

eng::Routine DescriptionFreeMode::ShowLater() {
  co_await eng::Wait(3);
  if (Levebtn) Levebtn->SetActive(true);
}

}  // namespace modique
