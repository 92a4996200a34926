/*
 * Turns a press, drag and release into the movement of one tool, whose object name decides which
 * hint, tutorial and tilt go with it. The press must come first: it stores the grab offset and
 * writes the start position to GameManager. A drag places the tool from that offset, and the
 * release puts it back at the stored position. Subscribers run last in each handler and get the
 * raw pointer point, not the raised one.
 */
#include "dressup/DragPellor.h"

#include "core/GameManager.h"
#include "dressup/DressUp.h"
#include "engine/engine.h"
#include "engine/time/tween.h"

namespace modique {

eng::SceneObject* DragPellor::Hint() const {
  DressUp* d = DressUp::instance.get();
  if (!d) return nullptr;
  // The name must match exactly; for other names the result is null and the handlers skip the
  // hint.
  const std::string& n = object()->name;
  if (n == "lipsticktoo") return d->paint.lipsDotedHint;
  if (n == "eyeBowTool") return d->paint.eyeBrowHint;
  if (n == "blushToll") return d->paint.BlushsHint;
  if (n == "eyeLashesTool") return d->paint.eyeLashsHint;
  return nullptr;
}

eng::SceneObject* DragPellor::Tutorial() const {
  DressUp* d = DressUp::instance.get();
  if (!d) return nullptr;
  const std::string& n = object()->name;
  if (n == "lipsticktoo") return d->paint.LipstickTeturial;
  if (n == "eyeBowTool") return d->paint.EyeBrowTeturial;
  if (n == "blushToll") return d->paint.BlushToolTeturial;
  if (n == "eyeLashesTool") return d->paint.eyelashesTeturial;
  return nullptr;
}

// The eyelash wand is held straight.
bool DragPellor::Tilts() const {
  const std::string& n = object()->name;
  return n == "lipsticktoo" || n == "eyeBowTool" || n == "blushToll";
}

void DragPellor::OnPointerDown(eng::Vec3 world) {
  eng::SceneObject* o = object();
  offset_ = o->Position() - world;
  GameManager::Instance().is_old_position = o->Position();
  // The drag hint has done its work once the tool is taken.
  if (auto* tutorial = Tutorial()) SetShown(tutorial, false);
  if (Tilts() || o->name == "eyeLashesTool") {
    if (auto* hint = Hint()) SetShown(hint, true);
    if (!toolSelected.empty()) engine().audio().Play(toolSelected, 1, false);
    if (Tilts()) eng::Tweens::RotateZ(o, kTilt, 0.5f);
  }
  for (auto& f : ActionDownEvent) f(world);
}

void DragPellor::OnDrag(eng::Vec3 world) {
  eng::SceneObject* o = object();
  eng::Vec3 raised = world + eng::Vec3{0, kRaise, 0};
  // The offset keeps the grabbed spot: tool at (100, 200) pressed at (90, 190) gives (10, 10), so
  // a drag to (300, 400) puts it at (310, 560).
  eng::Vec3 to = raised + offset_;
  to.z = o->Position().z;
  o->SetPosition(to);
  for (auto& f : ActionMoveEvent) f(world);
}

void DragPellor::OnPointerUp(eng::Vec3 world) {
  eng::SceneObject* o = object();
  engine().input().cursorVisible = true;
  o->SetPosition(GameManager::Instance().is_old_position);
  if (auto* hint = Hint()) SetShown(hint, false);
  if (Tilts()) eng::Tweens::RotateZ(o, 0, 0.5f);
  for (auto& f : ActionUpEvent) f(world);
}

}  // namespace modique
