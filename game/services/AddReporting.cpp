/*
 * Writes each reported ad event to the log as a one-entry JSON object, with the ad type as key and
 * the action as value.
 */
#include "services/AddReporting.h"

#include <nlohmann/json.hpp>

#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<AddReporting> AddReporting::instance;

void AddReporting::Awake() {
  // The first to wake keeps the slot.
  if (!instance) instance = this;
}

void AddReporting::ReportAdEvent(AdType type, AdAction action) {
  nlohmann::json m = nlohmann::json::object();
  m[AdTypeName(type)] = AdActionName(action);
  eng::LogLine("Ads : ", m.dump());
}

void AddReporting::Register() { eng::Register<AddReporting>("AddReporting"); }

}  // namespace modique
