/*
 * Stops the board's animator, then has the current DressUp, if present, run its scoring.
 */
#include "dressup/BoardScore.h"

#include "dressup/DressUp.h"

namespace modique {

void BoardScore::AfterFlip() {
  if (auto* a = GetComponent<eng::Animator>()) a->playing = false;
  if (DressUp::instance) DressUp::instance->ScoringTypesCall();
}

}  // namespace modique
