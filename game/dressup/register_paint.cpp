/*
 * Exposes the paint state by name through the registry. The DressUp part forwards flat field names
 * into its paint sub-object, while the methods bind to DressUp itself; the type part registers the
 * canvas, its settings and the drag and particle components. Pen width, mode and colour are static
 * members shared by the canvases, so they get static getters and a separate reset.
 */
#include "dressup/register_paint.h"

#include "dressup/DragPellor.h"
#include "dressup/PaintCanvas.h"
#include "dressup/PaintSettings.h"
#include "dressup/QuendiDrag.h"
#include "dressup/RunParticleAndSoundOnPainting.h"
#include "dressup/ShadeSetLock.h"

namespace modique {

void RegisterDressUpPaint(eng::TypeBuilder<DressUp>& t) {
  using D = DressUp;
  using P = DressUpPaint;
// F(BlushPaint) registers the name "BlushPaint" for paint.BlushPaint, so renaming a member here
// also changes the name that lookups use.
#define F(name) t.Field(#name, &D::paint, &P::name)
  F(BlushPaint);
  F(Lipspainted);
  F(EyeBrowPaint);
  F(EyeShadePaint);
  F(BlushToolImages);
  F(LipstickToolImages);
  F(eyebrowToolImages);
  F(eyeShadToolImages);
  F(BlushToolTeturial);
  F(LipstickTeturial);
  F(EyeBrowTeturial);
  F(eyelashesTeturial);
  F(BlushsHint);
  F(lipsDotedHint);
  F(eyeBrowHint);
  F(eyeLashsHint);
  F(blushBtn);
  F(lipsticBtn);
  F(eyeBrowBtn);
  F(eyelayshesBtn);
  F(DrwingObj);
  F(drawingSetting);
  F(fillImage);
  F(lipsPaintSound);
  F(EyeBrowCuttingSound);
#undef F
  t.Method("ShowFillBarLevelomplet", &D::ShowFillBarLevelomplet);
  t.Method("StopParticles", &D::StopParticles);
}

void RegisterPaintTypes() {
  ShadeSetLock::Register();
  using C = PaintCanvas;
  eng::Register<PaintCanvas>("PaintCanvas")
      .Field("referenceImage", &C::referenceImage)
      .Field("defaultImage", &C::defaultImage)
      .Field("resetCanvasOnPlay", &C::resetCanvasOnPlay)
      .Field("paintLayers", &C::paintLayers)
      .Field("totalNumOfPixels", &C::totalNumOfPixels)
      .Field("count", &C::count)
      .Field("percentage", &C::percentage)
      .Method("ReInitialize", &C::ReInitialize)
      .Method("SetDesign", &C::SetDesign)
      .Method("CountPixels", &C::CountPixels);
  auto& reg = eng::Registry::Get();
  // The getter reads the static when it is called, so a lookup sees the pen as it is then, not as
  // it was at registration.
  reg.AddStatic("PaintCanvas", "Pen_Width", [] { return eng::FieldValue(PaintCanvas::Pen_Width); });
  reg.AddStatic("PaintCanvas", "colorMode", [] { return eng::FieldValue(PaintCanvas::colorMode); });
  reg.AddStatic("PaintCanvas", "Pen_Colour",
                [] { return eng::detail::ToFieldValue(PaintCanvas::Pen_Colour); });

  eng::Register<PaintSettings>("PaintSettings")
      .Field("canvases", &PaintSettings::canvases)
      .Method("SetPattern", &PaintSettings::SetPattern)
      .Method("SetPenColour", &PaintSettings::SetPenColour);
  eng::Register<DragPellor>("DragPellor").Field("toolSelected", &DragPellor::toolSelected);
  eng::Register<QuendiDrag>("QuendiDrag").Field("IsTriger", &QuendiDrag::IsTriger);
  eng::Register<RunParticleAndSoundOnPainting>("RunParticleAndSoundOnPainting");
}

// Static pen values outlive any canvas object, so destroying a scene does not restore them; this
// call does.
void ResetPaintState() { PaintCanvas::ResetPen(); }

}  // namespace modique
