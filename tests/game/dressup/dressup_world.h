#pragma once
// A dress-up screen on fakes: the game world of the boot tests with one screen loaded.

#include <string>

#include "core/GameManager.h"
#include "dressup/DressUp.h"
#include "frontend/MainSelection.h"
#include "tests/game/frontend/boot_world.h"

namespace dressup_test {

struct World : boot_test::World {
  explicit World(const std::string& name = "dressup") : boot_test::World({}, name) {}

  modique::DressUp* Open(const std::string& screen, int gameLaunch = 1) {
    store->WriteInt("GameLaunch", gameLaunch);
    if (!engine->LoadSceneNow(screen, &launchError)) return nullptr;
    Frames(2);
    return Find<modique::DressUp>("DressUp");
  }
  eng::SceneObject* Obj(const std::string& path) const { return engine->FindPath(path); }
};

inline std::string ChildNames(const eng::SceneObject* o, int count) {
  std::string s;
  for (int i = 0; i < count && i < o->ChildCount(); ++i) s += (i ? "," : "") + o->Child(i)->name;
  return s;
}

}  // namespace dressup_test
