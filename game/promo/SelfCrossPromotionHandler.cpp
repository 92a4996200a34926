/*
 * Keeps a cached catalogue with one icon file per entry and puts one entry on the promotional
 * image. Start reads the cache and runs UiUpdate, or asks for a descriptor when there is none.
 * CheckForUpdates downloads it, CatalogueUpdate compares versions and saves it, and UiUpdate
 * fetches icons and then picks a game. Icon numbers are positions in the current descriptor's
 * Items, so the files and the descriptor have to change together. Disk and decode work goes
 * through StartJob, and the routines poll for it frame by frame.
 */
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

// From the next frame on, until `job` is done: never the frame it started on, so a run on
// simulated time, which holds each frame for the work, takes the result on the next one.
eng::Routine WaitFor(std::shared_ptr<promo::OffLoopJob> job) {
  // The job is taken by value, so the routine itself keeps it alive across the waits.
  do co_await eng::NextFrame();
  while (!job->done());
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
  // The error_code form does not throw; a path that cannot be examined counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void SelfCrossPromotionHandler::RemoveFile(const std::string& path) const {
  std::error_code ec;
  // remove also returns false when the file was already gone, without setting ec, so only real
  // failures are logged.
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
  // Logged before the outcome is looked at, because entries may have been dropped ahead of the one
  // that made the parse fail.
  for (const auto& line : dropped) eng::LogLine(kTag, line);
  if (!ok) {
    eng::LogLine("SelfCrossPromo: Json parse error ", error);
    return std::nullopt;
  }
  return d;
}

void SelfCrossPromotionHandler::Start() {
  // Stays hidden until UiUpdate has a decoded picture, so the early ways out below leave no empty
  // image on screen.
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
    // Without force only missing icons are fetched. If the cache did not parse, the routine logs
    // that and ends at once.
    StartCoroutine(UiUpdate(false, std::nullopt));
    // A damaged cache would otherwise stand for good: fetch a fresh one as a first download.
    if (!currentDescriptor && !updateDone) CheckForUpdates();
  } else if (Reachable()) {
    CheckForUpdates();
  }
  if (log) eng::LogLine("SelfCrossPromo: data path: ", DescriptorPath());
}

// Clearing the flag first makes a late download answer return before it touches this component.
void SelfCrossPromotionHandler::OnDestroy() {
  *life_.alive = false;
  // The work reads and writes through the engine's files, which may go with the engine.
  if (job_) job_->Wait();
}

// The work runs on another thread, so the callers' lambdas capture copies of paths and bytes and a
// pointer to the engine's files, not the component.
std::shared_ptr<promo::OffLoopJob> SelfCrossPromotionHandler::StartJob(
    std::function<promo::JobResult()> work) {
  // This lets go of the previous job; if nothing else holds it, its destructor waits for its
  // thread here.
  job_ = std::make_shared<promo::OffLoopJob>(engine(), std::move(work));
  return job_;
}

void SelfCrossPromotionHandler::CheckForUpdates() {
  // Set before the network test and before any answer, so an offline or failed attempt also uses
  // up the run's one check.
  updateDone = true;
  if (!Reachable()) return;
  engine().phone().HttpGetCapped(descriptorUrl, kDescriptorMaxBytes,
                                 [this, alive = life_.alive](const eng::HttpResult& r) {
                                   // The lambda holds its own share of the flag, so this test is
                                   // valid even when the component is gone; no member may be used
                                   // above it.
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
  // Both are needed: a damaged cache file leaves currentDescriptor empty, so there is no version
  // to compare and the download counts as a first one.
  if (FileExists(DescriptorPath()) && currentDescriptor) {
    // With version 5 cached, a downloaded 5 or 4 stops here and a 6 goes on.
    if (currentDescriptor->Version >= parsed->Version) {
      if (log) eng::LogLine("SelfCrossPromo: Downloaded version is not new.");
      co_return;
    }
    force = true;
    // Copied before currentDescriptor is replaced below, since the old count and ids are still
    // needed to judge the old icon files.
    previous = currentDescriptor;
  } else if (log) {
    eng::LogLine("SelfCrossPromo: First time file load");
  }
  // The descriptor goes first: if the disk refuses it, nothing of the old cache has changed.
  auto write = StartJob([files = &engine().files(), path = DescriptorPath(), bytes = Bytes(text)] {
    promo::JobResult r;
    r.ok = files->ReplaceFile(path, bytes, &r.error);
    return r;
  });
  co_await WaitFor(write);
  if (!write->result().ok) {
    eng::LogLine(kTag,
                 "descriptor not saved, the cache keeps the old one: ", write->result().error);
    co_return;
  }
  // Removes the files past the end of the new list: going from six apps to four deletes icons 4
  // and 5.
  if (previous)
    for (int i = parsed->AppsCount; i < previous->AppsCount; ++i)
      if (FileExists(IconPath(i))) RemoveFile(IconPath(i));
  currentDescriptor = std::move(parsed);
  co_await UiUpdate(force, std::move(previous));
}

// Works in two stages: bring the icon files up to date one at a time, then choose and show a game.
// With forceReplace every icon is fetched again, because a number may now belong to another game;
// previous only serves to tell whether it does.
eng::Routine SelfCrossPromotionHandler::UiUpdate(bool forceReplace,
                                                 std::optional<CrossPromoDescriptor> previous) {
  if (!currentDescriptor) {
    eng::LogLine("SelfCrossPromo: desciptor is NULL");
    co_return;
  }
  const int count = currentDescriptor->AppsCount;
  for (int i = 0; i < count; ++i) {
    if (!forceReplace && FileExists(IconPath(i))) continue;
    // Shared with the download's callback, which may run after this routine is gone and still
    // needs somewhere to write.
    auto fetch = std::make_shared<IconFetch>();
    DownloadIcon(i, fetch);
    while (!fetch->done) co_await eng::NextFrame();
    // check stays null when nothing was requested or the download failed, and ok then stays false.
    if (fetch->check) {
      co_await WaitFor(fetch->check);
      fetch->ok = fetch->check->result().ok;
      if (!fetch->ok) eng::LogLine(kTag, fetch->check->result().error);
    }
    if (fetch->ok) continue;
    eng::LogLine("SelfCrossPromo: Failded to load image");
    // The old file under this number may show another game now: drop it, so it is fetched
    // again later instead of standing for the wrong store page.
    const bool sameGame = previous && i < previous->AppsCount &&
                          previous->Items[i].Id == currentDescriptor->Items[i].Id;
    // If the old list was a, b and the new one is a, c, a failed icon 0 keeps its old file and a
    // failed icon 1 loses it.
    if (forceReplace && !sameGame && FileExists(IconPath(i))) RemoveFile(IconPath(i));
  }
  // The splash variant ends here with the icons handled, before the image, the buttons and the
  // update check at the bottom.
  if (splashLoad) co_return;

  const auto& items = currentDescriptor->Items;
  if (items.empty()) {
    HidePromoImage();
    co_return;
  }
  const int index = engine().random().Range(0, static_cast<int>(items.size()) - 1);
  // A copy, so what is used after the wait below does not depend on currentDescriptor.
  const std::string id = items[index].Id;
  // The chosen icon is read and decoded once, off the main loop, for both of its images.
  std::shared_ptr<eng::PixelPicture> picture;
  if (id != OwnId() && promoImage && promoImage->GetComponent<eng::Image>()) {
    if (!FileExists(IconPath(index))) {
      eng::LogLine(kTag, "no icon file ", index);
    } else {
      auto load = StartJob([files = &engine().files(), path = IconPath(index)] {
        return promo::LoadIconFile(*files, path);
      });
      co_await WaitFor(load);
      picture = load->result().picture;
      if (!picture)
        eng::LogLine(kTag, "icon file ", index, " cannot be shown: ", load->result().error);
    }
  }
  // Recorded even when no picture could be loaded; the buttons below lead to this entry either
  // way.
  chosenIndex = index;
  chosenId = id;
  auto* img = promoImage ? promoImage->GetComponent<eng::Image>() : nullptr;
  if (!picture || !img) {
    HidePromoImage();
  } else {
    img->pixels = picture;
    promoImage->SetActive(true);
    if (auto* copy = windowIcon ? windowIcon->GetComponent<eng::Image>() : nullptr) {
      copy->pixels = picture;
      windowIcon->SetActive(true);
    }
  }
  for (eng::SceneObject* o : {playButton, okButton}) {
    auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
    if (!b) continue;
    // The scene's own actions and earlier listeners both go, so a second pass after an update
    // replaces the store page instead of adding another to the same press.
    b->onClick.clear();
    b->listeners.clear();
    b->listeners.push_back(getBtnAction(chosenId));
  }
  // Comes last, so the cached game is shown first. A pass started by CatalogueUpdate finds
  // updateDone already true, which keeps update and display from calling each other in a loop.
  if (!forceReplace && !updateDone) CheckForUpdates();
}

// UiUpdate waits for done with no time limit, so each way out of here, and the callback, has to
// set it.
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
        // UiUpdate reads check as soon as it finds done true, so check has to be filled within
        // this same call.
        fetch->done = true;
        if (!*alive) return;
        if (!r.ok) {
          eng::LogLine(kTag, "icon ", index, " download failed: ", r.error);
          return;
        }
        fetch->check =
            StartJob([files = &engine().files(), index, body = r.body, path = IconPath(index)] {
              return promo::KeepIconBytes(*files, index, body, path);
            });
      });
}

std::function<void()> SelfCrossPromotionHandler::getBtnAction(const std::string& id) {
  eng::Engine* e = &engine();
  // The address is the prefix followed by the id, built now; the returned action holds only that
  // text and the engine, so it does not need this component to press through.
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
