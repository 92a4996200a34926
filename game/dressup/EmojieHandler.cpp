/*
 * Turns a mood into a timed burst of sticker copies. A key press or a direct mood call goes
 * through ShowEmojies, which checks the scene references and starts Burst as a coroutine. Burst
 * loads a random animation's frames into the shared template, clones it under the canvas and
 * pauses before the next one. Awake only logs gaps in the set-up, so a missing list or template
 * means no stickers rather than a stopped screen.
 */
#include "dressup/EmojieHandler.h"

#include "dressup/Emoji.h"
#include "dressup/PlayGif.h"
#include "engine/engine.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<EmojieHandler> EmojieHandler::instance;

namespace {
const char* MoodName(EmojiType t) {
  return t == EmojiType::Happy ? "happyEmojies"
         : t == EmojiType::Sad ? "sadEmojies"
                               : "angryEmojies";
}
}  // namespace

void EmojieHandler::Awake() {
  instance = this;
  for (EmojiType t : {EmojiType::Happy, EmojiType::Sad, EmojiType::Angry})
    if (List(t).empty()) eng::LogLine("EmojieHandler: ", MoodName(t), " is empty");
  if (!playgif()) eng::LogLine("EmojieHandler: emojiPlayer has no PlayGif");
}

PlayGif* EmojieHandler::playgif() const {
  return emojiPlayer ? emojiPlayer->GetComponent<PlayGif>() : nullptr;
}

const std::vector<eng::SceneObject*>& EmojieHandler::List(EmojiType type) const {
  switch (type) {
    case EmojiType::Happy:
      return happyEmojies;
    case EmojiType::Sad:
      return sadEmojies;
    default:
      return angryEmojies;
  }
}

void EmojieHandler::Update() {
  const eng::Input& in = engine().input();
  if (in.GetKeyDown("Space")) SadMood();
  if (in.GetKeyDown("A")) HappyMood();
  if (in.GetKeyDown("S")) AngryMood();
}

void EmojieHandler::HappyMood() { ShowEmojies(EmojiType::Happy, emojiCount); }
void EmojieHandler::SadMood() { ShowEmojies(EmojiType::Sad, emojiCount); }
void EmojieHandler::AngryMood() { ShowEmojies(EmojiType::Angry, emojiCount); }

void EmojieHandler::ShowEmojies(EmojiType type, int count) {
  // An empty mood list is a layout fault, reported once at load; a burst of it shows nothing.
  if (count <= 0 || List(type).empty() || !playgif() || !canvas) return;
  StartCoroutine(Burst(type, count));
}

eng::Routine EmojieHandler::Burst(EmojiType type, int count) {
  const float b = boundsFromCenter;
  for (int i = 0; i < count; ++i) {
    const auto& list = List(type);
    PlayGif* gif = playgif();
    // ShowEmojies made these checks already, but the scene can change during each wait, so they
    // are made again before every sticker.
    if (list.empty() || !gif || !canvas || !emojiPlayer) co_return;
    eng::Random& rnd = engine().random();
    eng::SceneObject* pick =
        list[static_cast<size_t>(rnd.Range(0, static_cast<int>(list.size()) - 1))];
    // Frames are set on the template just before the copy, so each sticker keeps its own.
    if (auto* e = pick ? pick->GetComponent<Emoji>() : nullptr) gif->sprites = e->sprites;
    eng::Vec3 offset;
    // Happy stickers keep to the positive side of the centre: with a spread of 200, x runs from 50
    // to 200 and y from 50 to 100. The other moods scatter from -200 to 200 on both axes.
    if (type == EmojiType::Happy) {
      offset.x = rnd.Range(50.f, b);
      offset.y = rnd.Range(50.f, b * 0.5f);
    } else {
      offset.x = rnd.Range(-b, b);
      offset.y = rnd.Range(-b, b);
    }
    // Reduced motion: one sticker in place of the burst; the draws and waits stay the same.
    if (i == 0 || !engine().reducedMotion) {
      eng::SceneObject* sticker = emojiPlayer->Clone(canvas);
      sticker->localRotation = 0;
      sticker->SetPosition(centerPoint + offset);
      sticker->SetActive(true);
    }
    // No wait follows the last sticker, so a count of 3 pauses twice.
    if (i + 1 < count) co_await eng::Wait(type == EmojiType::Angry ? 0.25 : 0.15);
  }
}

}  // namespace modique
