/*
 * Loads app-open ads and shows each one as soon as it arrives. Start asks for the first unit and a
 * return of focus for the other; both go through LoadAd, whose callback stores the ad and calls
 * ShowAdIfAvailable. The ad's own events then drive showing and shownOnce, which decide whether
 * another may be shown or loaded.
 */
#include "services/AppOpenAdManager.h"

#include <map>

#include "core/Config.h"
#include "core/keys.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/FamilySettings.h"
#include "services/LocalMobileAds.h"

namespace modique {

eng::InstanceSlot<AppOpenAdManager> AppOpenAdManager::instance;

namespace {
// Puts the common prefix before each message of this component.
template <class... A>
void Log(const A&... parts) {
  eng::LogLine(AppOpenAdManager::kLogPrefix, parts...);
}
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void AppOpenAdManager::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();
    return;
  }
  instance = this;
  // A unit set on the component wins; the configuration only fills an empty one.
  if (firstStartUnit.empty()) firstStartUnit = config::Text(engine(), "appOpenFirstUnit");
  if (foregroundUnit.empty()) foregroundUnit = config::Text(engine(), "appOpenForegroundUnit");
}

void AppOpenAdManager::Start() {
  // A duplicate that Awake turned away must not load an ad of its own.
  if (instance.get() == this) LoadAd(firstStartUnit);
}

void AppOpenAdManager::LoadAd(const std::string& unit) {
  if (family::FamilySafeOn(engine())) {
    Log("family-safe mode: no app-open ad");
    return;
  }
  LocalMobileAds* sdk = LocalMobileAds::instance.get();
  if (!sdk) {
    Log("no mobile-ads service");
    return;
  }
  // Personalised ads only for the one stored consent value that allows them.
  const bool personalised = engine().store().ReadInt(keys::ConsentValue, 0) == 2;
  // "npa" is "1" for non-personalised ads. A missing consent value reads as 0, so it also gives
  // "1".
  std::map<std::string, std::string> extras{{"npa", personalised ? "0" : "1"}};
  sdk->LoadAppOpen(unit, std::move(extras),
                   [this](std::shared_ptr<AppOpenAd> ad, const std::string& error) {
                     // A null ad means the load failed; ad_ then keeps what it held.
                     if (!ad) {
                       Log("Failed to load the ad. (reason: ", error, ")");
                       return;
                     }
                     Log("AdLoaded Successfully");
                     ad_ = std::move(ad);
                     ShowAdIfAvailable();
                   });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  LocalMobileAds* sdk = LocalMobileAds::instance.get();
  // Asked again here although LoadAd asked already, because the mode may have been switched on
  // while the ad was loading.
  if (family::FamilySafeOn(engine())) {
    Log("family-safe mode: no app-open ad");
    return;
  }
  // Gives up when there is no ad, when one is on screen, or when the service is gone. The log
  // tells only whether an ad is held.
  if (!ad_ || showing || !sdk) {
    Log("IsAdAvailable: ", TrueFalse(IsAdAvailable()));
    Log("IsAdAvailable: ", TrueFalse(IsAdAvailable()));
    return;
  }
  Log("Functions Registered");
  // The handlers are set before Show, so that an event raised during that call already finds them.
  ad_->onPresented = [this] {
    // Set by the presented event, not by the Show call, so an ad that fails to present does not
    // set it.
    showing = true;
    Log("Displayed app open ad");
  };
  ad_->onClosed = [this] {
    showing = false;
    shownOnce = true;
    Log("Closed app open ad");
  };
  ad_->onFailedToPresent = [this](const std::string& error) {
    // A failed presentation counts as the first showing too, so the next return to the foreground
    // loads a new ad.
    shownOnce = true;
    Log("Failed to present the ad (reason: ", error, ")");
  };
  ad_->onImpression = [] { Log("Recorded ad impression"); };
  ad_->onPaid = [](const std::string& currency, long long value) {
    Log("Received paid event. (currency: ", currency, ", value: ", value);
  };
  sdk->Show(ad_);
  Log("Show Ad Successfully Called");
}

void AppOpenAdManager::OnApplicationFocus(bool hasFocus) {
  if (instance.get() != this) return;
  Log("show ad :  ", hasFocus ? "Foreground" : "Background");
  // Until shownOnce is set, gaining focus loads nothing, which keeps a focus event at launch from
  // adding a second load to the one from Start.
  if (hasFocus && shownOnce) LoadAd(foregroundUnit);
}

void AppOpenAdManager::Register() {
  eng::Register<AppOpenAdManager>("AppOpenAdManager")
      .Field("firstStartUnit", &AppOpenAdManager::firstStartUnit)
      .Field("foregroundUnit", &AppOpenAdManager::foregroundUnit)
      .Field("shownOnce", &AppOpenAdManager::shownOnce)
      .Field("showing", &AppOpenAdManager::showing);
}

}  // namespace modique
