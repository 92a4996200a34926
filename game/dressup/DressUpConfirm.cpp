// Confirm, the final-look bar, done, and the capture buttons.
#include "dressup/DressUp.h"

#include "core/keys.h"
#include "dressup/DressUpLinks.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

// ---- confirm, final look, done ----

void DressUp::OkBtnClickCameraOn() {
  // A competition screen opens the final-look bar and starts the celebration at once. Other
  // screens clear the wardrobe now, leave the bar and the zoom to CameraZoomingOfchar 0.3 s later,
  // and store 1 under the key held in flow.NextLevel.
  if (IsCompetitionScreen()) {
    PlayClipOn(screen.character, "CharacterZoomOut");
    SetShown(screen.SemiFinalGrid, true);
    for (auto* o : {screen.MainGrid, screen.Scroller, screen.CoinsPanel, screen.Homebtn})
      SetShown(o, false);
    SoundParticlePlayAfterEffect();
  } else {
    for (auto* o : {screen.MainGrid, screen.Scroller, screen.CoinsPanel, screen.Homebtn})
      SetShown(o, false);
    StartCoroutine(CameraZoomLater());
    if (flow.NextLevel.empty())
      eng::LogLine("DressUp: no flow.NextLevel key on screen ", scene()->name());
    else
      engine().store().WriteInt(flow.NextLevel, 1);
  }
  HideTools();
}

eng::Routine DressUp::CameraZoomLater() {
  co_await eng::Wait(0.3);
  CameraZoomingOfchar();
}

void DressUp::CameraZoomingOfchar() {
  SetShown(screen.SemiFinalGrid, true);
  // While the tutorial flag reads 1, target 3 is hidden and the hand shown at once; step 3 follows
  // 3.5 s later from the routine, so the zoom below does not wait for it.
  if (engine().store().ReadInt(keys::TutorialStarted) == 1) {
    links::TutorialHideTarget(engine(), 3);
    StartCoroutine(TutorialStep3Later());
  }
  // OkBtnClickCameraOn has already hidden these; hiding them here too gives a direct call the same
  // end state.
  for (auto* o : {screen.MainGrid, screen.Scroller, screen.CoinsPanel, screen.Homebtn})
    SetShown(o, false);
  PlayClipOn(screen.character, "CharacterZoomOut");
  if (CheckTopOfTheBody()) PlayClipOn(object(), "FullCharShow");
}

eng::Routine DressUp::TutorialStep3Later() {
  links::TutorialShowHand(engine());
  co_await eng::Wait(3.5);
  links::TutorialStep(engine(), 3);
}

void DressUp::BackBtnClicked() {
  SetShown(screen.SemiFinalGrid, false);
  for (auto* o : {screen.MainGrid, screen.Scroller, screen.CoinsPanel, screen.Homebtn})
    SetShown(o, true);
  // DressGridCheck still holds the half that was open before the confirm, so the player returns to
  // it.
  if (flow.DressGridCheck) {
    MainSelectionButton(kDressCategories);
    PlayClipOn(screen.character, "CharacterZoomOut");
  } else {
    PlayClipOn(screen.character, "CharFaceZoom");
    MainSelectionButton(kMakeUpCategories);
  }
  // Reverses the music swap made by SoundParticlePlayAfterEffect: the selection music stops and
  // the game music plays again.
  if (effects.SelectionMusic)
    if (auto* a = effects.SelectionMusic->GetComponent<eng::AudioSource>()) a->Stop();
  if (effects.GameMusic)
    if (auto* a = effects.GameMusic->GetComponent<eng::AudioSource>()) a->Play();
}

void DressUp::DoneBtn() {
  SoundsPlay();
  // The score is cleared before the judging starts, so an earlier result is not carried into this
  // one.
  links::SetScoring(0);
  SetShown(screen.CoinsPanel, true);
  SetShown(screen.MainGrid, false);
  SetShown(screen.Scroller, false);
  PlayClipOn(screen.MainCharacter, "CharacterAnimScore");
  StartCoroutine(JudgeLater());
}

eng::Routine DressUp::JudgeLater() {
  // Leaves the score clip started by DoneBtn 1.2 s before the scoring board comes up.
  co_await eng::Wait(1.2);
  ScoringBoardOn();
}

// Closes the bars and every category list and clears the score but, unlike DoneBtn, starts no
// judging.
void DressUp::DoneMyChar() {
  SoundsPlay();
  for (auto* o : {screen.SemiFinalGrid, screen.MainGrid, screen.Scroller, screen.CoinsPanel})
    SetShown(o, false);
  links::SetScoring(0);
  for (auto* g : screen.AllSubScrollers) SetShown(g, false);
  SetShown(tools.FillBar, false);
}

void DressUp::OkaybtnOfFailed() {
  for (auto* o : {screen.MainGrid, screen.CoinsPanel, screen.Homebtn}) SetShown(o, true);
  if (flow.SwitchCount == 1) PlayClipOn(screen.character, "CharFaceZoom");
  MainSelectionButton(flow.DressGridCheck ? kDressCategories : kMakeUpCategories);
}

// ---- capture ----

void DressUp::GoForSS() {
  SoundsPlay();
  Objs hide = {screen.MainGrid, screen.SemiFinalGrid, screen.CoinsPanel};
  const std::string& name = scene()->name();
  // On these two screens the SceneOtherIcon and TimerObj objects are kept out of the picture as
  // well.
  if (name == "Multi-International Celebrity" || name == "Multi-International Celebrity Events") {
    hide.push_back(screen.SceneOtherIcon);
    hide.push_back(screen.TimerObj);
  }
  // Only what was up comes back on closing: the final-look bar and the wardrobe differ. A second
  // press before the preview opens adds nothing.
  for (auto* o : hide)
    if (IsOn(o)) {
      flow.hiddenForPhoto.push_back(o);
      SetShown(o, false);
    }
  // Comes after the loop, so the controls are already hidden when the capture is requested.
  PicTake();
}

// Each capture button sounds on its own, so GoForSS (which also runs PicTake) sounds twice.
void DressUp::PicTake() {
  SoundsPlay();
  links::TakeAutoScreenShot(engine());
}
void DressUp::ShareScreen() {
  SoundsPlay();
  links::TakeScreenShot(engine());
}
void DressUp::ShareAutoImage() {
  SoundsPlay();
  links::ShareAutoImage(engine());
}

void DressUp::CrossScreenShot() {
  SoundsPlay();
  links::HideCapturePreview(engine());
  for (auto* o : flow.hiddenForPhoto) SetShown(o, true);
  // Emptied once shown again; otherwise the next closing would also bring back objects from this
  // capture that had since been hidden for another reason.
  flow.hiddenForPhoto.clear();
}

}  // namespace modique
