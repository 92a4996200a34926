/*
 * Closes the versus intro in two steps: CloseTheVerses plays the closing clip after 1.2 seconds,
 * and ActiveFalsePanel hides the parent object and calls DressUp's DescriptionCross.
 */
#include "dressup/VersesPanel.h"

#include "dressup/DressUp.h"

namespace modique {

void VersesPanel::CloseTheVerses() { StartCoroutine(CloseLater()); }

eng::Routine VersesPanel::CloseLater() {
  co_await eng::Wait(1.2);
  PlayClipOn(object(), "VersesCloses");
}

void VersesPanel::ActiveFalsePanel() {
  SetShown(object()->parent(), false);
  if (DressUp::instance) DressUp::instance->DescriptionCross();
}

}  // namespace modique
