// The back key: the stack of open panels and the screen's own back button.

#include "engine/input/back_key.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace eng {

namespace {

bool Clickable(const SceneObject* o, const Button* b) {
  return o && b && !o->destroyPending() && b->enabled && b->interactable;
}

// The screen's back button: the highest priority, then a shown one over one counted while
// hidden, then the last in tree order.
std::pair<SceneObject*, Button*> ScreenBackButton(const Engine& engine) {
  SceneObject* best = nullptr;
  Button* bestButton = nullptr;
  int bestPriority = 0;
  bool bestShown = false;
  engine.ForEachObject([&](SceneObject& o) {
    auto* mark = o.GetComponent<BackButton>();
    if (!mark || !mark->enabled) return;
    auto* b = o.GetComponent<Button>();
    bool shown = o.IsShown();
    if (!Clickable(&o, b) || !(shown || mark->whenHidden)) return;
    if (best &&
        (mark->priority < bestPriority || (mark->priority == bestPriority && bestShown && !shown)))
      return;
    best = &o;
    bestButton = b;
    bestPriority = mark->priority;
    bestShown = shown;
  });
  return {best, bestButton};
}

}  // namespace

SceneObject* BackClose::CloseButton() const {
  return close.empty() || !object() ? nullptr : object()->Find(close);
}

void BackClose::CheckContent(std::vector<std::string>* faults) const {
  if (close.empty()) return;
  SceneObject* b = CloseButton();
  if (!b)
    faults->push_back(object()->Path() + ": BackClose close \"" + close +
                      "\" names no object below the panel");
  else if (!b->GetComponent<Button>())
    faults->push_back(object()->Path() + ": BackClose close \"" + close + "\" is not a button");
}

std::vector<BackClose*> OpenPanels(const Engine& engine) {
  struct Open {
    BackClose* panel;
    int order;  // of the nearest DrawOrder up the tree, as drawing sorts it
  };
  std::vector<Open> open;
  // Visited as drawing visits them: the screen, then the persistent objects, parents first.
  engine.ForEachObject([&](SceneObject& o) {
    if (o.destroyPending() || !o.IsShown()) return;
    for (auto& c : o.components()) {
      auto* p = dynamic_cast<BackClose*>(c.get());
      if (!p || !p->enabled) continue;
      int order = 0;
      for (const SceneObject* up = &o; up; up = up->parent())
        if (auto* d = up->GetComponent<DrawOrder>()) {
          order = d->order;
          break;
        }
      open.push_back({p, order});
    }
  });
  std::stable_sort(open.begin(), open.end(),
                   [](const Open& a, const Open& b) { return a.order < b.order; });
  std::vector<BackClose*> panels;
  for (auto& o : open) panels.push_back(o.panel);
  return panels;
}

bool HandleBackKey(Engine& engine) {
  std::vector<BackClose*> panels = OpenPanels(engine);
  if (!panels.empty()) {
    BackClose* top = panels.back();
    SceneObject* panel = top->object();
    if (top->close.empty()) {
      LogLine("back key: hides ", panel->Path());
      panel->SetActive(false);
      return true;
    }
    SceneObject* closer = top->CloseButton();
    if (!closer) {
      LogLine("back key: ", panel->Path(), " has no ", top->close, "; hidden");
      panel->SetActive(false);
      return true;
    }
    auto* b = closer->GetComponent<Button>();
    // A close button not there to tap (a panel still opening or already closing) keeps the
    // key from reaching what lies under the panel.
    if (Clickable(closer, b) && closer->IsShown()) {
      LogLine("back key: ", closer->Path());
      b->Click();
    }
    return true;
  }
  auto [button, b] = ScreenBackButton(engine);
  if (!button) return false;
  LogLine("back key: ", button->Path());
  b->Click();
  return true;
}

void RegisterBackKeyTypes() {
  Register<BackClose>("BackClose")
      .Field("close", &BackClose::close)
      .Field<bool>("enabled", &BackClose::enabled);
  Register<BackButton>("BackButton")
      .Field("priority", &BackButton::priority)
      .Field("whenHidden", &BackButton::whenHidden)
      .Field<bool>("enabled", &BackButton::enabled);
}

}  // namespace eng
