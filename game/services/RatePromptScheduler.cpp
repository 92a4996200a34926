/*
 * Decides at start whether to ask for a rating, and runs the star panel that takes the answer. The
 * two components share no pointers; what links them is the stored AppRate flag, which RateUs and
 * StarClick set to 1 and the scheduler's Start reads before anything else. Both closing paths of
 * the star panel, a star click and PostClick, end in the Thanks coroutine.
 */
#include "services/RatePromptScheduler.h"

#include "core/Config.h"
#include "core/Counters.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"
#include "services/AdService.h"

namespace modique {

void RatePromptScheduler::Start() {
  showingRatePopup = false;
  eng::SettingsStore& st = engine().store();
  // Once rated, the count is neither read nor advanced.
  if (st.ReadInt(keys::AppRate) == 1) return;
  ratePopupCount = st.ReadInt(keys::ratePopupCount, keys::kRatePopupCountDefault);
  // The low two bits are zero on multiples of four: a stored 4 shows the panel, then 5, 6 and 7
  // stay quiet until 8. The count advances whether or not the panel was shown.
  if ((ratePopupCount & 3) == 0) {
    if (rateUsPopUp) rateUsPopUp->SetActive(true);
    showingRatePopup = true;
  }
  st.WriteInt(keys::ratePopupCount, SaturatingAdd(ratePopupCount, 1));
}

void RatePromptScheduler::RateUs() {
  // This build runs on development machines: the store app's own address for the game.
  std::string url = config::Text(engine(), "storeAddressPrefix", "market://details?id=") +
                    config::Text(engine(), "applicationId");
  // The flag is set even when the address could not be opened, so a failed attempt also ends the
  // prompting.
  if (!engine().phone().OpenUrl(url)) eng::LogLine("Store page address unavailable");
  engine().store().WriteInt(keys::AppRate, 1);
}

void RatePromptScheduler::Register() {
  eng::Register<RatePromptScheduler>("RatePromptScheduler")
      .Field<bool>("enabled", &RatePromptScheduler::enabled)
      .Field("ratePopupCount", &RatePromptScheduler::ratePopupCount)
      .Field("showingRatePopup", &RatePromptScheduler::showingRatePopup)
      .Field("rateUsPopUp", &RatePromptScheduler::rateUsPopUp)
      .Method("RateUs", &RatePromptScheduler::RateUs);
}

void RateUsCheckObj::Start() {
  if (eng::SceneObject* seventh = object()->Child(7))
    eng::Tweens::Scale(seventh, 0.75f, 0.3f).SetDelay(3.f);
}

void RateUsCheckObj::StarsInteractable(bool on) {
  for (auto* b : All_StarsBtn)
    if (auto* button = b ? b->GetComponent<eng::Button>() : nullptr) button->interactable = on;
}

void RateUsCheckObj::StarClick(int index) {
  engine().store().WriteInt(keys::AppRate, 1);
  // Locked until Thanks unlocks them, so a second click cannot open the store or start the
  // coroutine again.
  StarsInteractable(false);
  // Lights every star up to the clicked one: index 2 lights 0, 1 and 2. The size check guards
  // against an index beyond the list.
  for (int i = 0; i <= index && i < static_cast<int>(SelectedStars_Img.size()); ++i)
    if (SelectedStars_Img[i]) SelectedStars_Img[i]->SetActive(true);
  eng::LogLine("RatesUs Link");
  if (auto* ads = AdService::Get()) ads->OpenStorePage();
  StartCoroutine(Thanks());
}

// Closes without writing AppRate, so the scheduler will go on asking.
void RateUsCheckObj::PostClick() {
  if (SuggestionBox) {
    SuggestionBox->SetActive(false);
    eng::Tweens::Scale(SuggestionBox, 0.f, 0.2f).SetDelay(0.3f);
  }
  if (ThankYou_Text) {
    ThankYou_Text->SetActive(true);
    eng::Tweens::Scale(ThankYou_Text, 1.f, 0.2f).SetDelay(0.2f);
  }
  StartCoroutine(Thanks());
}

void RateUsCheckObj::CrossRAteUSClick() { PostClick(); }

// Leaves the thanks up for a moment, then restores the buttons and clears the stars so that the
// next opening starts unrated.
eng::Routine RateUsCheckObj::Thanks() {
  co_await eng::Wait(1);
  StarsInteractable(true);
  for (auto* s : SelectedStars_Img)
    if (s) s->SetActive(false);
  object()->SetActive(false);
  if (MainPanel) MainPanel->SetActive(false);
}

void RateUsCheckObj::Register() {
  eng::Register<RateUsCheckObj>("RateUsCheckObj")
      .Field("SelectedStars_Img", &RateUsCheckObj::SelectedStars_Img)
      .Field("All_StarsBtn", &RateUsCheckObj::All_StarsBtn)
      .Field("SuggestionBox", &RateUsCheckObj::SuggestionBox)
      .Field("ThankYou_Text", &RateUsCheckObj::ThankYou_Text)
      .Field("MainPanel", &RateUsCheckObj::MainPanel)
      .Method("StarClick", &RateUsCheckObj::StarClick)
      .Method("PostClick", &RateUsCheckObj::PostClick)
      .Method("CrossRAteUSClick", &RateUsCheckObj::CrossRAteUSClick);
}

}  // namespace modique
