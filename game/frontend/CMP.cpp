/*
 * Starts the consent request and, whatever its outcome, moves on to the next scene in the build
 * order after a wait of 2. The request runs as a chain of free functions: updated info leads to
 * loading the form, and its dismissal logs whether ads can be requested. An error ends the chain
 * with a log line.
 */
#include "frontend/CMP.h"

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"
#include "frontend/BuildOrder.h"
#include "services/ConsentService.h"

namespace modique {

bool CMP::CanRequestAds() { return ConsentService::CanRequestAdsNow(); }

void CMP::LogCanRequestAds() { eng::LogLine("CanRequestAds ", CanRequestAds() ? "True" : "False"); }

namespace {
// The callbacks outlive this screen (the form may still be up on the splash), so they hold
// nothing of the controller.
void OnFormDismissed(const std::string& error) {
  if (!error.empty()) {
    eng::LogLine(error);
    return;
  }
  eng::LogLine("Consent has been gathered");
  eng::LogLine("Can reques ads ", CMP::CanRequestAds() ? "True" : "False");
}

void OnInfoUpdated(const std::string& error) {
  if (!error.empty()) {
    eng::LogLine("Concent Update error: ", error);
    return;
  }
  // The service is looked up again, as it may have gone by the time this callback runs.
  if (auto* consent = ConsentService::instance.get())
    consent->LoadAndShowConsentFormIfRequired(OnFormDismissed);
  eng::LogLine("OnConsentInfoUpdated");
}
}  // namespace

void CMP::Start() {
  eng::LogLine("Start");
  if (auto* consent = ConsentService::instance.get()) {
    consent->ResetConsent();
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = DebugGeography::EEA;
    request.testDeviceHashedIds = config::TextList(engine(), "consentTestDeviceHashedIds");
    consent->RequestConsentInfoUpdate(request, OnInfoUpdated);
  } else {
    eng::LogLine("Concent Update error: ", "no consent service");
  }
  // Started after both branches, so a missing service or a failed request does not hold the player
  // on this screen.
  StartCoroutine(LoadNextScene());
}

eng::Routine CMP::LoadNextScene() {
  co_await eng::Wait(2);
  const std::string current = engine().activeSceneName();
  const std::string next = SceneAtBuildIndex(engine(), BuildIndex(engine(), current) + 1);
  // The second test matters: an unlisted scene has index -1, and -1 + 1 = 0 would otherwise load
  // the first scene in the list.
  if (next.empty() || BuildIndex(engine(), current) < 0) {
    eng::LogLine("CMP: no scene after \"", current, "\" in the build order");
    co_return;
  }
  engine().LoadScene(next);
}

void CMP::Register() {
  eng::Register<CMP>("CMP").Method("CanRequestAds", &CMP::LogCanRequestAds);
  eng::Registry::Get().AddStatic("CMP", "CanRequestAds",
                                 [] { return eng::FieldValue(CMP::CanRequestAds()); });
}

}  // namespace modique
