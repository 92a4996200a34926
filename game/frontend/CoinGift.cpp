/*
 * Pays `amount` coins into the stored balance and sets the shown coin labels counting up to it.
 */
#include "frontend/CoinGift.h"

#include "core/Counters.h"
#include "core/GameComponent.h"
#include "core/keys.h"
#include "engine/scene/registry.h"
#include "frontend/CoinsText.h"

namespace modique {

void CoinGift::Grant() {
  // Read before paying, because afterwards the old balance, where the labels start, is gone.
  const int before = store(*this).ReadInt(keys::TotalCoins);
  AddToCounter(store(*this), keys::TotalCoins, amount);
  CoinsText::CountUp(engine(), before);
}

void CoinGift::Register() {
  eng::Register<CoinGift>("CoinGift")
      .Field("amount", &CoinGift::amount)
      .Method("Grant", &CoinGift::Grant);
}

}  // namespace modique
