/*
 * Checks how the engine starts, resumes, stops and frees coroutines owned by a component. A test
 * starts a Routine on host_ or other_, steps frames through the fixture, and reads counters, flags
 * or text that the body writes through raw pointers. StartCoroutine runs a body up to its first
 * suspension, so a body that steps once per frame shows one more step than the frames run. The
 * expected numbers rest on the fixture's frame of a tenth of a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "tests/engine/engine_fixture.h"

namespace {

using eng::Routine;

struct Host : eng::Component {};

class RoutineTest : public engine_test::EngineFixture {
 protected:
  void SetUp() override {
    // A fatal assertion inside LoadWith only leaves that function; the wrapper makes SetUp stop
    // too.
    ASSERT_NO_FATAL_FAILURE(LoadWith("RoutineScene", [](eng::Scene& s) {
      s.CreateRoot("Holder")->AddChild("Inner");
      s.CreateRoot("Other");
    }));
    // One level down on purpose: the exception test looks for the full path in the log, not just a
    // name.
    holder_ = engine_->FindPath("Holder/Inner");
    ASSERT_NE(holder_, nullptr);
    host_ = holder_->AddComponent<Host>();
    other_ = engine_->FindPath("Other")->AddComponent<Host>();
    // A string_view owns no text, so each line is copied. The observer captures this and has to be
    // removed in TearDown, before the fixture goes.
    logId_ = eng::Log::AddObserver([this](std::string_view l) { log_.emplace_back(l); });
  }
  void TearDown() override { eng::Log::RemoveObserver(logId_); }

  eng::SceneObject* holder_ = nullptr;
  Host* host_ = nullptr;
  Host* other_ = nullptr;
  std::vector<std::string> log_;
  int logId_ = 0;
};

// The coroutine frame keeps a copy of the pointer only, so the flag must outlive the wait.
Routine WaitGame(double s, bool* done) {
  co_await eng::Wait(s);
  *done = true;
}

Routine WaitReal(double s, bool* done) {
  co_await eng::WaitRealtime(s);
  *done = true;
}

// Never finishes by itself, so it stays in RoutineCount until it is stopped or its owner goes.
Routine Counter(int* steps) {
  for (;;) {
    ++*steps;
    co_await eng::NextFrame();
  }
}

TEST_F(RoutineTest, FirstStepRunsAtStart) {
  int steps = 0;
  host_->StartCoroutine(Counter(&steps));
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(engine_->RoutineCount(), 1u);
  Frames(3);
  EXPECT_EQ(steps, 4);  // once per frame after that
}

TEST_F(RoutineTest, TimeScaleZeroStopsGameWaitsButNotRealOnes) {
  bool game = false, real = false;
  engine_->time().timeScale = 0;
  host_->StartCoroutine(WaitGame(0.5, &game));
  host_->StartCoroutine(WaitReal(0.5, &real));
  // Twenty frames are 2 s of real time, well past 0.5, while the game clock gains nothing.
  Frames(20);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  engine_->time().timeScale = 1;
  // Four frames add 0.4 s of game time, two more make 0.6. The fifth would land on the 0.5
  // boundary itself and is left unchecked.
  Frames(4);
  EXPECT_FALSE(game);
  Frames(2);
  EXPECT_TRUE(game);
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

TEST_F(RoutineTest, WholeSecondsOverTenthFramesEndOnTheTenthFrame) {
  bool done = false;
  host_->StartCoroutine(WaitGame(1.0, &done));
  // Adding 0.1 ten times in double gives slightly less than 1.0, so a bare comparison could end
  // the wait one frame late.
  Frames(9);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitsOfEachKind) {
  std::vector<std::string> seen;
  bool ready = false;
  // Takes pointers as parameters because those are copied into the coroutine frame, whereas a
  // lambda's captures stay in the closure object.
  auto body = [](std::vector<std::string>* seen, bool* ready) -> Routine {
    co_await eng::EndOfFrame();
    seen->push_back("end");
    co_await eng::NextFrame();
    seen->push_back("next");
    co_await eng::WaitUntil([ready] { return *ready; });
    seen->push_back("until");
  };
  host_->StartCoroutine(body(&seen, &ready));
  EXPECT_TRUE(seen.empty());
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"end"}));
  // The body resumed at the end of frame one, so NextFrame must not complete until frame two.
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"end", "next"}));
  Frames(5);
  EXPECT_EQ(seen.size(), 2u);
  ready = true;
  Frames(1);
  EXPECT_EQ(seen.back(), "until");
}

TEST_F(RoutineTest, StopAllStopsOnlyThatOwner) {
  int a = 0, b = 0, c = 0;
  host_->StartCoroutine(Counter(&a));
  host_->StartCoroutine(Counter(&b));
  other_->StartCoroutine(Counter(&c));
  Frames(1);
  host_->StopAllCoroutines();
  // The count drops at once, without a frame in between.
  EXPECT_EQ(engine_->RoutineCount(), 1u);
  Frames(3);
  // One step at the start and one in the single frame before the stop; c goes on to 1 + 1 + 3 = 5.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 5);
}

TEST_F(RoutineTest, StopOneById) {
  int a = 0, b = 0;
  eng::RoutineId id = host_->StartCoroutine(Counter(&a));
  host_->StartCoroutine(Counter(&b));
  host_->StopCoroutine(id);
  Frames(2);
  // Only the step made inside StartCoroutine, as the stop came before any resume.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

// Records its destruction, to see that a stopped routine's frame is freed.
struct Flag {
  bool* gone;
  ~Flag() { *gone = true; }
};

Routine Guarded(bool* gone, int* steps) {
  // Lives in the coroutine frame. The loop has no exit, so its destructor runs only when the frame
  // itself is destroyed.
  Flag f{gone};
  for (;;) {
    ++*steps;
    // Shorter than a frame, yet it resumes once per frame and not twice: two frames give 1 + 2 = 3
    // steps.
    co_await eng::Wait(0.05);
  }
}

TEST_F(RoutineTest, DestroyedOwnerIsNeverResumedAndItsFrameIsFreed) {
  bool gone = false;
  int steps = 0;
  host_->StartCoroutine(Guarded(&gone, &steps));
  Frames(2);
  EXPECT_EQ(steps, 3);
  holder_->Destroy();
  Frames(1);  // destroys happen at the end of the frame: this one may still run it
  int atDestroy = steps;
  EXPECT_LE(atDestroy, 4);
  Frames(3);
  EXPECT_EQ(steps, atDestroy);
  EXPECT_TRUE(gone);
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

Routine Thrower() {
  // Suspends first, so the throw happens in a frame's pass and not inside StartCoroutine.
  co_await eng::NextFrame();
  throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLogged) {
  int steps = 0;
  host_->StartCoroutine(Thrower());
  host_->StartCoroutine(Counter(&steps));
  Frames(3);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(engine_->RoutineCount(), 1u);
  bool found = false;
  // One line must hold both the owner's path and the exception text.
  for (auto& l : log_)
    if (l.find("Holder/Inner") != std::string::npos && l.find("broken step") != std::string::npos)
      found = true;
  EXPECT_TRUE(found);
}

Routine Child(std::vector<std::string>* seen, bool fail) {
  seen->push_back("child start");
  co_await eng::NextFrame();
  if (fail) throw std::runtime_error("child failed");
  seen->push_back("child end");
}

Routine Parent(std::vector<std::string>* seen, bool fail) {
  seen->push_back("parent start");
  try {
    // Awaiting runs the child at once up to its own first suspension. A child's exception comes
    // out of this expression, so an ordinary catch handles it.
    co_await Child(seen, fail);
  } catch (const std::exception& e) {
    seen->push_back(e.what());
  }
  seen->push_back("parent end");
  co_await eng::NextFrame();
  seen->push_back("parent last");
}

TEST_F(RoutineTest, NestedRoutineHandsBackInTheSamePass) {
  std::vector<std::string> seen;
  host_->StartCoroutine(Parent(&seen, false));
  EXPECT_EQ(seen, (std::vector<std::string>{"parent start", "child start"}));
  Frames(1);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
  Frames(1);
  EXPECT_EQ(seen.back(), "parent last");
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

TEST_F(RoutineTest, NestedExceptionReachesTheAwaitingRoutine) {
  std::vector<std::string> seen;
  host_->StartCoroutine(Parent(&seen, true));
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"parent start", "child start", "child failed",
                                            "parent end"}));
}

// Awaits two halves one after the other, so depth n gives 2^n leaves that wait in turn, never side
// by side.
Routine Deep(int depth, int* leaves) {
  if (depth == 0) {
    co_await eng::Wait(0.1);
    ++*leaves;
    co_return;
  }
  co_await Deep(depth - 1, leaves);
  co_await Deep(depth - 1, leaves);
}

TEST_F(RoutineTest, DeeplyNestedRoutinesRunInOrder) {
  int leaves = 0;
  host_->StartCoroutine(Deep(3, &leaves));
  // Eight leaves of 0.1 s take exactly eight frames, which leaves no room for a frame lost when
  // passing between levels.
  Frames(8);
  EXPECT_EQ(leaves, 8);
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

Routine Spawner(Host* h, int* spawnedSteps) {
  co_await eng::NextFrame();
  h->StartCoroutine(Counter(spawnedSteps));
}

TEST_F(RoutineTest, RoutineStartedDuringAPassWaitsForTheNextOne) {
  int steps = 0;
  host_->StartCoroutine(Spawner(host_, &steps));
  Frames(1);
  // The 1 is the step made at the start; a resume in the same pass would give 2.
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
}

Routine StopsItself(Host* h, int* steps) {
  for (;;) {
    ++*steps;
    // Reached in the first frame, as step one ran at the start. The body is still running here and
    // goes on to its co_await, so its frame can't be freed during the call.
    if (*steps == 2) h->StopAllCoroutines();
    co_await eng::NextFrame();
  }
}

TEST_F(RoutineTest, RoutineMayStopItsOwnerFromInside) {
  int steps = 0, sibling = 0;
  host_->StartCoroutine(StopsItself(host_, &steps));
  host_->StartCoroutine(Counter(&sibling));
  Frames(4);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(sibling, 1);  // stopped before its turn in the first frame
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

TEST_F(RoutineTest, FailingPredicateEndsItsRoutine) {
  bool after = false;
  auto body = [](bool* after) -> Routine {
    co_await eng::WaitUntil([]() -> bool { throw std::runtime_error("no predicate"); });
    *after = true;
  };
  host_->StartCoroutine(body(&after));
  Frames(2);
  EXPECT_FALSE(after);
  EXPECT_EQ(engine_->RoutineCount(), 0u);
  bool logged = false;
  for (auto& l : log_) logged |= l.find("no predicate") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Game-time waits run before this frame's tweens, end-of-frame waits after them.
TEST_F(RoutineTest, EndOfFrameSeesThisFramesTweens) {
  eng::SceneObject* o = engine_->FindPath("Other");
  eng::Tweens::LocalMove(o, {100, 0, 0}, 0.1f);
  float beforeTweens = -1, afterTweens = -1;
  auto body = [](eng::SceneObject* o, float* before, float* after) -> Routine {
    // Puts the first read into the same frame as the tween; EndOfFrame then completes within that
    // frame.
    co_await eng::NextFrame();
    *before = o->localPosition.x;
    co_await eng::EndOfFrame();
    *after = o->localPosition.x;
  };
  host_->StartCoroutine(body(o, &beforeTweens, &afterTweens));
  // The tween lasts 0.1 s, so this one frame takes x from 0 to 100.
  Frames(1);
  EXPECT_FLOAT_EQ(beforeTweens, 0);
  EXPECT_FLOAT_EQ(afterTweens, 100);
}

TEST_F(RoutineTest, EmptyRoutineHandleIsIgnored) {
  // A default Routine holds no coroutine; id 0 means that nothing was started.
  EXPECT_EQ(host_->StartCoroutine(Routine()), 0u);
  EXPECT_EQ(engine_->RoutineCount(), 0u);
}

}  // namespace
