/*
 * Tracks the shown main camera object frame by frame and sets the draw order of a canvas on
 * request.
 */
#include "frontend/Dont_Destroy.h"

#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace modique {

void Dont_Destroy::Update() {
  // The camera may change with every screen, so it is looked up again each frame.
  eng::SceneObject* camera = nullptr;
  engine().ForEachObject([&camera](eng::SceneObject& o) {
    // The first shown match wins and later ones are ignored. With no match, worldCamera becomes
    // null, so its readers must allow for that.
    if (!camera && o.tag == "MainCamera" && o.IsShown()) camera = &o;
  });
  worldCamera = camera;
}

void Dont_Destroy::Order(int order) {
  // Without a bound canvas the component's own object is ordered. A missing DrawOrder is added on
  // the first call and reused afterwards.
  eng::SceneObject* target = canvas ? canvas : object();
  auto* d = target->GetComponent<eng::DrawOrder>();
  if (!d) d = target->AddComponent<eng::DrawOrder>();
  d->order = order;
}

void Dont_Destroy::SetOrder() { Order(200); }
void Dont_Destroy::SetOrderAfter() { Order(5); }

void Dont_Destroy::Register() {
  eng::Register<Dont_Destroy>("Dont_Destroy")
      .Field("canvas", &Dont_Destroy::canvas)
      .Field("worldCamera", &Dont_Destroy::worldCamera)
      .Method("SetOrder", &Dont_Destroy::SetOrder)
      .Method("SetOrderAfter", &Dont_Destroy::SetOrderAfter);
}

}  // namespace modique
