/*
 * Turns the ad enums into fixed text for logs and reports. The switches have no default, so a
 * compiler that warns about unhandled enumerators can point out a new one.
 */
#include "services/AdTypes.h"

namespace modique {

const char* AdsprefName(Adspref p) {
  switch (p) {
    case Adspref::Menu:
      return "Menu";
    case Adspref::Selection:
      return "Selection";
    case Adspref::GameEnd:
      return "GameEnd";
    case Adspref::GamePause:
      return "GamePause";
    case Adspref::JustStatic:
      return "JustStatic";
    case Adspref::Ingame:
      return "Ingame";
  }
  // Reached for a number outside the enum, which AdService::ShowInterstitialAt can cast in: 9
  // gives "Menu".
  return "Menu";
}

const char* AdTypeName(AdType t) {
  switch (t) {
    case AdType::Banner:
      return "Banner";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Rewarded:
      return "Rewarded";
  }
  return "Banner";
}

const char* AdActionName(AdAction a) {
  switch (a) {
    case AdAction::Request:
      return "Request";
    case AdAction::Loaded:
      return "Loaded";
    case AdAction::Show:
      return "Show";
    case AdAction::Clicked:
      return "Clicked";
  }
  return "Request";
}

}  // namespace modique
