/*
 * Sends the panel's "MoreGames" call to AdService::OpenDeveloperPage, and does nothing when there
 * is no service.
 */
#include "services/WithOutNetObj.h"

#include "engine/scene/registry.h"
#include "services/AdService.h"

namespace modique {

void WithOutNetObj::MoreGames() {
  if (auto* ads = AdService::Get()) ads->OpenDeveloperPage();
}

void WithOutNetObj::Register() {
  eng::Register<WithOutNetObj>("WithOutNetObj").Method("MoreGames", &WithOutNetObj::MoreGames);
}

}  // namespace modique
