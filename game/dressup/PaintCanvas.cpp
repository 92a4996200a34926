/*
 * Lets a tool paint on one picture layer and measures how much of a design has been revealed.
 * Ready runs on first use: it decodes the pictures, makes the canvas and loads the design and
 * starting pixels. Each trigger contact then goes from OnTriggerStay through WorldToPixel and
 * Stroke, which updates the canvas and count, to Progress, which sets count against
 * totalNumOfPixels. CountPixels supplies that total, so it belongs after the choice of design and
 * before painting. Past 70 percent the whole design is copied onto the canvas.
 */
#include "dressup/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dressup/DressUp.h"
#include "dressup/PaintPictures.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/store/log.h"

namespace modique {

eng::ClassWide<eng::Color> PaintCanvas::Pen_Colour{eng::Color{1, 0, 0, 1}};
eng::ClassWide<int> PaintCanvas::Pen_Width{8};
eng::ClassWide<bool> PaintCanvas::colorMode{true};

// The pen is shared by all layers, so this resets it for each of them. The values repeat the
// initialisers above and have to change together with them.
void PaintCanvas::ResetPen() {
  Pen_Colour = eng::Color{1, 0, 0, 1};
  Pen_Width = 8;
  colorMode = true;
}

namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

uint32_t Packed(const eng::Color& c) {
  return PackRgba(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

// The test runs in the object's local space, so the areas' own coordinates can be used however the
// object is placed. A zero scale cannot be inverted, so such an object contains nothing.
bool AreaContains(const eng::SceneObject* o, eng::Vec3 world) {
  eng::Vec3 lossy = o->LossyScale();
  if (lossy.x == 0 || lossy.y == 0) return false;
  const eng::Vec2 p = o->WorldToLocal(world).xy();
  for (const auto& c : o->components()) {
    if (!c->enabled) continue;
    if (auto* poly = dynamic_cast<const eng::PolygonArea*>(c.get())) {
      const auto& v = poly->points;
      if (v.size() < 3) continue;
      bool in = false;
      // Even-odd rule: each edge crossed by a ray from p toward larger x flips `in`, and an odd
      // number of crossings means inside. The first condition is false for horizontal edges, so
      // the division by the edge's height is never by zero.
      for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
          in = !in;
      if (in) return true;
    } else if (auto* box = dynamic_cast<const eng::BoxArea*>(c.get())) {
      if (std::abs(p.x - box->offset.x) <= std::abs(box->size.x) / 2 &&
          std::abs(p.y - box->offset.y) <= std::abs(box->size.y) / 2)
        return true;
    }
  }
  return false;
}

}  // namespace

void PaintCanvas::Fault(const std::string& what) {
  for (const auto& f : faults_)
    if (f == what) return;
  faults_.push_back(what);
  eng::LogLine("PaintCanvas ", object()->Path(), ": ", what);
}

// The result points into prefetched_ or at the caller's scratch, so it must not outlive either.
// Null means the fault has already been reported. A picture that failed while prefetching is not
// read a second time.
const PaintPixels* PaintCanvas::ReadPicture(const eng::Picture& p, PaintPixels* scratch,
                                            const char* what) {
  if (p.empty()) {
    Fault(std::string("no ") + what);
    return nullptr;
  }
  for (const PaintRead& r : prefetched_)
    if (r.path == p.path) {
      if (r.ok) return &r.pixels;
      Fault(std::string(what) + " " + p.path + " cannot be read: " + r.error);
      return nullptr;
    }
  std::string error;
  if (!ReadPaintPicture(engine(), p.path, scratch, &error)) {
    Fault(std::string(what) + " " + p.path + " cannot be read: " + error);
    return nullptr;
  }
  return scratch;
}

bool PaintCanvas::LoadPixels(const eng::Picture& p, std::vector<uint32_t>* out, const char* what) {
  out->clear();
  PaintPixels scratch;
  const PaintPixels* img = ReadPicture(p, &scratch, what);
  if (!img) return false;
  // Canvas and design are compared and copied index by index, so a picture of another size is
  // refused and *out stays empty. Callers detect this by comparing its size with pixelCount_ or by
  // the false result.
  if (canvas_ && (img->width != canvas_->width() || img->height != canvas_->height())) {
    Fault(eng::Str(what, " ", p.path, " is ", img->width, "x", img->height, ", the canvas ",
                   canvas_->width(), "x", canvas_->height()));
    return false;
  }
  // Scratch pixels belong to this call and can be moved out. Prefetched ones are copied, because
  // the same file may serve again, for example as both design and default picture.
  if (img == &scratch)
    *out = std::move(scratch.px);
  else
    *out = img->px;
  return true;
}

void PaintCanvas::Ready() {
  if (ready_) return;
  // Set before the work starts, because SetDesign below calls Ready again and would otherwise
  // recurse without end.
  ready_ = true;
  // Everything the set-up below reads, decoded at once.
  auto* img = GetComponent<eng::Image>();
  std::vector<std::string> paths;
  auto want = [&paths](const eng::Picture& p) {
    if (!p.empty() && std::find(paths.begin(), paths.end(), p.path) == paths.end())
      paths.push_back(p.path);
  };
  // A layer that already has run-time pixels keeps them, so its own picture is not decoded.
  if (img && !img->pixels) want(img->picture);
  if (!referenceImage.empty()) want(referenceImage[0]);
  want(defaultImage);
  prefetched_.resize(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) prefetched_[i].path = paths[i];
  ReadPaintPictures(engine(), &prefetched_);

  // The canvas has to come first, since LoadPixels checks the design and the default picture
  // against its size.
  TakeLayerPicture();
  SetDesign(0);
  std::vector<uint32_t> start;
  LoadPixels(defaultImage, &start, "default picture");
  // A failed load leaves start empty, which fails the size test, and the canvas keeps the pixels
  // it had.
  if (resetCanvasOnPlay && canvas_ && start.size() == pixelCount_) {
    std::memcpy(canvas_->pixels(), start.data(), start.size() * 4);
    canvas_->ChangedAll();
  }
  // The decoded pictures were needed only for this set-up; shrink_to_fit asks for their slots to
  // be released too.
  prefetched_.clear();
  prefetched_.shrink_to_fit();
}

void PaintCanvas::ReInitialize() {
  Ready();
  TakeLayerPicture();
}

void PaintCanvas::TakeLayerPicture() {
  auto* img = GetComponent<eng::Image>();
  if (!img) {
    Fault("no picture to paint on");
    return;
  }
  if (!img->pixels) {
    // The layer's own picture becomes the canvas.
    PaintPixels scratch;
    const PaintPixels* pic = ReadPicture(img->picture, &scratch, "layer picture");
    if (!pic) return;
    img->pixels = std::make_shared<eng::PixelPicture>(pic->width, pic->height);
    std::memcpy(img->pixels->pixels(), pic->px.data(), pic->px.size() * 4);
    img->pixels->ChangedAll();
  }
  // Ownership is shared with the image component, so strokes written through canvas_ change the
  // picture the layer shows.
  canvas_ = img->pixels;
  if (!referenceImage.empty()) design_ = referenceImage[0];
  pixelCount_ = static_cast<size_t>(canvas_->width()) * canvas_->height();
}

void PaintCanvas::SetDesign(int index) {
  Ready();
  if (index < 0 || index >= static_cast<int>(referenceImage.size())) {
    Fault(eng::Str("no design ", index));
    return;
  }
  design_ = referenceImage[index];
  std::vector<uint32_t> px;
  if (LoadPixels(design_, &px, "design")) referenceImageColorsArray = std::move(px);
}

void PaintCanvas::CountPixels() {
  Ready();
  totalNumOfPixels = 0;
  percentage = 0;
  // Without a canvas or a fitting design the total stays 0, which Progress treats as an empty
  // design.
  if (!canvas_ || referenceImageColorsArray.size() != pixelCount_) return;
  const uint32_t* px = canvas_->pixels();
  const uint32_t* d = referenceImageColorsArray.data();
  int total = 0;
  // Fully transparent design pixels and those the canvas already shows are left out: 100 design
  // pixels with 40 transparent and 10 already matching give a total of 50.
  for (size_t i = 0, n = pixelCount_; i < n; ++i)
    if ((d[i] & PackRgba(0, 0, 0, 255)) != 0 && px[i] != d[i]) ++total;
  totalNumOfPixels = total;
}

eng::Vec2 PaintCanvas::WorldToPixel(eng::Vec3 world) const {
  auto* img = GetComponent<eng::Image>();
  // Nothing can be mapped without a canvas or with a zero-sized image, so a point far outside the
  // picture is returned instead of dividing by zero.
  if (!img || !canvas_ || img->size.x == 0 || img->size.y == 0) return {-1e9f, -1e9f};
  eng::Vec3 lp = object()->WorldToLocal(world);
  // Local coordinates are measured from the centre, hence the 0.5. On an image 200 wide with a
  // 400-pixel canvas, local x 50 gives (0.25 + 0.5) * 400 = 300. The y term is subtracted because
  // canvas rows run downward.
  return {(lp.x / img->size.x + 0.5f) * canvas_->width(),
          (0.5f - lp.y / img->size.y) * canvas_->height()};
}

void PaintCanvas::Stroke(const eng::Vec2* previous, eng::Vec2 p) {
  Ready();
  if (!canvas_) return;
  PenRules rules;
  rules.colourMode = colorMode;
  rules.colour = Packed(Pen_Colour);
  rules.skipTransparent = DressUp::isLips;
  // Design mode without a fitting design leaves the canvas as it is.
  if (!rules.colourMode && referenceImageColorsArray.size() != pixelCount_) return;
  // Without a previous point both ends are p, so the segment shrinks to a single dab. Only the
  // returned rectangle is reported as changed.
  eng::PixelRect r = StrokeSegment(canvas_->pixels(), referenceImageColorsArray.data(),
                                   canvas_->width(), canvas_->height(), previous ? *previous : p, p,
                                   static_cast<float>(Pen_Width), rules, &count);
  canvas_->Changed(r);
}

// Hidden objects do not count, and with no paint layers listed there is nowhere to paint.
bool PaintCanvas::InPaintLayers(eng::Vec3 world) const {
  for (auto* o : paintLayers)
    if (o && o->IsShown() && AreaContains(o, world)) return true;
  return false;
}

bool PaintCanvas::HasOwnTouchArea() const {
  for (const auto& c : object()->components())
    if (c->enabled && (dynamic_cast<const eng::PolygonArea*>(c.get()) ||
                       dynamic_cast<const eng::BoxArea*>(c.get())))
      return true;
  return false;
}

void PaintCanvas::OnTriggerStay(eng::SceneObject* other) {
  // A layer whose touch area is switched off takes no contact (only its picture is a shape).
  if (!other || other->tag != "LipsticTool" || !HasOwnTouchArea()) return;
  const bool held = engine().input().pointerHeld;
  if (held) {
    // Once blocked, a press stays blocked even if the tool moves onto the face; a contact with the
    // pointer up clears it.
    if (!blocked_) {
      eng::Vec3 at = other->Position();
      if (InPaintLayers(at)) {
        Ready();
        eng::Vec2 p = WorldToPixel(at);
        Stroke(hasPrevious_ ? &previous_ : nullptr, p);
        previous_ = p;
        hasPrevious_ = true;
      } else {
        // Forgetting the last point breaks the line, so a pen that leaves the mask and returns
        // starts afresh instead of drawing across the gap.
        hasPrevious_ = false;
        // A press that starts off the face paints nothing until it is let go.
        if (!wasHeld_) blocked_ = true;
      }
    }
  } else {
    hasPrevious_ = false;
    blocked_ = false;
  }
  // Has to be stored after the test above, which uses the previous contact's value to tell a new
  // press from one that was already painting.
  wasHeld_ = held;
  Progress();
}

void PaintCanvas::Progress() {
  DressUp* d = DressUp::instance.get();
  if (d && d->tools.isParticleplay) return;
  if (totalNumOfPixels >= 1 && d) SetShown(d->tools.FillBar, true);
  // An empty design makes the first counted pixel infinite progress, never NaN.
  if (totalNumOfPixels > 0)
    percentage = static_cast<float>(count) / static_cast<float>(totalNumOfPixels) * 100.f;
  else
    percentage = count > 0 ? INFINITY : 0.f;
  if (d && d->paint.fillImage)
    if (auto* img = d->paint.fillImage->GetComponent<eng::Image>())
      img->fillAmount = std::isfinite(percentage) ? percentage / 100.f : 1.f;
  // The limit itself is not enough: of 200 pixels, 140 counted gives 70 and goes on, 141 gives
  // 70.5 and completes. Infinite progress passes as well.
  if (percentage > 70) {
    if (d) {
      SetShown(d->tools.FillBar, false);
      d->ShowFillBarLevelomplet();
    }
    // The size test keeps memcpy within both buffers, since the design may be absent or may not
    // have loaded.
    if (canvas_ && referenceImageColorsArray.size() == pixelCount_) {
      std::memcpy(canvas_->pixels(), referenceImageColorsArray.data(),
                  referenceImageColorsArray.size() * 4);
      canvas_->ChangedAll();
    }
  }
}

void PaintCanvas::CheckContent(std::vector<std::string>* faults) const {
  if (const eng::Resources* res = engine().context().resources)
    CheckPaintCanvas(*this, *res, faults);
}

// Works from the pictures' sizes in the resources rather than from a run-time canvas, so a layer
// can be checked before it is ever painted. Without a layer picture there is no size to compare
// with and the check ends there; later faults are collected together.
void CheckPaintCanvas(const PaintCanvas& c, const eng::Resources& res,
                      std::vector<std::string>* faults) {
  const eng::SceneObject* o = c.object();
  auto* img = o->GetComponent<eng::Image>();
  eng::Vec2 size = img ? res.PictureSize(img->picture.path) : eng::Vec2{};
  if (!img || size.x <= 0) {
    faults->push_back(o->Path() + ": PaintCanvas: the layer has no picture to paint on");
    return;
  }
  auto check = [&](const eng::Picture& p, const std::string& what) {
    if (p.empty()) {
      faults->push_back(o->Path() + ": PaintCanvas: no " + what);
      return;
    }
    eng::Vec2 s = res.PictureSize(p.path);
    if (s.x <= 0)
      faults->push_back(o->Path() + ": PaintCanvas: " + what + " " + p.path + " is missing");
    else if (s.x != size.x || s.y != size.y)
      faults->push_back(eng::Str(o->Path(), ": PaintCanvas: ", what, " ", p.path, " is ", s.x, "x",
                                 s.y, ", the canvas ", size.x, "x", size.y));
  };
  if (c.referenceImage.empty()) faults->push_back(o->Path() + ": PaintCanvas: no design");
  for (const auto& p : c.referenceImage) check(p, "design");
  check(c.defaultImage, "default picture");
  bool area = false;
  for (auto* l : c.paintLayers) {
    if (!l) continue;
    for (const auto& comp : l->components()) {
      // Three points is the same minimum AreaContains asks for. One usable area among all the
      // listed objects is enough.
      if (auto* poly = dynamic_cast<const eng::PolygonArea*>(comp.get()))
        area = area || poly->points.size() >= 3;
      else if (dynamic_cast<const eng::BoxArea*>(comp.get()))
        area = true;
    }
  }
  if (!area) faults->push_back(o->Path() + ": PaintCanvas: no paint-layer touch area (mask)");
}

}  // namespace modique
