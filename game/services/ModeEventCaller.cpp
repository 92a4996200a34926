/*
 * Logs one fixed analytics event for each of two modes. Without an analytics service a call does
 * nothing, and Register exposes both calls by name so that they can be bound.
 */
#include "services/ModeEventCaller.h"

#include "engine/scene/registry.h"
#include "services/AnalyticsService.h"

namespace modique {

void ModeEventCaller::CallFashionCornerEvent() {
  if (auto* a = AnalyticsService::Get()) a->LogNamedEvent("Fashion_Corner_Mode");
}

void ModeEventCaller::CallMissWorldEvent() {
  if (auto* a = AnalyticsService::Get()) a->LogNamedEvent("Miss_World_Mode");
}

void ModeEventCaller::Register() {
  eng::Register<ModeEventCaller>("ModeEventCaller")
      .Method("CallFashionCornerEvent", &ModeEventCaller::CallFashionCornerEvent)
      .Method("CallMissWorldEvent", &ModeEventCaller::CallMissWorldEvent);
}

}  // namespace modique
