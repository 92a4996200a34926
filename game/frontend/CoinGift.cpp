#include "frontend/CoinGift.h"

#include "core/Counters.h"
#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/scene/registry.h"

namespace modique {

void CoinGift::Grant() {
  AddToCounter(store(*this), keys::TotalCoins, amount);
}

void CoinGift::Register() {
  eng::Register<CoinGift>("CoinGift")
      .Field("amount", &CoinGift::amount)
      .Method("Grant", &CoinGift::Grant);
}

}  // namespace modique
