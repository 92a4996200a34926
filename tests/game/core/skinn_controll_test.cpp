/*
 * Checks that the first skin tone holder outlives a change of scene as the single instance, and
 * that it joins its separate picture lists into one list of tones. The scene factory puts a new
 * holder into each scene, so loading A and then B makes a second holder meet an existing instance
 * and remove itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SkinnControll.h"
#include "engine/engine.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using modique::SkinnControll;

// Every screen holds a skin-tone holder with two tones, as screens that carry one do.
std::unique_ptr<eng::Scene> HolderScene(eng::Engine& e, const std::string& name, std::string*) {
  auto scene = std::make_unique<eng::Scene>(e, name);
  auto* root = scene->CreateRoot("SkinnControll");
  auto* holder = root->AddComponent<SkinnControll>();
  holder->Body = {{"body/1"}, {"body/2"}};
  holder->lefthand = {{"handleft/ch1"}, {"handleft/ch2"}};
  holder->leftfront = {{"frontLeft/1"}, {"frontLeft/2"}};
  holder->righthand = {{"hands/ch1"}, {"hands/ch2"}};
  holder->rightfront = {{"frontRight/1"}};  // one short list leaves that picture empty
  scene->CreateRoot("Canvas");
  return scene;
}

TEST(SkinnControll, TheFirstHolderStaysAndLaterCopiesRemoveThemselves) {
  boot_test::World w({}, "skin");
  w.engine->SetSceneFactory(HolderScene);
  ASSERT_TRUE(w.engine->LoadSceneNow("A"));
  w.Frames(1);
  SkinnControll* first = SkinnControll::Instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->object()->persistent());
  ASSERT_EQ(first->Skinlist.size(), 2u);
  EXPECT_EQ(first->Skinlist[1].Body.path, "body/2");
  EXPECT_EQ(first->Skinlist[1].lefthand.path, "handleft/ch2");
  EXPECT_EQ(first->Skinlist[1].righthand.path, "hands/ch2");
  // The second tone still exists although rightfront has one entry, so the short list must not be
  // read past its end.
  EXPECT_TRUE(first->Skinlist[1].rightfront.empty());
  // An index beyond the two tones gives null, so callers have to check the result.
  EXPECT_EQ(first->Tone(5), nullptr);

  // Two frames give the change of scene time to happen and B's own holder time to go.
  w.engine->LoadScene("B");
  w.Frames(2);
  EXPECT_EQ(w.engine->activeSceneName(), "B");
  EXPECT_EQ(SkinnControll::Instance.get(), first);
  // B was built with a holder too, so a count of 1 together with the unchanged pointer means the
  // newcomer left and not the first one.
  EXPECT_EQ(w.engine->FindComponents("SkinnControll").size(), 1u);
}

}  // namespace
