// Pictures of the look: the lookbook's thumbnail and "Export picture". The figure is grabbed
// with the screen's controls hidden; for the exported picture it is grabbed over white and
// over black, and the difference of the two gives each pixel's coverage, so the PNG holds the
// look alone on a transparent background.
#include <algorithm>
#include <filesystem>

#include "capture/BannerOffForPicture.h"
#include "capture/LeftOutOfPictures.h"
#include "capture/CaptureFiles.h"
#include "dressup/DressUp.h"
#include "dressup/DressUpLookbook.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/store/log.h"
#include "lookbook/LookbookPanel.h"

namespace modique {

namespace {

// The figure's part of the reference screen.
constexpr int kCropX = 150, kCropY = 150, kCropW = 780, kCropH = 1560;
constexpr int kThumbScale = 4;

eng::PixelImage Crop(const eng::PixelImage& src, int scale) {
  eng::PixelImage out;
  if (src.width < kCropX + kCropW || src.height < kCropY + kCropH) return out;
  out.width = kCropW / scale;
  out.height = kCropH / scale;
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
          const size_t s = (static_cast<size_t>(kCropY + y * scale + dy) * src.width +
                            (kCropX + x * scale + dx)) *
                           4;
          for (int c = 0; c < 4; ++c) sum[c] += src.rgba[s + static_cast<size_t>(c)];
        }
      const size_t d = (static_cast<size_t>(y) * out.width + x) * 4;
      for (int c = 0; c < 4; ++c)
        out.rgba[d + static_cast<size_t>(c)] = static_cast<uint8_t>(sum[c] / (scale * scale));
    }
  return out;
}

// Over white W and black B a pixel of colour C and coverage a shows W = aC + (1-a), B = aC.
eng::PixelImage Unmatte(const eng::PixelImage& white, const eng::PixelImage& black) {
  eng::PixelImage out = black;
  out.alpha = true;
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    int diff = 0;
    for (int c = 0; c < 3; ++c)
      diff = std::max(
          diff, white.rgba[i + static_cast<size_t>(c)] - black.rgba[i + static_cast<size_t>(c)]);
    const int a = 255 - std::clamp(diff, 0, 255);
    for (int c = 0; c < 3; ++c) {
      const int b = black.rgba[i + static_cast<size_t>(c)];
      out.rgba[i + static_cast<size_t>(c)] =
          static_cast<uint8_t>(a == 0 ? 0 : std::min(255, b * 255 / a));
    }
    out.rgba[i + 3] = static_cast<uint8_t>(a);
  }
  return out;
}

struct Hidden {
  std::vector<eng::SceneObject*> objs;
  void Hide(eng::SceneObject* o) {
    if (o && o->activeSelf()) {
      o->SetActive(false);
      objs.push_back(o);
    }
  }
  void Restore() {
    for (auto* o : objs) o->SetActive(true);
    objs.clear();
  }
};

// Everything on the canvas but the figure and the background: panels and badges added to the
// screen later stay out of the picture too.
void HideControls(DressUp& d, Hidden* h) {
  eng::SceneObject* canvas = d.object();
  auto topOf = [canvas](eng::SceneObject* o) {
    while (o && o->parent() != canvas) o = o->parent();
    return o;
  };
  eng::SceneObject* figure = topOf(d.figure.Char);
  eng::SceneObject* bg = topOf(d.screen.Bg);
  if (figure) {
    for (const auto& c : canvas->children())
      if (c.get() != figure && c.get() != bg) h->Hide(c.get());
    return;
  }
  const auto& s = d.screen;
  for (auto* o : {s.MainGrid, s.Scroller, s.SemiFinalGrid, s.CoinsPanel, s.Homebtn, s.Okbtn,
                  s.NextBtnInPainting, s.TimerObj, s.SceneOtherIcon, s.TutorialHand})
    h->Hide(o);
}

eng::Routine WriteLookPicture(DressUp& d, std::string path, bool transparent) {
  // One grab at a time: a second one would find the controls already hidden.
  if (d.lookbook.grabbing) co_await eng::WaitUntil([&d] { return !d.lookbook.grabbing; });
  d.lookbook.grabbing = true;
  Hidden hidden;
  HideControls(d, &hidden);
  capture::BannerOffForPicture noBanner;
  capture::ControlsOffForPicture noPanels(d.engine());
  eng::Image* bg = d.screen.Bg ? d.screen.Bg->GetComponent<eng::Image>() : nullptr;
  eng::PixelImage picture;
  co_await eng::EndOfFrame();
  if (!transparent || !bg) {
    picture = Crop(d.engine().screen().Capture(), kThumbScale);
  } else {
    const eng::Picture was = bg->picture;
    const eng::Color wasColor = bg->color;
    bg->picture = {"ui/white"};
    bg->color = {1, 1, 1, 1};
    co_await eng::EndOfFrame();
    const eng::PixelImage white = Crop(d.engine().screen().Capture(), 1);
    bg->color = {0, 0, 0, 1};
    co_await eng::EndOfFrame();
    const eng::PixelImage black = Crop(d.engine().screen().Capture(), 1);
    bg->picture = was;
    bg->color = wasColor;
    if (!white.rgba.empty() && white.rgba.size() == black.rgba.size())
      picture = Unmatte(white, black);
  }
  hidden.Restore();
  noBanner.Release();
  noPanels.Release();
  d.lookbook.grabbing = false;
  if (picture.rgba.empty()) {
    eng::LogLine("Lookbook: the screen could not be grabbed for ", path);
    co_return;
  }
  auto job = d.engine().files().EncodePngAsync(std::move(picture), path, false);
  if (!job->Ready()) co_await eng::WaitUntil([&job] { return job->Ready(); });
  const eng::PngResult& png = job->Wait();
  if (!png.ok) {
    eng::LogLine("Lookbook: ", path, " not written (", png.error, ")");
    if (transparent) d.engine().phone().Toast(capture::kNotSavedToast);
    co_return;
  }
  eng::LogLine("Lookbook: picture written to ", png.path);
  if (transparent) d.engine().phone().Toast("Picture exported");
}

}  // namespace

void StartLookThumbnail(DressUp& d, int slot) {
  d.StartCoroutine(WriteLookPicture(d, LookThumbnailPath(d.engine().dataDir(), slot), false));
}

void DressUp::ExportPicture() {
  SoundsPlay();
  const std::string path = engine().dataDir() + "/" + capture::kCaptureFolder + "/Look_" +
                           capture::DateStamp(engine().clock().NowLocal()) + ".png";
  StartCoroutine(WriteLookPicture(*this, path, true));
}

}  // namespace modique
