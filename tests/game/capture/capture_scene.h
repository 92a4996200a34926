/*
 * Builds a scene by hand with the objects a capture touches and loads it into a World. The
 * constructor registers a log observer, installs a scene factory, loads the scene and then looks
 * up the two controllers, so a test can call them directly and read the outcome from the fakes,
 * the objects or the log. Objects are found again by path through Obj.
 */
#pragma once
// A small capture screen for the tests: a figure, a grid to hide, a badge to show, the capture
// panel with GeneralScript and the gallery controller with its popup.

#include <memory>
#include <string>
#include <vector>

#include "capture/GeneralScript.h"
#include "capture/TakeImg.h"
#include "engine/store/log.h"
#include "tests/game/capture/capture_fakes.h"

namespace capture_fakes {

struct CaptureScreen {
  explicit CaptureScreen(const std::string& name) : world(name) {
    // The observer captures this, so the struct must not be copied or moved. It is registered
    // before the scene loads, so lines logged during loading are kept too.
    logId = eng::Log::AddObserver([this](std::string_view l) { log.emplace_back(l); });
    world.engine->SetSceneFactory([](eng::Engine& e, const std::string& n, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, n);
      // Any other name yields an empty scene, which gives a test somewhere to go when it wants to
      // leave the capture screen.
      if (n != "TestCapture") return s;
      eng::SceneObject* canvas = s->CreateRoot("Canvas");
      canvas->AddChild("Figure")->AddComponent<eng::Image>();
      canvas->AddChild("Grid");
      // It starts hidden, so being visible at the grab can only come from the capture showing it.
      canvas->AddChild("Badge")->SetActive(false);
      eng::SceneObject* panelRoot = s->CreateRoot("CapturePanel");
      auto* gs = panelRoot->AddComponent<modique::GeneralScript>();
      eng::SceneObject* panel = panelRoot->AddChild("ImagePanel");
      panel->AddComponent<eng::Image>();
      panel->AddChild("Flash")->AddComponent<eng::Image>();
      eng::SceneObject* shot = panel->AddChild("ScreenShotImage");
      shot->AddComponent<eng::Image>();
      panel->SetActive(false);
      gs->ImagePanel = panel;
      gs->ScreenShotImage = shot;
      gs->CameraSound = eng::Sound{"shutter"};
      eng::SceneObject* galleryRoot = s->CreateRoot("CaptureGallery");
      auto* ti = galleryRoot->AddComponent<modique::TakeImg>();
      eng::SceneObject* popup = galleryRoot->AddChild("PermissionPopUp");
      popup->SetActive(false);
      ti->PermissionPopUp = popup;
      ti->HideObjects = {canvas->Find("Grid"), galleryRoot->AddChild("GalleryBtn")};
      return s;
    });
    // If the load fails, both controller pointers stay null.
    bool ok = world.engine->LoadSceneNow("TestCapture");
    if (ok) {
      gs = world.engine->FindPath("CapturePanel")->GetComponent<modique::GeneralScript>();
      ti = world.engine->FindPath("CaptureGallery")->GetComponent<modique::TakeImg>();
    }
  }
  // This body runs before the members are destroyed, and log is destroyed before world. Without
  // the removal, a line logged while the engine shuts down would be added to a dead vector.
  ~CaptureScreen() { eng::Log::RemoveObserver(logId); }

  eng::SceneObject* Obj(const std::string& path) const { return world.engine->FindPath(path); }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Counts lines, not occurrences: a line that contains the text twice adds one.
  int LoggedCount(const std::string& part) const {
    int n = 0;
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  World world;
  // Both controllers belong to the scene, so these pointers dangle once it is left or their
  // objects are destroyed.
  modique::GeneralScript* gs = nullptr;
  modique::TakeImg* ti = nullptr;
  std::vector<std::string> log;
  int logId = 0;
};

}  // namespace capture_fakes
