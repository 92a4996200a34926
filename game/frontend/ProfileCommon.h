#pragma once
// What the profile, the leaderboard and its pinned summary share: rival names, the player's
// nickname and score, and the small scene helpers they use.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"

namespace modique::profile {

// A rival: one of `names` drawn uniformly, a blank, and 1..999 ("Sly Snake 417").
std::string RandomName(eng::Engine& e, const std::vector<std::string>& names);
// The stored nickname; generated from `names` and stored on first use.
std::string Nickname(eng::Engine& e, const std::vector<std::string>& names);
int PlayerScore(eng::Engine& e);

void SetText(eng::SceneObject* o, const std::string& text);
void SetPicture(eng::SceneObject* o, const eng::Picture& p);
void SetColor(eng::SceneObject* o, const eng::Color& c);

// The weekly class of a score ("Class X" up to 200 ... "Class I" above 1800).
std::string WeeklyClassFor(int score);

}  // namespace modique::profile
