#pragma once
// Asks whether the network is good enough for an ad: a ping to the configured resolver address,
// polled every 0.05 s of real time until it answers or the time-out passes. One check at a time;
// a check asked for while one runs is dropped without an answer.

#include <functional>
#include <string>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

class ConnectivityProbe : public eng::Component {
 public:
  float timeOut = 1.0f;  // seconds
  float elapsedTime = 0;
  bool busy = false;
  std::string pingAddress;  // the service's configured address when empty

  // Pings slower than this answer offline.
  static constexpr int kSlowPingMs = 0x77;

  static eng::InstanceSlot<ConnectivityProbe> instance;

  void Awake() override;
  // `callback(online)` runs on the main loop once the check ends; not at all when busy.
  void Check(std::function<void(bool online)> callback);

  static void Register();

 private:
  eng::Routine Probe(std::function<void(bool)> callback);
};

}  // namespace modique
