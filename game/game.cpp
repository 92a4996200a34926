/*
 * Passes each game-wide step on to the subsystems, which define their own parts. Only dressup and
 * locks add generators, and the reset reaches core, services, frontend, dressup, capture and
 * rewards.
 */
#include "game.h"

namespace modique {

void RegisterGameTypes() {
  RegisterCoreTypes();
  RegisterServicesTypes();
  RegisterFrontendTypes();
  RegisterDressupTypes();
  RegisterCaptureTypes();
  RegisterLocksTypes();
  RegisterPromoTypes();
  RegisterRewardsTypes();
  RegisterSettingsTypes();
  RegisterFamilyTypes();
}

void InstallGenerators(eng::ScreenLoader& loader, const std::string& contentDir) {
  InstallDressupGenerators(loader, contentDir);
  InstallLocksGenerators(loader, contentDir);
}

void ResetRunState() {
  ResetCoreState();
  ResetServicesState();
  ResetFrontendState();
  ResetDressupState();
  ResetCaptureState();
  ResetRewardsState();
}

}  // namespace modique
