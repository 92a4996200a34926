/*
 * Keeps the consent status and decides whether ads may be requested. RequestConsentInfoUpdate
 * settles whether a form is required, LoadAndShowConsentFormIfRequired then shows it, and Accept
 * or Decline store the answer and release the waiting callback. The status lives in the settings
 * store, while a process-wide override can outrank it.
 */
#include "services/ConsentService.h"

#include <algorithm>

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::InstanceSlot<ConsentService> ConsentService::instance;

namespace {
// Overrides shared by the whole process, outside the component so that the static setters work
// without an instance. An empty optional means no override.
struct World {
  std::optional<bool> answer;
  std::optional<std::string> deviceId;
};
World& world() {
  static World w;
  return w;
}
}  // namespace

void ConsentService::Awake() {
  if (instance && instance.get() != this) {
    object()->Destroy();
    return;
  }
  instance = this;
  if (ConsentForm) ConsentForm->SetActive(false);
}

ConsentStatus ConsentService::status() const {
  int v = engine().store().ReadInt(kStatusKey, 0);
  // A stored number outside 0 to 4, such as 7, reads as Unknown instead of becoming an enum value
  // without a name.
  if (v < 0 || v > static_cast<int>(ConsentStatus::Declined)) return ConsentStatus::Unknown;
  return static_cast<ConsentStatus>(v);
}

// The override decides first. After it only NotRequired and Obtained allow ads; Unknown, Required
// and Declined do not.
bool ConsentService::CanRequestAds() const {
  if (world().answer) return *world().answer;
  ConsentStatus s = status();
  return s == ConsentStatus::NotRequired || s == ConsentStatus::Obtained;
}

bool ConsentService::CanRequestAdsNow() {
  if (world().answer) return *world().answer;
  return instance ? instance->CanRequestAds() : false;
}

bool ConsentService::FormShown() const { return ConsentForm && ConsentForm->activeSelf(); }

void ConsentService::WriteStatus(ConsentStatus s) {
  engine().store().WriteInt(kStatusKey, static_cast<int>(s));
}

void ConsentService::ResetConsent() {
  // Compares the raw number, so an out-of-range value is cleared too, and a store already at 0 is
  // not written.
  if (engine().store().ReadInt(kStatusKey, 0) != 0) WriteStatus(ConsentStatus::Unknown);
}

std::string ConsentService::DeviceHashedId() const {
  if (world().deviceId) return *world().deviceId;
  return config::Text(engine(), "consentDeviceHashedId");
}

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& request,
                                              std::function<void(const std::string&)> done) {
  StartCoroutine(FetchInfo(request, std::move(done)));
}

// The request is taken by value because the routine outlives the call that started it. Offline,
// the stored status stays as it was.
eng::Routine ConsentService::FetchInfo(ConsentRequestParameters request,
                                       std::function<void(const std::string&)> done) {
  co_await eng::WaitRealtime(updateSeconds);
  if (!engine().phone().NetworkReachable()) {
    if (done) done("Network error: consent information could not be fetched (offline)");
    co_return;
  }
  const std::string device = DeviceHashedId();
  const auto& ids = request.testDeviceHashedIds;
  bool testDevice = !device.empty() && std::find(ids.begin(), ids.end(), device) != ids.end();
  bool eea = testDevice && request.debugGeography == DebugGeography::EEA;
  ConsentStatus s = status();
  // An answer already given is kept. Otherwise the form is Required only if the device is in the
  // test list, the geography is EEA and the under-age tag is off; if one of these fails, the
  // status is NotRequired.
  if (s != ConsentStatus::Obtained && s != ConsentStatus::Declined)
    WriteStatus(eea && !request.tagForUnderAgeOfConsent ? ConsentStatus::Required
                                                        : ConsentStatus::NotRequired);
  if (done) done("");
}

void ConsentService::LoadAndShowConsentFormIfRequired(
    std::function<void(const std::string&)> dismissed) {
  // Posts the callback to the engine, so the caller gets control back before it runs.
  auto post = [this](std::function<void(const std::string&)> fn, std::string error) {
    if (fn) engine().Post([fn = std::move(fn), error = std::move(error)] { fn(error); });
  };
  // An override makes the form pointless, so this ends like the case where none is required.
  if (status() != ConsentStatus::Required || world().answer) {
    post(std::move(dismissed), "");
    return;
  }
  if (!ConsentForm) {
    post(std::move(dismissed), "Consent form error: no form to show");
    return;
  }
  dismissed_ = std::move(dismissed);
  ConsentForm->SetActive(true);
}

void ConsentService::Answer(bool accepted) {
  // Stored before the callback is posted, so the callback finds the new status.
  WriteStatus(accepted ? ConsentStatus::Obtained : ConsentStatus::Declined);
  if (ConsentForm) ConsentForm->SetActive(false);
  if (auto fn = std::move(dismissed_)) {
    // A moved-from std::function has an unspecified state; clearing it makes sure a second answer
    // cannot run the callback again.
    dismissed_ = nullptr;
    engine().Post([fn = std::move(fn)] { fn(""); });
  }
}

void ConsentService::Accept() { Answer(true); }
void ConsentService::Decline() { Answer(false); }

void ConsentService::OpenPrivacyPolicy() {
  std::string url = config::Text(engine(), "privacyPolicy");
  if (url.empty() || !engine().phone().OpenUrl(url))
    eng::LogLine("Privacy policy address unavailable");
}

void ConsentService::SetWorldAnswer(eng::Engine* engine, bool allowed) {
  world().answer = allowed;
  // Only an instance of the given engine is answered. Going through Answer also closes an open
  // form and releases its callback.
  if (engine && instance && &instance->engine() == engine) instance->Answer(allowed);
}

void ConsentService::SetWorldDeviceHashedId(const std::string& id) { world().deviceId = id; }

// Drops the overrides only; the status in the store stays.
void ConsentService::ResetWorld() { world() = World{}; }

void ConsentService::Register() {
  eng::Register<ConsentService>("ConsentService")
      .Field("ConsentForm", &ConsentService::ConsentForm)
      .Field("updateSeconds", &ConsentService::updateSeconds)
      .Method("Accept", &ConsentService::Accept)
      .Method("Decline", &ConsentService::Decline)
      .Method("OpenPrivacyPolicy", &ConsentService::OpenPrivacyPolicy);
}

}  // namespace modique
