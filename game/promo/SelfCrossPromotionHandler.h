#pragma once
// Downloads the catalogue of the maker's other games, keeps it and the icons in the data folder,
// replaces them when a newer version is published, and shows one game, chosen at random, on the
// promotional image whose buttons open that game's store page.
//
// Everything that arrives is hostile until checked: the descriptor and icons are size-capped,
// parsed without throwing, icons must decode as PNG, and every cache file is written beside its
// final name and renamed into place, so a cut-off download or a full disk keeps the old cache.
// Decoding and writing happen off the main loop; their results are taken on it, in order.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/session_state.h"
#include "engine/services.h"
#include "promo/CrossPromoDescriptor.h"
#include "promo/OffLoopJob.h"

namespace modique {

class SelfCrossPromotionHandler : public eng::Component {
 public:
  static constexpr size_t kDescriptorMaxBytes = 1u << 20;
  static constexpr size_t kIconMaxBytes = 2u << 20;
  static constexpr int kIconMaxSide = promo::kIconMaxSide;
  static constexpr const char* kDescriptorFile = "Vantor_SelfCrossPromo.json";

  // Screen configuration.
  bool splashLoad = false;  // only keep the cache; never touch the promotional image
  bool log = false;
  eng::SceneObject* promoImage = nullptr;
  eng::SceneObject* playButton = nullptr;
  eng::SceneObject* okButton = nullptr;
  eng::SceneObject* promoWindow = nullptr;
  eng::SceneObject* windowIcon = nullptr;  // optional: the window's own copy of the icon

  // State, readable by scripts.
  std::string descriptorUrl;
  int chosenIndex = -1;
  std::string chosenId;
  static eng::ClassWide<bool> updateDone;  // one update check per run

  std::optional<CrossPromoDescriptor> currentDescriptor;

  void Start() override;
  void OnDestroy() override;

  // The store-page action for `id`.
  std::function<void()> getBtnAction(const std::string& id);

  std::string DescriptorPath() const;
  std::string IconPath(int index) const;
  int AppsCount() const { return currentDescriptor ? currentDescriptor->AppsCount : -1; }

  static void Register();

 private:
  std::optional<CrossPromoDescriptor> Parse(const std::string& text) const;
  void CheckForUpdates();
  eng::Routine CatalogueUpdate(std::string text);
  eng::Routine UiUpdate(bool forceReplace, std::optional<CrossPromoDescriptor> previous);
  struct IconFetch {
    bool done = false, ok = false;
    std::shared_ptr<promo::OffLoopJob> check;  // the answer's check and write, when it came
  };
  // Asks for icon `index`; `fetch` is done when the answer is in (at once when there is none).
  void DownloadIcon(int index, std::shared_ptr<IconFetch> fetch);
  std::shared_ptr<promo::OffLoopJob> StartJob(std::function<promo::JobResult()> work);
  void HidePromoImage();
  bool FileExists(const std::string& path) const;
  void RemoveFile(const std::string& path) const;
  std::string OwnId() const;
  bool Reachable() const;

  std::shared_ptr<promo::OffLoopJob> job_;  // the last one started; waited for when the screen goes

  // Answers that arrive after the screen is gone find this false; a copy gets its own.
  struct LifeToken {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    LifeToken() = default;
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
  } life_;
};

}  // namespace modique
