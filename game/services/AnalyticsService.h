#pragma once
// The game's door to usage analytics. Never waits for consent, never blocks, never reports
// failure to the caller. Events go to a sink that appends one JSON line per event to
// <data folder>/analytics.jsonl.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "services/AdTypes.h"

namespace modique {

class AnalyticsService : public eng::Component {
 public:
  std::string fileName = "analytics.jsonl";
  int sentEvents = 0;      // events written this run
  int withheldEvents = 0;  // events kept back by family-safe mode

  static eng::InstanceSlot<AnalyticsService> instance;
  static AnalyticsService* Get() { return instance.get(); }

  void Awake() override;

  // One custom event with one parameter key = value.
  void SendAnalytics(const std::string& eventName, const std::string& key,
                     const std::string& value);
  void SendAnalytics(const std::string& eventName);
  // A named event of the analytics SDK, then a log line with the name.
  void LogNamedEvent(const std::string& name);
  void LevelStart(const std::string& name, const std::string& number = "");
  void LevelComplete(const std::string& name, const std::string& number = "");
  void LevelFail(const std::string& name, const std::string& reason,
                 const std::string& number = "");
  // A log line only, through AddReporting: "Ads : {"Interstitial":"Request"}".
  void ReportAdEvent(AdType type, AdAction action);
  // Writes "StartDate" on the first launch, then sends the days since it (with fraction).
  void SendRetentionReport();

  // The last events written (newest last), for checks.
  const std::deque<nlohmann::json>& recent() const { return recent_; }
  std::string path() const;

  // Bindable one-argument forms.
  void BoundLevelStart(const std::string& name) { LevelStart(name); }
  void BoundLevelComplete(const std::string& name) { LevelComplete(name); }
  void BoundNamedEvent(const std::string& name) { LogNamedEvent(name); }
  void BoundSendAnalytics(const std::string& name) { SendAnalytics(name); }

  static void Register();

 private:
  void Write(const std::string& sink, const std::string& name,
             const std::vector<std::pair<std::string, std::string>>& params);
  void Level(const std::string& name, const std::string& number, const char* suffix,
             const char* pairKey, const char* pairValue,
             std::vector<std::pair<std::string, std::string>> extra = {});
  std::deque<nlohmann::json> recent_;
  bool writeFailed_ = false;
};

}  // namespace modique
