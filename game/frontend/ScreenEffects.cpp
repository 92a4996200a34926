/*
 * Holds small behaviours that work independently: a timed animation loop, a slide on enabling, an
 * object that hides itself and a trigger that lights one dot. Picter_Id just carries a number,
 * which GetImage_Id reads when that object enters its trigger.
 */
#include "frontend/ScreenEffects.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/time/tween.h"

namespace modique {

eng::ClassWide<bool> StillMovingGrid::Is_Play{false};
eng::InstanceSlot<GetImage_Id> GetImage_Id::Instance;

namespace {
constexpr int kTopDrawOrder = 100;
}

void StillMovingGrid::SetAnimation(bool on) {
  if (auto* a = GetComponent<eng::Animator>()) a->playing = on;
}

void StillMovingGrid::OnEnable() {
  Is_Play = true;
  SetAnimation(false);
  StartCoroutine(Cycle());
}

// Runs until OnDisable stops it. The animation plays from 0.3 s to 17.3 s and again from 17.6 s.
// Is_Play turns false at the first stop and stays so through later rounds, until a grid is enabled
// again.
eng::Routine StillMovingGrid::Cycle() {
  for (;;) {
    co_await eng::Wait(0.3);
    SetAnimation(true);
    co_await eng::Wait(17);
    SetAnimation(false);
    Is_Play = false;
  }
}

// Stops the animation for the rest of the round: a press at 5 s holds until Cycle turns it on
// again at 17.6 s.
void StillMovingGrid::OnPointerDown(eng::Vec3) { SetAnimation(false); }

void StillMovingGrid::Register() {
  eng::Register<StillMovingGrid>("StillMovingGrid");
  eng::Registry::Get().AddStatic("StillMovingGrid", "Is_Play",
                                 [] { return eng::FieldValue(StillMovingGrid::Is_Play.get()); });
}

void ScrollerMove::OnEnable() {
  if (auto* first = object()->Child(0))
    eng::Tweens::LocalMove(first, Pos, 0.6f).SetEase(eng::Ease::Linear);
}

void ScrollerMove::Register() {
  eng::Register<ScrollerMove>("ScrollerMove").Field("Pos", &ScrollerMove::Pos);
}

void ScrollingImages::OtherImageOn() { object()->SetActive(false); }

void ScrollingImages::Register() {
  eng::Register<ScrollingImages>("ScrollingImages")
      .Method("OtherImageOn", &ScrollingImages::OtherImageOn);
}

void Picter_Id::Register() {
  eng::Register<Picter_Id>("Picter_Id").Field("Update_Id", &Picter_Id::Update_Id);
}

void GetImage_Id::Awake() {
  if (editButtonCanvas) {
    auto* order = editButtonCanvas->GetComponent<eng::DrawOrder>();
    if (!order) order = editButtonCanvas->AddComponent<eng::DrawOrder>();
    order->order = kTopDrawOrder;
  }
  Instance = this;
}

void GetImage_Id::OnTriggerEnter(eng::SceneObject* other) {
  // Objects without this tag or without a Picter_Id leave the current dot lit.
  if (!other || other->tag != "Finish") return;
  auto* id = other->GetComponent<Picter_Id>();
  if (!id) return;
  // An id outside dot is still kept here, but then no dot is lit.
  CurrentId = id->Update_Id;
  for (auto* d : dot)
    if (d) d->SetActive(false);
  if (CurrentId >= 0 && CurrentId < static_cast<int>(dot.size()) &&
      dot[static_cast<size_t>(CurrentId)])
    dot[static_cast<size_t>(CurrentId)]->SetActive(true);
}

void GetImage_Id::Register() {
  eng::Register<GetImage_Id>("GetImage_Id")
      .Field("editButtonCanvas", &GetImage_Id::editButtonCanvas)
      .Field("dot", &GetImage_Id::dot)
      .Field("CurrentId", &GetImage_Id::CurrentId);
  eng::Registry::Get().AddStatic("GetImage_Id", "Instance", [] {
    return eng::FieldValue(GetImage_Id::Instance ? GetImage_Id::Instance->object() : nullptr);
  });
}

}  // namespace modique
