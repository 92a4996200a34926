#pragma once
// One make-up layer the player paints: the layer's picture becomes a canvas owned at run time;
// a tool tagged "LipsticTool" held over the layer's touch area reveals the chosen design (or
// paints the pen colour), and the share revealed drives the dress-up screen's fill bar.
// The canvas is set up on its first use, not when the screen wakes: until then the layer shows
// its own picture, and a screen of four layers costs no pixels for those never painted.

#include <memory>
#include <string>
#include <vector>

#include "dressup/PaintPen.h"
#include "dressup/PaintPictures.h"
#include "engine/scene/components.h"
#include "engine/scene/pixel_picture.h"
#include "engine/scene/session_state.h"
#include "engine/services.h"

namespace modique {

class PaintCanvas : public eng::TriggerHandler {
 public:
  // Class-wide pen.
  static eng::ClassWide<eng::Color> Pen_Colour;  // red at start
  static eng::ClassWide<int> Pen_Width;          // canvas pixels from the stroke
  static eng::ClassWide<bool> colorMode;         // cleared for good by the first design choice
  static void ResetPen();

  std::vector<eng::Picture> referenceImage;         // designs; entry 0 is the initial one
  std::vector<uint32_t> referenceImageColorsArray;  // pixels of the current design
  eng::Picture defaultImage;                        // what the canvas shows before painting
  bool resetCanvasOnPlay = true;
  // Objects whose touch areas say where the pen may paint (the layer mask).
  std::vector<eng::SceneObject*> paintLayers;
  int totalNumOfPixels = 0;
  int count = 0;
  float percentage = 0;

  void OnTriggerStay(eng::SceneObject* other) override;
  void CheckContent(std::vector<std::string>* faults) const override;

  // Takes the layer's picture as the canvas and entry 0 of referenceImage as the design; the
  // design pixels stay those last read.
  void ReInitialize();
  // Design `index` of referenceImage becomes the current one; its pixels are read.
  void SetDesign(int index);
  // totalNumOfPixels = visible design pixels the canvas does not show yet.
  void CountPixels();

  // The runtime picture (null until first used).
  eng::PixelPicture* canvas() const { return canvas_.get(); }
  const eng::Picture& design() const { return design_; }
  // Canvas pixel (x right, y down) under a world point.
  eng::Vec2 WorldToPixel(eng::Vec3 world) const;
  // A stroke from the previous point (none: from `p` alone) to `p`, in canvas pixels.
  void Stroke(const eng::Vec2* previous, eng::Vec2 p);
  // Progress and completion of one physics step (after the pen).
  void Progress();

 private:
  // Sets the canvas up once: the layer picture, design 0 and the default picture, decoded side
  // by side.
  void Ready();
  void TakeLayerPicture();
  const PaintPixels* ReadPicture(const eng::Picture& p, PaintPixels* scratch, const char* what);
  bool LoadPixels(const eng::Picture& p, std::vector<uint32_t>* out, const char* what);
  bool InPaintLayers(eng::Vec3 world) const;
  bool HasOwnTouchArea() const;
  void Fault(const std::string& what);

  std::shared_ptr<eng::PixelPicture> canvas_;
  eng::Picture design_;
  size_t pixelCount_ = 0;  // of the canvas
  bool ready_ = false;
  std::vector<PaintRead> prefetched_;  // while Ready runs
  bool designFits_ = false;
  bool hasPrevious_ = false;
  eng::Vec2 previous_;
  bool blocked_ = false;
  bool wasHeld_ = false;
  std::vector<std::string> faults_;  // each logged once
};

// Content faults of one canvas (--check-content): design, default picture and paint layers.
void CheckPaintCanvas(const PaintCanvas& c, const eng::Resources& res,
                      std::vector<std::string>* faults);

}  // namespace modique
