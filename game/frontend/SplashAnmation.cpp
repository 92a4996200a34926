/*
 * Passes the end of the splash clip on to the Splashoading controller, whose LoadingFill starts
 * the bar. AnimationEnd uses the registered instance and falls back to StartLoading when there is
 * none.
 */
#include "frontend/SplashAnmation.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/Splashoading.h"

namespace modique {

void SplashAnmation::AnimationEnd() {
  eng::LogLine("AnimationEnd called");
  if (Splashoading::intance)
    Splashoading::intance->LoadingFill();
  else
    StartLoading();
}

// Takes the first Splashoading found on the screen if the instance slot is empty; if none is found
// it logs and returns.
void SplashAnmation::StartLoading() {
  Splashoading* splash = Splashoading::intance.get();
  if (!splash) {
    eng::LogLine("Splashoading instance not set, searching the screen");
    for (eng::Component* c : engine().FindComponents("Splashoading")) {
      splash = dynamic_cast<Splashoading*>(c);
      if (splash) break;
    }
    if (!splash) {
      eng::LogLine("No Splashoading on the screen, loading not started");
      return;
    }
  }
  splash->LoadingFill();
}

void SplashAnmation::Register() {
  eng::Register<SplashAnmation>("SplashAnmation")
      .Method("AnimationEnd", &SplashAnmation::AnimationEnd)
      .Method("StartLoading", &SplashAnmation::StartLoading);
}

}  // namespace modique
