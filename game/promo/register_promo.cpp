// Registration of the cross-promotion subsystem's component types.
#include "engine/engine.h"
#include "engine/store/log.h"
#include "game.h"
#include "promo/CrossPromoPanel.h"
#include "promo/CrossPromotionImages.h"
#include "promo/CrossPromotionObj.h"
#include "promo/MoreGamesCarousel.h"
#include "promo/SelfCrossPromotionHandler.h"
#include "services/TestAdCalls.h"

namespace modique {

void RegisterPromoTypes() {
  SelfCrossPromotionHandler::Register();
  CrossPromotionImages::Register();
  CrossPromotionObj::Register();
  MoreGamesCarousel::Register();
  CrossPromoPanel::Register();
  // The diagnostic panel's cross-promotion button opens the screen's promotion panel.
  TestAdCalls::ShowCrossPromotion() = [](eng::Component& owner) {
    auto panels = owner.engine().FindComponents("CrossPromoPanel");
    if (panels.empty()) return eng::LogLine("TestAdCalls: no cross-promotion panel");
    static_cast<CrossPromoPanel*>(panels.front())->ShowCrossPromo();
  };
}

}  // namespace modique
