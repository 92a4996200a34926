// Painted make-up: choosing a shade brings its tool next to the face and makes its layer the
// one the canvas paints; completion cheers; the face area switches the painting sounds.
#include "dressup/DressUpPaint.h"

#include "dressup/DressUp.h"
#include "dressup/EmojieHandler.h"
#include "dressup/PaintCanvas.h"
#include "dressup/PaintSettings.h"
#include "engine/engine.h"
#include "engine/store/log.h"
#include "engine/time/tween.h"

namespace modique {

namespace {

// Gathers the scene parts and tool path of one make-up, so that ChooseShade can run the same steps
// for blush, lips, eyebrows and eyelashes. The vectors are held by pointer into DressUp, so a
// value of this type must not outlive the screen it was built from. ChooseShade leaves the chosen
// layer, the refused button and the last button's name behind for the next choice, while
// completion and the face-area sounds run as separate calls.
struct ShadeParts {
  eng::SceneObject* layer;
  eng::SceneObject* tool;
  const std::vector<eng::Picture>* pictures;
  eng::SceneObject* hint;
  const std::vector<eng::SceneObject*>* buttons;
  const std::vector<eng::SceneObject*>* glows;
  eng::Vec3 from, to;
};

// The blush and lips glows are the same lists the ready-made blush and lipstick use, so picking a
// painted shade also clears the glow of a ready-made one.
ShadeParts PartsOf(DressUp& d, Shade s) {
  DressUpPaint& p = d.paint;
  switch (s) {
    case Shade::Blush:
      return {p.BlushPaint, d.tools.BlushTool,  &p.BlushToolImages,   p.BlushToolTeturial,
              &p.blushBtn,  &d.glows.BlushGlow, {10.475f, -0.14f, 0}, {1, -0.6f, 0}};
    case Shade::Lips:
      return {p.Lipspainted, d.tools.LipstickTool, &p.LipstickToolImages, p.LipstickTeturial,
              &p.lipsticBtn, &d.glows.LipsGlow,    {10.45f, -0.14f, 0},   {1, -0.8f, 0}};
    case Shade::Eyebrow:
      return {p.EyeBrowPaint, d.tools.EyeBrowTool,  &p.eyebrowToolImages, p.EyeBrowTeturial,
              &p.eyeBrowBtn,  &d.glows.EyeBrowGlow, {10.45f, -0.14f, 0},  {1, -0.3f, 0}};
    case Shade::Eyelash:
    default:
      return {p.EyeShadePaint,  d.tools.EyelashesTool,  &p.eyeShadToolImages, p.eyelashesTeturial,
              &p.eyelayshesBtn, &d.glows.EyeLashesGlow, {10.45f, -0.14f, 0},  {0.73f, -1.03f, 0}};
  }
}

void EnableTouchArea(eng::SceneObject* layer, bool on) {
  if (!layer) return;
  if (auto* poly = layer->GetComponent<eng::PolygonArea>()) poly->enabled = on;
}

// The button must not be null here, unlike the layer above; ChooseShade checks it before each
// call.
void SetTouchable(eng::SceneObject* button, bool on) {
  if (auto* b = button->GetComponent<eng::Button>()) b->interactable = on;
}

// Runs as a coroutine, so the caller carries on at once and the object appears only after the
// wait.
eng::Routine ShowLater(eng::SceneObject* o, float seconds) {
  co_await eng::Wait(seconds);
  SetShown(o, true);
}

PaintCanvas* CanvasOf(eng::SceneObject* layer) {
  return layer ? layer->GetComponent<PaintCanvas>() : nullptr;
}

}  // namespace

void ChooseShade(DressUp& d, Shade shade, int num) {
  d.NoteShade(static_cast<int>(shade), num);
  ShadeParts s = PartsOf(d, shade);
  // Shades count from 1: shade 3 uses index 2. A number outside the button list leaves `pressed`
  // null and its name empty, and the rest still runs without a button to lock.
  const int i = num - 1;
  eng::SceneObject* pressed =
      i >= 0 && i < static_cast<int>(s.buttons->size()) ? (*s.buttons)[i] : nullptr;
  const std::string pressedName = pressed ? pressed->name : std::string();

  ClearGlows(*s.glows);
  SelectGlow(*s.glows, num);
  d.tools.isParticleplay = false;
  DressUp::isLips = shade == Shade::Lips;

  // Only the chosen make-up's area takes the tool.
  for (auto* layer :
       {d.paint.BlushPaint, d.paint.Lipspainted, d.paint.EyeBrowPaint, d.paint.EyeShadePaint})
    EnableTouchArea(layer, layer == s.layer);

  // Only slot 0 of the settings is replaced, and any further entries stay. The slot already names
  // the new layer when its canvas is reinitialised.
  PaintCanvas* canvas = CanvasOf(s.layer);
  PaintSettings* settings =
      d.paint.drawingSetting ? d.paint.drawingSetting->GetComponent<PaintSettings>() : nullptr;
  if (settings && s.layer) {
    if (settings->canvases.empty())
      settings->canvases.push_back(s.layer);
    else
      settings->canvases[0] = s.layer;
  }
  if (canvas) canvas->ReInitialize();

  if (s.tool) {
    SetShown(s.tool, true);
    SetShown(d.tools.FillBar, false);
    if (d.paint.DrwingObj) s.tool->SetParent(d.paint.DrwingObj, false);
    // The eyelash hint is left as it is.
    if (shade != Shade::Eyelash) SetShown(s.hint, false);
    if (i >= 0 && i < static_cast<int>(s.pictures->size()))
      SetPictureOf(s.tool, (*s.pictures)[i]);
    else
      eng::LogLine("DressUp: no tool picture for shade ", num);
    // The start is set after the parent because it is relative to it. A blush tool slides from x
    // 10.475 to x 1 in 0.5 seconds, the same delay after which the hint appears.
    s.tool->localPosition = s.from;
    eng::Tweens::LocalMove(s.tool, s.to, 0.5f);
  }

  SetShown(s.layer, true);
  // The ready-made lips would otherwise show together with the painted layer.
  if (shade == Shade::Lips) SetShown(d.figure.Lips, false);
  if (s.hint) d.StartCoroutine(ShowLater(s.hint, 0.5f));

  // The chosen shade cannot be pressed twice; the one refused before takes touches again
  // (buttons locked by their price stay locked).
  eng::SceneObject*& refused = d.paint.refused[static_cast<int>(shade)];
  // Skipped when the same button is chosen again, since it has to stay locked. Going from shade 2
  // to shade 4 unlocks the button of 2 and locks that of 4; each make-up remembers its own.
  if (refused && refused != pressed) SetTouchable(refused, true);
  if (pressed) SetTouchable(pressed, false);
  refused = pressed;

  // Buttons are compared by name across all four make-ups, so choosing the same-named button again
  // keeps the canvas count, while a different name restarts it at 0.
  if (pressedName != d.tools.lastBtnCliked && canvas) canvas->count = 0;
  d.tools.lastBtnCliked = pressedName;

  if (shade == Shade::Blush) d.outfit.BlushCheck = true;
  if (shade == Shade::Lips) d.outfit.LipsCheck = true;
  if (shade == Shade::Eyebrow) d.TaskPlay();
}

// The particle flag set here stays up until the next ChooseShade lowers it.
void DressUp::ShowFillBarLevelomplet() {
  tools.isParticleplay = true;
  if (EmojieHandler::instance) EmojieHandler::instance->HappyMood();
  TaskPlay();
  ParticlesPlay();
  if (paint.fillImage)
    if (auto* img = paint.fillImage->GetComponent<eng::Image>()) img->fillAmount = 1;
}

namespace {
// Acts only on a change of state, so repeated calls while the tool stays on the face do not
// restart a sound that is already playing.
void SwitchSound(eng::SceneObject* o, bool on) {
  auto* src = o ? o->GetComponent<eng::AudioSource>() : nullptr;
  if (!src) return;
  if (on && !src->isPlaying())
    src->Play();
  else if (!on && src->isPlaying())
    src->Stop();
}
}  // namespace

// The tool is recognised by its object name, so renaming one of these objects in the scene
// silences it. Blush and eyelashes share one source; other names start nothing.
void DressUp::PlayParticles(eng::SceneObject* other) {
  if (!other) return;
  if (other->name == "blushToll" || other->name == "eyeLashesTool")
    SwitchSound(paint.lipsPaintSound, true);
  else if (other->name == "eyeBowTool")
    SwitchSound(paint.EyeBrowCuttingSound, true);
}

// Stops both sources whichever tool left, so no name is needed.
void DressUp::StopParticles() {
  SwitchSound(paint.lipsPaintSound, false);
  SwitchSound(paint.EyeBrowCuttingSound, false);
}

}  // namespace modique
