#include "promo/SelfCrossPromotionHandler.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/pixel_picture.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "services/AdService.h"

namespace modique {

eng::ClassWide<bool> SelfCrossPromotionHandler::updateDone{false};

namespace {

constexpr const char* kTag = "SelfCrossPromo: ";

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Width and height from the PNG signature and IHDR chunk, before anything is decoded.
bool PngHeaderSize(const std::vector<uint8_t>& b, int64_t* w, int64_t* h) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (b[i] != sig[i]) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  auto be32 = [&](size_t at) {
    return (int64_t(b[at]) << 24) | (int64_t(b[at + 1]) << 16) | (int64_t(b[at + 2]) << 8) |
           int64_t(b[at + 3]);
  };
  *w = be32(16);
  *h = be32(20);
  return true;
}

}  // namespace

bool SelfCrossPromotionHandler::Reachable() const { return engine().phone().NetworkReachable(); }

std::string SelfCrossPromotionHandler::OwnId() const {
  return config::Text(engine(), "applicationId");
}

std::string SelfCrossPromotionHandler::DescriptorPath() const {
  return (std::filesystem::path(engine().dataDir()) / kDescriptorFile).string();
}

std::string SelfCrossPromotionHandler::IconPath(int index) const {
  return (std::filesystem::path(engine().dataDir()) /
          ("SelfCrossPromo_" + std::to_string(index) + ".png"))
      .string();
}

bool SelfCrossPromotionHandler::FileExists(const std::string& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void SelfCrossPromotionHandler::RemoveFile(const std::string& path) const {
  std::error_code ec;
  if (!std::filesystem::remove(path, ec) && ec)
    eng::LogLine(kTag, "cannot delete ", path, ": ", ec.message());
}

void SelfCrossPromotionHandler::HidePromoImage() {
  if (promoImage) promoImage->SetActive(false);
}

std::optional<CrossPromoDescriptor> SelfCrossPromotionHandler::Parse(
    const std::string& text) const {
  CrossPromoDescriptor d;
  std::string error;
  std::vector<std::string> dropped;
  const bool ok = promo::ParseDescriptor(text, OwnId(), &d, &error, &dropped);
  for (const auto& line : dropped) eng::LogLine(kTag, line);
  if (!ok) {
    eng::LogLine("SelfCrossPromo: Json parse error ", error);
    return std::nullopt;
  }
  return d;
}

void SelfCrossPromotionHandler::Start() {
  if (!splashLoad) HidePromoImage();
  const bool showAds =
      engine().phone().RemoteBool("showAds", config::Bool(engine(), "remote.showAds", false));
  if (!showAds && !config::Bool(engine(), "editorTesting", false)) return;
  descriptorUrl =
      AdService::Get() ? AdService::Get()->catalogueUrl : config::Text(engine(), "catalogueUrl");
  if (FileExists(DescriptorPath())) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (engine().files().ReadFile(DescriptorPath(), &bytes, &error))
      currentDescriptor = Parse(std::string(bytes.begin(), bytes.end()));
    else
      eng::LogLine(kTag, "cannot read the cached descriptor: ", error);
    StartCoroutine(UiUpdate(false, std::nullopt));
    // A damaged cache would otherwise stand for good: fetch a fresh one as a first download.
    if (!currentDescriptor && !updateDone) CheckForUpdates();
  } else if (Reachable()) {
    CheckForUpdates();
  }
  if (log) eng::LogLine("SelfCrossPromo: data path: ", DescriptorPath());
}

void SelfCrossPromotionHandler::OnDestroy() { *life_.alive = false; }

void SelfCrossPromotionHandler::CheckForUpdates() {
  updateDone = true;
  if (!Reachable()) return;
  engine().phone().HttpGetCapped(descriptorUrl, kDescriptorMaxBytes,
                                 [this, alive = life_.alive](const eng::HttpResult& r) {
                                   if (!*alive) return;
                                   if (!r.ok) {
                                     eng::LogLine(kTag, "descriptor download failed: ", r.error);
                                     return;
                                   }
                                   std::string body = r.Text();
                                   eng::LogLine(kTag, body);
                                   StartCoroutine(CatalogueUpdate(std::move(body)));
                                 });
}

eng::Routine SelfCrossPromotionHandler::CatalogueUpdate(std::string text) {
  std::optional<CrossPromoDescriptor> parsed = Parse(text);
  if (!parsed) {
    eng::LogLine("SelfCrossPromo: Error parsing downloaded descriptor file");
    co_return;
  }
  bool force = false;
  std::optional<CrossPromoDescriptor> previous;
  if (FileExists(DescriptorPath()) && currentDescriptor) {
    if (currentDescriptor->Version >= parsed->Version) {
      if (log) eng::LogLine("SelfCrossPromo: Downloaded version is not new.");
      co_return;
    }
    force = true;
    previous = currentDescriptor;
  } else if (log) {
    eng::LogLine("SelfCrossPromo: First time file load");
  }
  // The descriptor goes first: if the disk refuses it, nothing of the old cache has changed.
  std::string error;
  if (!engine().files().ReplaceFile(DescriptorPath(), Bytes(text), &error)) {
    eng::LogLine(kTag, "descriptor not saved, the cache keeps the old one: ", error);
    co_return;
  }
  if (previous)
    for (int i = parsed->AppsCount; i < previous->AppsCount; ++i)
      if (FileExists(IconPath(i))) RemoveFile(IconPath(i));
  currentDescriptor = std::move(parsed);
  co_await UiUpdate(force, std::move(previous));
}

eng::Routine SelfCrossPromotionHandler::UiUpdate(bool forceReplace,
                                                 std::optional<CrossPromoDescriptor> previous) {
  if (!currentDescriptor) {
    eng::LogLine("SelfCrossPromo: desciptor is NULL");
    co_return;
  }
  const int count = currentDescriptor->AppsCount;
  for (int i = 0; i < count; ++i) {
    if (!forceReplace && FileExists(IconPath(i))) continue;
    auto fetch = std::make_shared<IconFetch>();
    DownloadIcon(i, fetch);
    while (!fetch->done) co_await eng::NextFrame();
    if (fetch->ok) continue;
    eng::LogLine("SelfCrossPromo: Failded to load image");
    // The old file under this number may show another game now: drop it, so it is fetched
    // again later instead of standing for the wrong store page.
    const bool sameGame = previous && i < previous->AppsCount &&
                          previous->Items[i].Id == currentDescriptor->Items[i].Id;
    if (forceReplace && !sameGame && FileExists(IconPath(i))) RemoveFile(IconPath(i));
  }
  if (splashLoad) co_return;

  const auto& items = currentDescriptor->Items;
  if (items.empty()) {
    HidePromoImage();
    co_return;
  }
  chosenIndex = engine().random().Range(0, static_cast<int>(items.size()) - 1);
  chosenId = items[chosenIndex].Id;
  if (chosenId == OwnId() || !ShowIcon(promoImage, chosenIndex)) {
    HidePromoImage();
  } else if (windowIcon) {
    ShowIcon(windowIcon, chosenIndex);
  }
  for (eng::SceneObject* o : {playButton, okButton}) {
    auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
    if (!b) continue;
    b->onClick.clear();
    b->listeners.clear();
    b->listeners.push_back(getBtnAction(chosenId));
  }
  if (!forceReplace && !updateDone) CheckForUpdates();
}

void SelfCrossPromotionHandler::DownloadIcon(int index, std::shared_ptr<IconFetch> fetch) {
  if (!Reachable()) {
    fetch->done = true;
    return;
  }
  const std::string url = currentDescriptor->Items[index].IconUrl;
  if (url.empty()) {
    fetch->done = true;
    return;
  }
  eng::LogLine("Path is ", url);
  engine().phone().HttpGetCapped(
      url, kIconMaxBytes, [this, alive = life_.alive, index, fetch](const eng::HttpResult& r) {
        fetch->done = true;
        if (*alive) fetch->ok = KeepIcon(index, r);
      });
}

bool SelfCrossPromotionHandler::KeepIcon(int index, const eng::HttpResult& r) {
  if (!r.ok) {
    eng::LogLine(kTag, "icon ", index, " download failed: ", r.error);
    return false;
  }
  int64_t w = 0, h = 0;
  eng::PixelImage image;
  std::string error;
  if (!PngHeaderSize(r.body, &w, &h)) {
    eng::LogLine(kTag, "icon ", index, " is not a PNG (", r.body.size(), " bytes)");
    return false;
  }
  if (w > kIconMaxSide || h > kIconMaxSide) {
    eng::LogLine(kTag, "icon ", index, " is ", w, " x ", h, ", larger than ", kIconMaxSide);
    return false;
  }
  if (!engine().files().DecodePng(r.body, &image, &error)) {
    eng::LogLine(kTag, "icon ", index, " is not a PNG: ", error);
    return false;
  }
  if (!engine().files().ReplaceFile(IconPath(index), r.body, &error)) {
    eng::LogLine(kTag, "icon ", index, " not saved: ", error);
    return false;
  }
  return true;
}

bool SelfCrossPromotionHandler::ShowIcon(eng::SceneObject* target, int index) {
  auto* img = target ? target->GetComponent<eng::Image>() : nullptr;
  if (!img) return false;
  std::vector<uint8_t> bytes;
  eng::PixelImage image;
  std::string error;
  int64_t w = 0, h = 0;
  if (!FileExists(IconPath(index))) {
    eng::LogLine(kTag, "no icon file ", index);
    return false;
  }
  if (!engine().files().ReadFile(IconPath(index), &bytes, &error) ||
      !PngHeaderSize(bytes, &w, &h) || w > kIconMaxSide || h > kIconMaxSide ||
      !engine().files().DecodePng(bytes, &image, &error)) {
    eng::LogLine(kTag, "icon file ", index, " cannot be shown: ", error);
    return false;
  }
  // A picture of the game's own: the whole decoded icon, at its own size.
  auto pic = std::make_shared<eng::PixelPicture>(image.width, image.height);
  if (!pic->Assign(image.rgba)) return false;
  img->pixels = std::move(pic);
  target->SetActive(true);
  return true;
}

std::function<void()> SelfCrossPromotionHandler::getBtnAction(const std::string& id) {
  eng::Engine* e = &engine();
  const std::string url = config::Text(*e, "storeAddressPrefix", "market://details?id=") + id;
  return [e, url] {
    if (!e->phone().OpenUrl(url)) eng::LogLine(kTag, "store page refused: ", url);
  };
}

void SelfCrossPromotionHandler::Register() {
  using H = SelfCrossPromotionHandler;
  eng::Register<H>("SelfCrossPromotionHandler")
      .Field("splashLoad", &H::splashLoad)
      .Field("log", &H::log)
      .Field("promoImage", &H::promoImage)
      .Field("playButton", &H::playButton)
      .Field("okButton", &H::okButton)
      .Field("promoWindow", &H::promoWindow)
      .Field("windowIcon", &H::windowIcon)
      .Field("descriptorUrl", &H::descriptorUrl)
      .Field("chosenIndex", &H::chosenIndex)
      .Field("chosenId", &H::chosenId);
  eng::Registry::Get().AddStatic("SelfCrossPromotionHandler", "updateDone", [] {
    return eng::FieldValue(static_cast<bool>(SelfCrossPromotionHandler::updateDone));
  });
}

}  // namespace modique
