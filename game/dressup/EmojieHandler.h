#pragma once
// Mood reactions: bursts of animated stickers around the model's head.

#include <vector>

#include "dressup/EmojiType.h"
#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class PlayGif;

class EmojieHandler : public eng::Component {
 public:
  static eng::InstanceSlot<EmojieHandler> instance;

  // Objects carrying an Emoji component, one per sticker animation of the mood.
  std::vector<eng::SceneObject*> happyEmojies, sadEmojies, angryEmojies;
  eng::Vec3 centerPoint;                    // world position of the burst's centre
  float boundsFromCenter = 200;             // spread
  eng::SceneObject* canvas = nullptr;       // parent of the spawned stickers
  eng::SceneObject* emojiPlayer = nullptr;  // the sticker template (hidden, with a PlayGif)
  int emojiCount = 1;

  void Awake() override;
  void Update() override;

  void HappyMood();
  void SadMood();
  void AngryMood();
  void ShowEmojies(EmojiType type, int count);

  PlayGif* playgif() const;

 private:
  eng::Routine Burst(EmojiType type, int count);
  const std::vector<eng::SceneObject*>& List(EmojiType type) const;
};

}  // namespace modique
