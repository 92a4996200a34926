/*
 * Reads a score and a play count from the store on Awake and writes one number to the text object.
 */
#include "dressup/ScoringScene.h"

#include "engine/engine.h"

namespace modique {

eng::InstanceSlot<ScoringScene> ScoringScene::instance;

void ScoringScene::Awake() {
  instance = this;
  auto& store = engine().store();
  ScoreValue = SceneName.empty() ? 0 : store.ReadInt(SceneName);
  Levelcount = LevelPlayed.empty() ? 0 : store.ReadInt(LevelPlayed);
  int shown = ScoreValue;
  // From the second play a lower score does not replace oldscore: 80 held against 60 read shows
  // 80.
  if (Levelcount >= 2 && ScoreValue < oldscore)
    shown = oldscore;
  else
    oldscore = ScoreValue;
  if (Score)
    if (auto* t = Score->GetComponent<eng::Text>()) t->text = std::to_string(shown);
}

}  // namespace modique
