#pragma once
// Small helpers the reward components share.

#include <string>

#include "engine/scene/components.h"
#include "engine/scene/scene.h"

namespace modique::rewards {

void Show(eng::SceneObject* o, bool on);
void SetLabel(eng::SceneObject* o, const std::string& text);
// a × b clamped to the int range (rewards grow with the level, which comes from the store).
int SaturatingMul(int a, int b);
// Plays the sound of the AudioSource on the object named `name` in the loaded screens.
void PlaySoundOf(eng::Engine& engine, const std::string& name);
// Plays `sound` once on `source` (an object with an AudioSource), else straight on the output.
void PlayOnce(eng::Engine& engine, eng::SceneObject* source, const eng::Sound& sound);
void SetButtonInteractable(eng::SceneObject* o, bool on);

}  // namespace modique::rewards
