// Sounds, celebration effects, the in-game advertisement pacing and the per-frame coin label.
#include "dressup/DressUp.h"

#include <algorithm>
#include <cstdlib>

#include "core/keys.h"
#include "dressup/DressUpLinks.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "frontend/CoinsText.h"

namespace modique {

// One clip of the first `count` of `list`, drawn uniformly; a shorter list narrows the draw.
void DressUp::PlayFrom(const Sounds& list, int count) {
  // With count 4 and two sounds in the list, n is 2 and the draw is between indexes 0 and 1. An
  // empty list returns before anything is indexed.
  const int n = std::min(count, static_cast<int>(list.size()));
  if (n <= 0) return;
  const eng::Sound& s = list[static_cast<size_t>(engine().random().Range(0, n - 1))];
  if (!s.empty()) engine().audio().Play(s, 1, false);
}

void DressUp::SoundsPlay() { PlayFrom(effects.SoundsArray, 4); }
void DressUp::TaskPlay() { PlayFrom(effects.TaskArray, 5); }
void DressUp::AppreciationPlay() { PlayFrom(effects.Appreciation, 10); }

void DressUp::ParticlesPlay() {
  // Draws from the first three effects at most; a null entry may be drawn, and then nothing plays.
  const int n = std::min(3, static_cast<int>(effects.TaskParticles.size()));
  if (n <= 0) return;
  eng::SceneObject* o =
      effects.TaskParticles[static_cast<size_t>(engine().random().Range(0, n - 1))];
  if (o)
    if (auto* p = o->GetComponent<eng::Particles>()) p->Play();
}

// Swaps the game music for the selection music and adds confetti and its sounds. BackBtnClicked
// swaps the music back.
void DressUp::SoundParticlePlayAfterEffect() {
  if (effects.SelectionMusic)
    if (auto* a = effects.SelectionMusic->GetComponent<eng::AudioSource>()) a->Play();
  if (effects.GameMusic)
    if (auto* a = effects.GameMusic->GetComponent<eng::AudioSource>()) a->Stop();
  if (effects.confettiParticle)
    if (auto* p = effects.confettiParticle->GetComponent<eng::Particles>()) p->Play();
  for (const auto* s : {&effects.ConfettiSound, &effects.CelebrationSound})
    if (!s->empty()) engine().audio().Play(*s, 1, false);
}

eng::Routine DressUp::AdWait() {
  co_await eng::Wait(20);
  ads.FortySecondBool = true;
}

// Every third call after the 20-second wait shows an interstitial, then the wait starts over.
void DressUp::CallAdAfterFive() {
  if (!ads.FortySecondBool) return;
  // The first two counted calls move the counter from 0 to 2 and the third shows the interstitial.
  // Calls made during the wait return above and are not counted.
  if (ads.StaticAdCounter == 2) {
    eng::LogLine("In-game interstitial after ", ads.StaticAdCounter + 1, " paced calls");
    links::ShowInterstitialIngame(engine());
    ads.StaticAdCounter = 0;
    // Lowered before the wait starts, so calls are ignored until AdWait raises it again.
    ads.FortySecondBool = false;
    StartCoroutine(AdWait());
    return;
  }
  ++ads.StaticAdCounter;
}

std::string TwoDigits(int v) {
  // Widened before abs because the lowest int has no positive int counterpart. The sign is added
  // after the padding: 5 gives "05", -5 gives "-05" and 123 stays "123".
  std::string digits = std::to_string(std::abs(static_cast<long long>(v)));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

void DressUp::Update() {
  // The label's plain Text is written only when CoinsText::Show returns false.
  if (screen.CoinsAre && !CoinsText::Show(screen.CoinsAre))
    if (auto* t = screen.CoinsAre->GetComponent<eng::Text>())
      t->text = TwoDigits(engine().store().ReadInt(keys::TotalCoins));
  MatchUpdate();
}

}  // namespace modique
