// Registration of the services subsystem's component types and the script commands that set
// up the world around them.
#include <cstdlib>

#include "engine/engine.h"
#include "engine/scene/world_commands.h"
#include "game.h"
#include "services/AdMediator.h"
#include "services/AdService.h"
#include "services/AddReporting.h"
#include "services/AnalyticsInitializer.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAdManager.h"
#include "services/BannerCalling.h"
#include "services/CheckAllAds.h"
#include "services/ConnectivityProbe.h"
#include "services/ConsentService.h"
#include "services/InterstitialCaller.h"
#include "services/LocalAdNetwork.h"
#include "services/LocalMobileAds.h"
#include "services/ModeEventCaller.h"
#include "services/RewardedAdButton.h"
#include "services/RewardedInterstitialOffer.h"
#include "services/RewardedInterstitialService.h"
#include "services/SendAnalyticsDetails.h"
#include "services/ShowBannerOnButton.h"
#include "services/TestAdCalls.h"
#include "services/WithOutNetObj.h"

namespace modique {

namespace {

// An empty result means success and any text is the error to show. Words must match exactly:
// "consent yes" is taken, "consent Yes" gets the usage line.
std::string ConsentCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "yes" || args[0] == "no")) {
    ConsentService::SetWorldAnswer(engine, args[0] == "yes");
    return {};
  }
  // "consent device ID": this device's hashed id (a test device sees the consent form).
  if (args.size() == 2 && args[0] == "device") {
    // The ID is passed on unchecked, and unlike the yes/no answer it is set without an engine.
    ConsentService::SetWorldDeviceHashedId(args[1]);
    return {};
  }
  return "expected: consent yes|no, or consent device ID";
}

// Follows the same convention as ConsentCommand: empty for success, otherwise a message. Fill,
// watch and latency are static settings of LocalAdNetwork and can be set before a network exists;
// close needs a running one.
std::string AdsCommand(eng::Engine* engine, const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "fill" && (args[1] == "yes" || args[1] == "no")) {
    LocalAdNetwork::SetFill(args[1] == "yes");
    return {};
  }
  if (args.size() == 2 && args[0] == "watch" && (args[1] == "full" || args[1] == "abandon")) {
    LocalAdNetwork::SetWatchFull(args[1] == "full");
    return {};
  }
  // "ads latency SECONDS": how long every later ad load takes.
  if (args.size() == 2 && args[0] == "latency") {
    char* end = nullptr;
    double s = std::strtod(args[1].c_str(), &end);
    // The whole argument must be a number: "2.5" passes, while "2s" stops at the "s" and is
    // refused. Writing !(s >= 0) instead of s < 0 also turns away NaN, and the upper bound catches
    // infinity.
    if (!end || *end != '\0' || !(s >= 0) || s > 3600)
      return "expected: ads latency SECONDS (0..3600)";
    LocalAdNetwork::SetLatency(s);
    return {};
  }
  if (args.size() == 1 && args[0] == "close") {
    auto* net = LocalAdNetwork::instance.get();
    // The network must belong to the engine this command came from, so a command cannot close an
    // ad in another engine's world.
    if (!engine || !net || &net->engine() != engine) return "no ad network running";
    auto* second = LocalMobileAds::instance.get();
    // The second service is asked only when the first had no ad to close, so one command closes an
    // ad in one of them, not both.
    if (!net->CloseAd() && !(second && second->CloseAd())) return "no ad on screen";
    return {};
  }
  return "expected: ads fill yes|no, ads watch full|abandon, ads latency SECONDS, or ads close";
}

}  // namespace

// Each type registers its own name, fields and methods; a new component of this subsystem needs
// its line here to be found by name. The two script commands are added after the types.
void RegisterServicesTypes() {
  AdService::Register();
  AnalyticsService::Register();
  ConsentService::Register();
  LocalAdNetwork::Register();
  RewardedAdButton::Register();
  AdMediator::Register();
  ConnectivityProbe::Register();
  LocalMobileAds::Register();
  RewardedInterstitialService::Register();
  RewardedInterstitialOffer::Register();
  AppOpenAdManager::Register();
  AddReporting::Register();
  AnalyticsInitializer::Register();
  SendAnalyticsDetails::Register();
  ModeEventCaller::Register();
  InterstitialCaller::Register();
  BannerCalling::Register();
  ShowBannerOnButton::Register();
  CheckAllAds::Register();
  WithOutNetObj::Register();
  TestAdCalls::Register();
  eng::RegisterWorldCommand("consent", ConsentCommand);
  eng::RegisterWorldCommand("ads", AdsCommand);
}

void ResetServicesState() { AdService::ResetRunState(); }

}  // namespace modique
