/*
 * Keeps one GameManager per session in the engine's SessionState and exposes its fields to the
 * script registry by name.
 */
#include "core/GameManager.h"

#include "engine/scene/registry.h"
#include "engine/scene/session_state.h"

namespace modique {

GameManager& GameManager::Instance() {
  // Only the address matters: it is a unique key for this value in the session state.
  static const char key = 0;
  return eng::SessionState::Current().Value<GameManager>(&key, [] { return GameManager(); });
}

// Assigns over the existing object, so references from Instance stay valid and see the initial
// values.
void GameManager::Reset() { Instance() = GameManager(); }

namespace {
template <class V>
void AddField(const char* name, V GameManager::*member) {
  // Captures the member, not an object: Instance runs at each read, so scripts see the current
  // session's value.
  eng::Registry::Get().AddStatic("GameManager", name, [member]() -> eng::FieldValue {
    return eng::detail::ToFieldValue(GameManager::Instance().*member);
  });
}
}  // namespace

// A new field stays unreadable to scripts until it is added here.
void GameManager::RegisterStatics() {
  AddField("ScenetoLoad", &GameManager::ScenetoLoad);
  AddField("FreeMode", &GameManager::FreeMode);
  AddField("WhichGamePlay", &GameManager::WhichGamePlay);
  AddField("eventGamePlayBack", &GameManager::eventGamePlayBack);
  AddField("GamePayBack", &GameManager::GamePayBack);
  AddField("Scoring", &GameManager::Scoring);
  AddField("SubmitIsTrue", &GameManager::SubmitIsTrue);
  AddField("DescriptionBool", &GameManager::DescriptionBool);
  AddField("BgCounter", &GameManager::BgCounter);
  AddField("PopOnHandler", &GameManager::PopOnHandler);
  AddField("SoundOn", &GameManager::SoundOn);
  AddField("RightCounter", &GameManager::RightCounter);
  AddField("LeftCounter", &GameManager::LeftCounter);
  AddField("EventNo", &GameManager::EventNo);
  AddField("PhotoNo", &GameManager::PhotoNo);
  AddField("PicSelected", &GameManager::PicSelected);
  AddField("SpecialOffercount", &GameManager::SpecialOffercount);
  AddField("is_old_position", &GameManager::is_old_position);
}

}  // namespace modique
