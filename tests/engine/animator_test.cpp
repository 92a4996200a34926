/*
 * Drives an animator through short scripted clips and checks what reaches the scene: clip events,
 * track values and the playing state. The fixture loads a Figure/Arm/Hand tree, puts the animator
 * on Figure and a listener on both Figure and Hand, so a test can tell which object an event was
 * sent to. A test fills in a clip, starts it, steps time with Frames (0.1 s a frame unless given)
 * and then reads the listeners, the transforms or the captured log. Clips are completed before the
 * frames that play them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Counts clip events by argument; may switch its animator from inside an event.
struct ClipListener : eng::Component {
  // Holds Hit arguments in call order, plus -1 for SwitchOff and -2 for PlayOther, so one
  // comparison checks both which calls came and their order.
  std::vector<int> hits;
  // Set for the listener on Figure only; the one on Hand keeps null, hence the checks before use.
  eng::Animator* animator = nullptr;
  void Hit(int n) { hits.push_back(n); }
  void SwitchOff() {
    hits.push_back(-1);
    if (animator) animator->playing = false;
  }
  void PlayOther() {
    hits.push_back(-2);
    if (animator) animator->Play("Other");
  }
  int Count(int n) const {
    int c = 0;
    for (int h : hits) c += h == n;
    return c;
  }
};

// An empty path addresses the animator's own object, and "Arm/Hand" goes down from there. The type
// and method are looked up by name, so they must match the strings registered in SetUp.
eng::ClipEvent Event(float time, int arg, const std::string& path = "") {
  eng::ClipEvent e;
  e.time = time;
  e.path = path;
  e.type = "ClipListener";
  e.method = "Hit";
  e.arg = arg;
  return e;
}

// A key is a time and a value, with a picture path as an optional third part: {0.3f, 0, "arm/b"}
// shows arm/b from 0.3 s.
eng::ClipTrack Track(const std::string& path, eng::ClipTrack::Prop prop,
                     std::vector<eng::ClipTrack::Key> keys) {
  eng::ClipTrack t;
  t.path = path;
  t.prop = prop;
  t.keys = std::move(keys);
  return t;
}

class AnimatorTest : public engine_test::EngineFixture {
 protected:
  void SetUp() override {
    eng::Register<ClipListener>("ClipListener")
        .Method("Hit", &ClipListener::Hit)
        .Method("SwitchOff", &ClipListener::SwitchOff)
        .Method("PlayOther", &ClipListener::PlayOther);
    // A fatal failure inside a helper leaves only that helper; the wrapper ends SetUp too, before
    // the null lookups below could be used.
    ASSERT_NO_FATAL_FAILURE(LoadWith("AnimScene", [](eng::Scene& s) {
      s.CreateRoot("Figure")->AddChild("Arm")->AddChild("Hand");
    }));
    figure_ = engine_->FindPath("Figure");
    hand_ = engine_->FindPath("Figure/Arm/Hand");
    ASSERT_NE(hand_, nullptr);
    listener_ = figure_->AddComponent<ClipListener>();
    handListener_ = hand_->AddComponent<ClipListener>();
    animator_ = figure_->AddComponent<eng::Animator>();
    listener_->animator = animator_;
    // The line is copied into a string, as a view need not outlive the call. The observer captures
    // this fixture, so TearDown has to remove it before the fixture goes.
    logId_ = eng::Log::AddObserver([this](std::string_view l) { log_.emplace_back(l); });
  }
  void TearDown() override { eng::Log::RemoveObserver(logId_); }

  // The reference points into the animator's vector. Adding another clip may move the storage, so
  // finish with one clip before adding the next.
  eng::Clip& AddClip(const std::string& name, float length, bool loop) {
    eng::Clip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    animator_->clips.push_back(c);
    return animator_->clips.back();
  }

  eng::SceneObject* figure_ = nullptr;
  eng::SceneObject* hand_ = nullptr;
  ClipListener* listener_ = nullptr;
  ClipListener* handListener_ = nullptr;
  eng::Animator* animator_ = nullptr;
  std::vector<std::string> log_;
  int logId_ = 0;
};

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingStartAndEnd) {
  auto& clip = AddClip("Wave", 1, false);
  // Listed out of time order on purpose: by time Figure should get 1, 2, 3, while the event at 0.5
  // goes to Hand alone.
  clip.events = {Event(1, 3), Event(0, 1), Event(0.55f, 2), Event(0.5f, 4, "Arm/Hand")};
  animator_->Play("Wave");
  Frames(30);
  EXPECT_EQ(listener_->hits, (std::vector<int>{1, 2, 3}));  // in time order
  EXPECT_EQ(handListener_->hits, (std::vector<int>{4}));
  EXPECT_FALSE(animator_->IsPlaying("Wave"));
  EXPECT_FLOAT_EQ(animator_->clipTime(), 1);
}

TEST_F(AnimatorTest, LoopingClipFiresAgainEachLoop) {
  auto& clip = AddClip("Spin", 1, true);
  clip.events = {Event(0, 0), Event(0.5f, 5), Event(1, 10)};
  animator_->Play("Spin");
  Frames(25);  // 2.5 s: loops start at 0, 1 and 2
  EXPECT_EQ(listener_->Count(0), 3);
  EXPECT_EQ(listener_->Count(5), 3);
  // The end event fires at 1 s and 2 s only; the third pass is just half done at 2.5 s.
  EXPECT_EQ(listener_->Count(10), 2);
  EXPECT_TRUE(animator_->IsPlaying("Spin"));
}

TEST_F(AnimatorTest, OneLongFrameStillFiresEachEventOnce) {
  auto& clip = AddClip("Once", 1, false);
  clip.events = {Event(0, 0), Event(0.3f, 1), Event(1, 2)};
  animator_->Play("Once");
  // One frame of 5 s steps over the whole 1 s clip, so the start, middle and end events all fall
  // due together.
  Frames(1, 5.0);
  EXPECT_EQ(listener_->hits, (std::vector<int>{0, 1, 2}));
  Frames(5);
  EXPECT_EQ(listener_->hits.size(), 3u);
}

TEST_F(AnimatorTest, TracksInterpolateAndStep) {
  auto& clip = AddClip("Pose", 1, false);
  // Numbers are blended between keys, so ScaleY at 0.5 s is 1 + (3 - 1) * 0.5 = 2. Active and the
  // picture hold the last key passed: at 0.5 s that is the 0 set at 0.45 s.
  clip.tracks = {
      Track("", eng::ClipTrack::PosX, {{0, 0}, {1, 100}}),
      Track("Arm", eng::ClipTrack::Rotation, {{0, 0}, {0.5f, 90}, {1, 0}}),
      Track("Arm/Hand", eng::ClipTrack::ScaleY, {{0, 1}, {1, 3}}),
      Track("Arm/Hand", eng::ClipTrack::Active, {{0, 1}, {0.45f, 0}, {0.8f, 1}}),
      Track("Arm", eng::ClipTrack::PictureProp, {{0, 0, "arm/a"}, {0.3f, 0, "arm/b"}}),
      Track("Arm", eng::ClipTrack::Alpha, {{0, 1}, {1, 0}}),
  };
  auto* armImage = engine_->FindPath("Figure/Arm")->AddComponent<eng::Image>();
  animator_->Play("Pose");
  Frames(5);  // t = 0.5
  auto* arm = engine_->FindPath("Figure/Arm");
  EXPECT_NEAR(figure_->localPosition.x, 50, 1e-3);
  EXPECT_NEAR(arm->localRotation, 90, 1e-3);
  EXPECT_NEAR(hand_->localScale.y, 2, 1e-3);
  EXPECT_FALSE(hand_->activeSelf());
  EXPECT_EQ(armImage->picture.path, "arm/b");
  EXPECT_NEAR(armImage->color.a, 0.5f, 1e-3);
  Frames(2);  // t = 0.7: still hidden, no half-way state for steps
  EXPECT_FALSE(hand_->activeSelf());
  Frames(5);
  EXPECT_TRUE(hand_->activeSelf());
  EXPECT_FLOAT_EQ(figure_->localPosition.x, 100);
}

TEST_F(AnimatorTest, SwitchOffFreezesAndSwitchOnContinues) {
  auto& clip = AddClip("Slide", 1, false);
  clip.tracks = {Track("", eng::ClipTrack::PosX, {{0, 0}, {1, 100}})};
  animator_->Play("Slide");
  Frames(3);
  animator_->playing = false;
  Frames(5);
  EXPECT_NEAR(figure_->localPosition.x, 30, 1e-3);
  animator_->playing = true;
  // Frozen time does not count: 3 + 2 played frames give x = 50, where all ten would give 100.
  Frames(2);
  EXPECT_NEAR(figure_->localPosition.x, 50, 1e-3);
}

TEST_F(AnimatorTest, EventThatSwitchesTheAnimatorOffStopsOnItsPose) {
  auto& clip = AddClip("Intro", 1, false);
  clip.tracks = {Track("", eng::ClipTrack::PosX, {{0, 0}, {1, 100}})};
  eng::ClipEvent off = Event(0.4f, 0);
  off.method = "SwitchOff";
  // SwitchOff takes no parameter, so the number put in by Event is replaced with an empty
  // argument.
  off.arg = std::monostate{};
  clip.events = {off, Event(0.8f, 8)};
  animator_->Play("Intro");
  Frames(10);
  EXPECT_NEAR(figure_->localPosition.x, 40, 1e-3);
  EXPECT_EQ(listener_->hits, (std::vector<int>{-1}));
}

TEST_F(AnimatorTest, EventMayPlayAnotherClip) {
  auto& first = AddClip("First", 0.5f, false);
  eng::ClipEvent next = Event(0.5f, 0);
  next.method = "PlayOther";
  next.arg = std::monostate{};
  first.events = {next};
  auto& other = AddClip("Other", 1, false);
  // Play is called from within an event of First, and the event at time 0 of Other must still
  // fire, giving -2 and then 7.
  other.events = {Event(0, 7)};
  animator_->Play("First");
  Frames(7);
  EXPECT_EQ(animator_->current(), "Other");
  EXPECT_EQ(listener_->hits, (std::vector<int>{-2, 7}));
}

TEST_F(AnimatorTest, RestartPlaysFromTheFirstFrame) {
  auto& clip = AddClip("Blink", 1, false);
  clip.events = {Event(0, 1)};
  clip.tracks = {Track("", eng::ClipTrack::PosY, {{0, 10}, {1, 20}})};
  animator_->Play("Blink");
  Frames(15);
  animator_->Restart();
  // Restart acts at once, even on a clip that ended five frames ago. The next frame fires the
  // start event a second time and moves y to 10 + 10 * 0.1 = 11.
  EXPECT_FLOAT_EQ(animator_->clipTime(), 0);
  EXPECT_TRUE(animator_->IsPlaying("Blink"));
  Frames(1);
  EXPECT_EQ(listener_->Count(1), 2);
  EXPECT_NEAR(figure_->localPosition.y, 11, 1e-3);
}

TEST_F(AnimatorTest, UnknownClipIsLoggedAndIgnored) {
  AddClip("Known", 1, false);
  animator_->Play("Known");
  animator_->Play("Missing");
  EXPECT_EQ(animator_->current(), "Known");
  bool logged = false;
  for (auto& l : log_) logged |= l.find("Missing") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(AnimatorTest, DefaultClipPlaysOnStartAndStopHolds) {
  auto& clip = AddClip("Idle", 1, true);
  clip.tracks = {Track("", eng::ClipTrack::PosX, {{0, 0}, {1, 100}})};
  // Set before the first frame, so the clip starts without a Play call.
  animator_->defaultClip = "Idle";
  Frames(3);
  EXPECT_TRUE(animator_->IsPlaying("Idle"));
  animator_->Stop();
  // Stop must leave the pose where it was, so the later position is compared with this one and not
  // with the clip's start.
  float x = figure_->localPosition.x;
  Frames(3);
  EXPECT_FALSE(animator_->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(figure_->localPosition.x, x);
}

}  // namespace
