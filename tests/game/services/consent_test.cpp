/*
 * Exercises the consent gate from the information request to the decision whether ads may be
 * requested. A launched world makes the request, time passes until it returns, and the form
 * appears if the status is Required; accepting or declining then closes it and settles
 * CMP::CanRequestAds(). The service is reached through one static instance, so these helpers need
 * a world that is alive and launched. The scripted "consent" command can give the answer before
 * the launch or while the form is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/world_commands.h"
#include "frontend/CMP.h"
#include "services/ConsentService.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using boot_test::World;
using modique::ConsentService;
using modique::ConsentStatus;

// Launching with this id in the configuration brings up the form, while the launches with other
// ids serve as the counterpart.
const char* kTestDevice = "6D7F686EE75CE50D427FBCADF5AE095B";

// Dereferences the instance without a check, so call it only after a launch; a world that was
// merely constructed has none.
ConsentService& Service() { return *ConsentService::instance.get(); }

// The consent screen, launched with the given device id.
struct ConsentWorld : World {
  explicit ConsentWorld(const std::string& device)
      : World({{"consentDeviceHashedId", device}}, "consent") {
    EXPECT_TRUE(Launch());
    Wait(0.5);  // the information request has come back
  }
};

TEST(Consent, TheFormIsRequiredOnlyForATestDeviceInTheDebugGeography) {
  struct Case {
    std::string device;
    modique::DebugGeography geography;
    bool underAge;
    ConsentStatus status;
  };
  // Required needs all three conditions at once: a listed device, the EEA geography and no
  // under-age tag. The later rows each break one of them.
  const Case cases[] = {
      {kTestDevice, modique::DebugGeography::EEA, false, ConsentStatus::Required},
      {kTestDevice, modique::DebugGeography::EEA, true, ConsentStatus::NotRequired},
      {kTestDevice, modique::DebugGeography::Disabled, false, ConsentStatus::NotRequired},
      {kTestDevice, modique::DebugGeography::NotEEA, false, ConsentStatus::NotRequired},
      {"0F4A2C9E7B13D5866A1E3F20C4B7D912", modique::DebugGeography::EEA, false,
       ConsentStatus::NotRequired},
      {"", modique::DebugGeography::EEA, false, ConsentStatus::NotRequired},
  };
  for (const Case& c : cases) {
    // The launch uses an id that is not under test. The case's own id is set afterwards and the
    // earlier result reset, so the status read below comes from the request made here.
    ConsentWorld w("unrelated");
    ConsentService::SetWorldDeviceHashedId(c.device);
    Service().ResetConsent();
    modique::ConsentRequestParameters request;
    request.debugGeography = c.geography;
    request.tagForUnderAgeOfConsent = c.underAge;
    request.testDeviceHashedIds = {kTestDevice};
    // Tells a callback that reported no error, which leaves an empty string, from one that never
    // ran.
    std::string error = "not called";
    Service().RequestConsentInfoUpdate(request, [&](const std::string& e) { error = e; });
    w.Wait(0.5);
    EXPECT_EQ(error, "") << c.device;
    EXPECT_EQ(Service().status(), c.status) << c.device << " " << static_cast<int>(c.geography);
  }
}

TEST(Consent, ATestDeviceIsAskedAndTheAnswerDecidesAdRequests) {
  for (bool accept : {true, false}) {
    ConsentWorld w(kTestDevice);
    EXPECT_TRUE(Service().FormShown());
    EXPECT_FALSE(modique::CMP::CanRequestAds());
    EXPECT_FALSE(w.Logged("Consent has been gathered"));
    w.Wait(2);  // the gate does not wait: the splash loads under the form
    EXPECT_EQ(w.engine->activeSceneName(), "Splash");
    EXPECT_TRUE(Service().FormShown());
    if (accept)
      Service().Accept();
    else
      Service().Decline();
    EXPECT_FALSE(Service().FormShown());
    // The form closes at once, but the log lines are checked only after a frame has run.
    w.Frames(1);
    EXPECT_TRUE(w.Logged("Consent has been gathered"));
    EXPECT_TRUE(w.Logged(accept ? "Can reques ads True" : "Can reques ads False"));
    EXPECT_EQ(modique::CMP::CanRequestAds(), accept);
    // The answer is also written to the store, and a refusal has its own value, Declined, rather
    // than falling back to NotRequired.
    EXPECT_EQ(w.store->ReadInt(ConsentService::kStatusKey),
              static_cast<int>(accept ? ConsentStatus::Obtained : ConsentStatus::Declined));
  }
}

TEST(Consent, EveryLaunchForgetsTheStoredAnswer) {
  ConsentWorld w(kTestDevice);
  Service().Accept();
  EXPECT_TRUE(modique::CMP::CanRequestAds());
  w.engine->LoadScene("Consent");  // a relaunch runs the gate again
  w.Frames(2);
  // Two frames are enough for the old acceptance to be gone, although the form returns only after
  // the new information request has been answered.
  EXPECT_FALSE(modique::CMP::CanRequestAds());
  w.Wait(0.5);
  EXPECT_TRUE(Service().FormShown());
}

TEST(Consent, TheScriptAnswerStandsAboveTheFormAndTheReset) {
  boot_test::RegisterOnce();  // the game adds its world commands when it registers its types
  const eng::WorldCommand* consent = eng::FindWorldCommand("consent");
  ASSERT_NE(consent, nullptr);
  {
    World w;
    // The command accepts a null engine, so a script can answer before anything is launched. An
    // empty return string means success.
    EXPECT_EQ((*consent)(nullptr, {"no"}), "");
    ASSERT_TRUE(w.Launch());
    w.Wait(1);
    // The early "no" has survived the launch, including any reset made there, and a later "yes"
    // replaces it.
    EXPECT_FALSE(modique::CMP::CanRequestAds());
    EXPECT_EQ((*consent)(w.engine.get(), {"yes"}), "");
    EXPECT_TRUE(modique::CMP::CanRequestAds());
  }
  {
    ConsentWorld w(kTestDevice);
    ASSERT_TRUE(Service().FormShown());
    // Here the form is already open: the scripted answer closes it and the gate finishes as if the
    // player had accepted.
    EXPECT_EQ((*consent)(w.engine.get(), {"yes"}), "");
    EXPECT_FALSE(Service().FormShown());
    w.Frames(1);
    EXPECT_TRUE(w.Logged("Can reques ads True"));
  }
  World w;
  // An unknown word and a missing argument both come back as a non-empty error text.
  EXPECT_NE((*consent)(w.engine.get(), {"maybe"}), "");
  EXPECT_NE((*consent)(w.engine.get(), {}), "");
}

TEST(Consent, WithoutAServiceNoAdsAreAllowed) {
  World w;
  // The world is constructed but not launched, so no service exists. This also relies on worlds of
  // earlier tests having cleared the instance when they were destroyed.
  EXPECT_EQ(ConsentService::instance.get(), nullptr);
  EXPECT_FALSE(modique::CMP::CanRequestAds());
}

TEST(Consent, AnOfflineUpdateFailsWithTheLoggedErrorAndShowsNoForm) {
  World w({{"consentDeviceHashedId", kTestDevice}}, "consent-offline");
  w.phone.network = false;
  ASSERT_TRUE(w.Launch());
  w.Wait(1);
  EXPECT_TRUE(w.Logged("Concent Update error: "));
  EXPECT_FALSE(Service().FormShown());
  // A failed update leaves ads disallowed, so being offline is not treated as consent.
  EXPECT_FALSE(modique::CMP::CanRequestAds());
}

}  // namespace
