/*
 * Turns game events into JSON records. The public send methods shape a name and parameters and
 * meet in Write, which withholds them in family-safe mode, or else counts, logs, remembers and
 * appends them to a file. Ad events take another way, through AddReporting. Awake claims the
 * shared instance slot.
 */
#include "services/AnalyticsService.h"

#include <fstream>
#include <sstream>

#include "core/keys.h"

#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "family/FamilySettings.h"
#include "services/AddReporting.h"

namespace modique {

eng::InstanceSlot<AnalyticsService> AnalyticsService::instance;

namespace {
// Length of the in-memory history: the 65th event pushes out the first.
constexpr size_t kRecent = 64;
}

// The first component to wake keeps the slot. A later one destroys its whole scene object and
// leaves the slot as it was.
void AnalyticsService::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();
    return;
  }
  instance = this;
}

// An empty data folder gives an empty path, which Write takes as "no file"; otherwise the name
// would turn into a path at the root, "/analytics.jsonl".
std::string AnalyticsService::path() const {
  const std::string& dir = engine().dataDir();
  return dir.empty() ? std::string() : dir + "/" + fileName;
}

// The one way out for events. Log, history and file are served in that order, so an event that
// cannot reach the file is still counted and kept in recent_.
void AnalyticsService::Write(const std::string& sink, const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& params) {
  // Family-safe mode: no event, and none of what it carries, leaves the game.
  if (family::FamilySafeOn(engine())) {
    // Withheld events are counted apart and touch neither the history nor the file. The log line
    // names the event but leaves its parameters out.
    ++withheldEvents;
    eng::LogLine("Family-safe mode: analytics event withheld: ", sink, " \"", name, "\"");
    return;
  }
  ++sentEvents;
  nlohmann::json line = nlohmann::json::object();
  line["time"] = engine().clock().NowLocal().Format("yyyy-MM-ddTHH:mm:ss");
  line["sink"] = sink;
  line["event"] = name;
  nlohmann::json p = nlohmann::json::object();
  // Parameters become object keys, so when a key comes twice the later value wins.
  for (const auto& [k, v] : params) p[k] = v;
  line["params"] = p;
  // The replace handler swaps invalid UTF-8 for a substitute character; the default handler would
  // throw out of a plain logging call.
  eng::LogLine("Analytics: ", sink, " \"", name, "\" ",
               p.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  recent_.push_back(line);
  if (recent_.size() > kRecent) recent_.pop_front();

  const std::string file = path();
  if (file.empty()) return;
  // Opened in append mode for each event and closed on return, so lines of earlier runs stay. A
  // failed open is tried again at the next event.
  std::ofstream out(file, std::ios::app);
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out && !writeFailed_) {
    writeFailed_ = true;  // one line, not one per event
    eng::LogLine("Analytics: cannot write ", file);
  }
}

void AnalyticsService::SendAnalytics(const std::string& eventName, const std::string& key,
                                     const std::string& value) {
  Write("custom", eventName, {{key, value}});
}

void AnalyticsService::SendAnalytics(const std::string& eventName) {
  Write("custom", eventName, {});
}

// The plain log line follows even when Write withheld the event.
void AnalyticsService::LogNamedEvent(const std::string& name) {
  Write("named", name, {});
  eng::LogLine(name);
}

// Builds the common shape of level events. LevelFail("Desert", "Time", "7") gives the event
// "Desert:LevelNumber7:Failed" with "Level Failed" = "7", "Level7" = "Failed" and "Reason" =
// "Time". With an empty number the second key is just "Level".
void AnalyticsService::Level(const std::string& name, const std::string& number, const char* suffix,
                             const char* pairKey, const char* pairValue,
                             std::vector<std::pair<std::string, std::string>> extra) {
  std::vector<std::pair<std::string, std::string>> params{{pairKey, number},
                                                          {"Level" + number, pairValue}};
  for (auto& e : extra) params.push_back(std::move(e));
  Write("level", name + ":LevelNumber" + number + suffix, params);
}

void AnalyticsService::LevelStart(const std::string& name, const std::string& number) {
  Level(name, number, ":Start", "Level Start", "Start");
}

void AnalyticsService::LevelComplete(const std::string& name, const std::string& number) {
  Level(name, number, ":Complete", "Level Complete", "Complete");
}

void AnalyticsService::LevelFail(const std::string& name, const std::string& reason,
                                 const std::string& number) {
  Level(name, number, ":Failed", "Level Failed", "Failed", {{"Reason", reason}});
}

// Goes around Write, so ad events are not counted, remembered or filed here.
void AnalyticsService::ReportAdEvent(AdType type, AdAction action) {
  if (auto* r = AddReporting::instance.get())
    r->ReportAdEvent(type, action);
  else
    eng::LogLine("Analytics: no AddReporting on the service object");
}

// Sends the time since the stored start as days with a fraction. The start is written only when
// the key is absent, so later launches measure from the same moment.
void AnalyticsService::SendRetentionReport() {
  eng::SettingsStore& store = engine().store();
  const eng::Clock& clock = engine().clock();
  const int64_t now = clock.NowUnixMs();
  if (!store.Contains(keys::StartDate))
    store.WriteText(keys::StartDate, eng::PackDateTime(now, true));
  int64_t start = now;
  bool local = true;
  if (!eng::UnpackDateTime(store.ReadText(keys::StartDate), &start, &local)) {
    // A damaged value is reported as today's start, and left as it is.
    eng::LogLine("Analytics: \"StartDate\" is not a packed date-time; counting from now");
    // Set again because the failed call was handed &start; the report is then 0 days whatever it
    // left there.
    start = now;
  }
  // The divisor is the milliseconds in a day: 36 hours are 129,600,000 ms and give 1.5. Dividing
  // as double keeps the fraction.
  const double days = static_cast<double>(now - start) / 86'400'000.0;
  std::ostringstream text;
  text << days;
  SendAnalytics("Self Retention", "AssignAdIds", text.str());
}

// The bound level methods take only a name, so they use the default empty number: "Menu" is sent
// as "Menu:LevelNumber:Start".
void AnalyticsService::Register() {
  eng::Register<AnalyticsService>("AnalyticsService")
      .Field("fileName", &AnalyticsService::fileName)
      .Field("sentEvents", &AnalyticsService::sentEvents)
      .Field("withheldEvents", &AnalyticsService::withheldEvents)
      .Method("LevelStart", &AnalyticsService::BoundLevelStart)
      .Method("LevelComplete", &AnalyticsService::BoundLevelComplete)
      .Method("LogNamedEvent", &AnalyticsService::BoundNamedEvent)
      .Method("SendAnalytics", &AnalyticsService::BoundSendAnalytics);
}

}  // namespace modique
