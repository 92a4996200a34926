#include "frontend/CoinsText.h"

#include "core/GameComponent.h"
#include "core/NumberFormat.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace modique {

void CoinsText::Update() { Refresh(); }

void CoinsText::Refresh() {
  if (auto* t = GetComponent<eng::Text>())
    t->text = FormatNumber(format, store(*this).ReadInt(key));
}

void CoinsText::Register() {
  eng::Register<CoinsText>("CoinsText")
      .Field("format", &CoinsText::format)
      .Field("key", &CoinsText::key)
      .Method("Refresh", &CoinsText::Refresh);
}

}  // namespace modique
