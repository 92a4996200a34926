#pragma once
// The local consent service behind the consent gate: fetches consent information (a network
// call), shows a consent form when one is required, and keeps the answer in the settings store
// under its own key. Lives on the persistent service object.
//
// The form is required when the debug geography is the European Economic Area, which the
// request forces only when this device's hashed id is in the request's test list, and the
// request is not tagged as under the age of consent.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/instance.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

namespace modique {

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3, Declined = 4 };

class ConsentService : public eng::Component {
 public:
  // The service's own key in the settings store.
  static constexpr const char* kStatusKey = "ConsentService.Status";

  eng::SceneObject* ConsentForm = nullptr;  // panel with accept / decline
  float updateSeconds = 0.3f;               // round trip of the information request

  static eng::InstanceSlot<ConsentService> instance;

  void Awake() override;

  // Forgets the stored answer: the user is asked again.
  void ResetConsent();
  // `done` gets an empty text on success, else the error message; it runs on the main loop.
  void RequestConsentInfoUpdate(const ConsentRequestParameters& request,
                                std::function<void(const std::string& error)> done);
  // Shows the form when one is required; `dismissed` runs (on the main loop) once the form was
  // answered, at once when none is needed, or with an error text when it cannot be shown.
  void LoadAndShowConsentFormIfRequired(std::function<void(const std::string& error)> dismissed);

  ConsentStatus status() const;
  bool CanRequestAds() const;
  bool FormShown() const;

  // Form buttons.
  void Accept();
  void Decline();
  void OpenPrivacyPolicy();

  // This device's hashed id: the configured one unless the world says otherwise.
  std::string DeviceHashedId() const;

  // ---- the world around the game (script commands) ----
  // Sets the answer directly, above whatever the form or the launch reset say.
  static void SetWorldAnswer(eng::Engine* engine, bool allowed);
  static void SetWorldDeviceHashedId(const std::string& id);
  static void ResetWorld();

  // The answer with or without a live service (no service: no ads, unless the world says so).
  static bool CanRequestAdsNow();

  static void Register();

 private:
  eng::Routine FetchInfo(ConsentRequestParameters request,
                         std::function<void(const std::string&)> done);
  void Answer(bool accepted);
  void WriteStatus(ConsentStatus s);
  std::function<void(const std::string&)> dismissed_;
};

}  // namespace modique
