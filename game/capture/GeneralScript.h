#pragma once
// GeneralScript: captures the whole screen at the end of a frame, writes it as a PNG under
// "<data>/Modique/TempImages<stamp>.png", then shares it or shows it in the capture panel.
//
// For the screens that offer capture (the dress-up screens):
//   - put the prefab "CapturePanel" as a root object named "CapturePanel" (it holds this
//     component, the hidden panel "CapturePanel/ImagePanel" and its buttons, and the gallery
//     capture TakeImg with its popup; its button is the prefab "CaptureGallery");
//   - GeneralScript::instance->TakeAutoScreenShot();  // preview: panel, shutter, vibration
//   - GeneralScript::instance->TakeScreenShot();      // capture and share at once
//   - GeneralScript::instance->ShareAutoImage();      // share the last preview capture
//   - GeneralScript::instance->HidePreview();         // hide the panel again
// The panel's close and share buttons call GeneralScript.HidePreview / ShareAutoImage; the
// dress-up screens rebind them to DressUp.CrossScreenShot / ShareAutoImage through the
// prefab's "with" (see content/prefabs/CapturePanel.json).
// Each capture spans two frames: grab at the end of the first, save and share / show at the
// end of the second (the encode runs on a worker in between). A failed write shows the toast
// kNotSavedToast and logs the reason.

#include <string>

#include "engine/scene/components.h"
#include "engine/scene/instance.h"
#include "engine/store/clock.h"
#include "engine/time/routine.h"

namespace modique {

class GeneralScript : public eng::Component {
 public:
  // The first one to register stays registered until it is destroyed.
  static eng::InstanceSlot<GeneralScript> instance;
  static bool logHandlerInstalled;

  // Screen configuration.
  eng::Vec2 PreviewSize{540, 960};              // read nowhere
  std::string FileName;                         // read nowhere
  eng::SceneObject* ImagePanel = nullptr;       // the capture panel (its Image is its backdrop)
  eng::SceneObject* ScreenShotImage = nullptr;  // the object whose Image shows the capture
  eng::Sound CameraSound;                       // the shutter

  // State of the last capture.
  eng::DateTime CaptureTime;
  std::string DateStamp;
  std::string FinalImagePath;  // the last file written; empty until then

  void Awake() override;

  // Both objects are optional: hidden / shown only while the screen is grabbed.
  void TakeScreenShot(eng::SceneObject* objectToTempHide,
                      eng::SceneObject* objectToShowOnScreenShot);
  void TakeAutoScreenShot(eng::SceneObject* objectToTempHide,
                          eng::SceneObject* objectToShowOnScreenShot);
  void TakeScreenShot() { TakeScreenShot(nullptr, nullptr); }
  void TakeAutoScreenShot() { TakeAutoScreenShot(nullptr, nullptr); }
  // Share the file at FinalImagePath with the game's share text.
  void ShareAutoImage();
  void ShareImage();
  // Hides the capture panel (its close button, on screens without their own handler).
  void HidePreview();

  // A runtime picture of the PNG at `path` ("file:/abs/path.png"), or none for an empty path,
  // a missing file or one that does not decode.
  eng::Picture LoadSprite(const std::string& path);

  // The ad test panel's capture: grabs the screen at the end of this frame, writes
  // "<data>/cache/shared img.png" and shares it with "Subject goes here" / "Check My Progress".
  // The routine belongs to `owner` and ends with it.
  static void ShareDiagnosticScreenShot(eng::Component& owner);

 private:
  enum class Then { Share, Preview };
  void Capture(eng::SceneObject* hide, eng::SceneObject* show, Then then);
  eng::Routine CaptureRoutine(eng::SceneObject* hide, eng::SceneObject* show, std::string path,
                              Then then);
  void ShowPreview(const eng::Picture& picture);
  void Flash(eng::SceneObject* flash);
  static constexpr float kFlashSeconds = 0.3f;
};

// The service object's share text (without one, the configuration's "shareText").
std::string ShareText(eng::Engine& engine);

}  // namespace modique
