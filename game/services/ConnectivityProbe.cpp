#include "services/ConnectivityProbe.h"

#include <memory>

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<ConnectivityProbe> ConnectivityProbe::instance;

namespace {
constexpr double kPollSeconds = 0.05;
}

void ConnectivityProbe::Awake() {
  if (instance && instance.get() != this) return;
  instance = this;
  if (pingAddress.empty()) pingAddress = config::Text(engine(), "pingAddress");
}

void ConnectivityProbe::Check(std::function<void(bool)> callback) {
  if (busy) return;
  busy = true;
  StartCoroutine(Probe(std::move(callback)));
}

eng::Routine ConnectivityProbe::Probe(std::function<void(bool)> callback) {
  co_await eng::WaitRealtime(kPollSeconds);
  // The answer may land after this routine is gone (its object destroyed): it only writes here.
  auto answer = std::make_shared<int>(-2);  // -2: not answered yet
  engine().phone().Ping(pingAddress, [answer](int ms) { *answer = ms; });
  bool timedOut = false;
  for (;;) {
    if (*answer != -2) break;
    if (elapsedTime < timeOut) {
      // Real time, not the frame's scaled delta: with the game paused (time scale 0) a ping
      // that never answers would otherwise keep the probe busy for good.
      const double before = engine().time().unscaledTime;
      co_await eng::WaitRealtime(kPollSeconds);
      elapsedTime += static_cast<float>(engine().time().unscaledTime - before);
    } else {
      timedOut = true;
      break;
    }
  }
  busy = false;
  elapsedTime = 0;
  // A ping that failed (-1) is no answer of speed: offline, not "0 ms or less".
  const int ms = *answer;
  const bool online = !timedOut && ms >= 0 && ms <= kSlowPingMs;
  if (callback) callback(online);
}

void ConnectivityProbe::Register() {
  eng::Register<ConnectivityProbe>("ConnectivityProbe")
      .Field("timeOut", &ConnectivityProbe::timeOut)
      .Field("elapsedTime", &ConnectivityProbe::elapsedTime)
      .Field("busy", &ConnectivityProbe::busy)
      .Field("pingAddress", &ConnectivityProbe::pingAddress);
}

}  // namespace modique
