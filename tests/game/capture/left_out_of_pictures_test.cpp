// Marked panels draw nothing while a picture is taken, stay active throughout, and get back
// exactly the drawing they had.
#include <gtest/gtest.h>

#include <memory>

#include "capture/LeftOutOfPictures.h"
#include "engine/scene/components.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using modique::capture::ControlsOffForPicture;
using modique::capture::LeftOutOfPictures;

TEST(ControlsOffForPicture, MarkedPanelsStopDrawingAndGetBackWhatTheyHad) {
  boot_test::World w({}, "left-out");
  ASSERT_TRUE(w.Launch()) << w.launchError;
  // A wait that fails must stop the test here, since the next line dereferences the active scene.
  ASSERT_GT(w.UntilScene("EventSelection", 15), 0);
  eng::Scene& scene = *w.engine->activeScene();

  eng::SceneObject* panel = scene.CreateRoot("Panel");
  panel->AddComponent<LeftOutOfPictures>();
  auto* back = panel->AddComponent<eng::Image>();
  auto* label = panel->AddChild("Label")->AddComponent<eng::Text>();
  auto* glow = panel->AddChild("Glow")->AddComponent<eng::Image>();
  glow->enabled = false;  // off by its own choice: stays off
  eng::SceneObject* later = panel->AddChild("Later");
  later->SetActive(false);  // comes up while the picture is taken
  auto* laterImage = later->AddComponent<eng::Image>();
  auto* plain = scene.CreateRoot("Plain")->AddComponent<eng::Image>();
  w.Frames(1);

  {
    // The mark sits on the panel alone, yet its own image, a child's text and a child's image are
    // all expected off, so the hold reaches the whole subtree and leaves the unmarked root as it
    // was.
    ControlsOffForPicture hold(*w.engine);
    later->SetActive(true);
    w.Frames(2);
    EXPECT_FALSE(back->enabled);
    EXPECT_FALSE(label->enabled);
    EXPECT_FALSE(laterImage->enabled);
    EXPECT_FALSE(glow->enabled);
    EXPECT_TRUE(plain->enabled);
    // Only the drawing is withheld, so a hold that worked through SetActive(false) would fail on
    // these two lines.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(panel->IsShown());
  }
  EXPECT_TRUE(back->enabled);
  EXPECT_TRUE(label->enabled);
  EXPECT_TRUE(laterImage->enabled);
  // A release that simply switched every drawing component on would fail here, because glow was
  // already off when the hold began.
  EXPECT_FALSE(glow->enabled);
  EXPECT_TRUE(plain->enabled);
}

TEST(ControlsOffForPicture, APanelGoneDuringTheHoldIsLeftAlone) {
  boot_test::World w({}, "left-out-gone");
  ASSERT_TRUE(w.Launch()) << w.launchError;
  ASSERT_GT(w.UntilScene("EventSelection", 15), 0);
  eng::Scene& scene = *w.engine->activeScene();
  eng::SceneObject* gone = scene.CreateRoot("Gone");
  gone->AddComponent<LeftOutOfPictures>();
  gone->AddComponent<eng::Image>();
  eng::SceneObject* kept = scene.CreateRoot("Kept");
  kept->AddComponent<LeftOutOfPictures>();
  auto* keptImage = kept->AddComponent<eng::Image>();

  auto hold = std::make_unique<ControlsOffForPicture>(*w.engine);
  // The panel goes while the hold is still on and two frames pass, so Release() has to skip what
  // is gone and still give the kept panel its image back.
  gone->Destroy();
  w.Frames(2);
  hold->Release();
  EXPECT_TRUE(keptImage->enabled);
  hold.reset();  // a second release does nothing
  EXPECT_TRUE(keptImage->enabled);
}

}  // namespace
