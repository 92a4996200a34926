// Entry points that belong to painting, the match and judging. Each does the least that keeps
// the screen usable until its feature fills it: no scores are invented here.
#include "dressup/DressUp.h"

#include "dressup/DressUpLinks.h"
#include "dressup/EmojieHandler.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

// Tools stay on competition screens until the screen changes.
void DressUp::HideTools() {
  if (!links::FreeMode()) return;
  for (auto* t : {LipstickTool, BlushTool, EyelashesTool, EyeBrowTool})
    if (IsOn(t)) SetShown(t, false);
  if (IsOn(FillBar)) SetShown(FillBar, false);
}

void DressUp::BlushOnPaint(int num) {
  FalseOtherGlows(BlushGlow);
  SelectGlow(BlushGlow, num);
  isParticleplay = false;
  isLips = false;
  BlushCheck = true;
}

void DressUp::LipsPaintFunt(int num) {
  FalseOtherGlows(LipsGlow);
  SelectGlow(LipsGlow, num);
  isParticleplay = false;
  isLips = true;
  LipsCheck = true;
}

void DressUp::EyebowFun(int toolno) {
  FalseOtherGlows(EyeBrowGlow);
  SelectGlow(EyeBrowGlow, toolno);
  isParticleplay = false;
  isLips = false;
  TaskPlay();
}

void DressUp::Eyelashesfun(int toolno) {
  FalseOtherGlows(EyeLashesGlow);
  SelectGlow(EyeLashesGlow, toolno);
  isParticleplay = false;
  isLips = false;
}

// Judging: until the judges sit, the done button leaves the finished look on show.
void DressUp::ScoringBoardOn() {
  PlayClipOn(character, "CharacterZoomOut");
  SetShown(SemiFinalGrid, true);
  eng::LogLine("DressUp: look handed in on ", scene()->name());
}

// Submission: a look without a top garment is refused with a sad face.
void DressUp::Submitbtnclick() {
  SoundsPlay();
  if (!EmojieHandler::instance) return;
  if (CheckTopOfTheBody())
    EmojieHandler::instance->HappyMood();
  else
    EmojieHandler::instance->SadMood();
}

void DressUp::BeginCountdown() {}
void DressUp::StartOpponentTiming() {}

}  // namespace modique
