// Mood bursts and self-removing stickers.
#include <gtest/gtest.h>

#include "dressup/Emoji.h"
#include "dressup/EmojieHandler.h"
#include "dressup/PlayGif.h"
#include "dressup_world.h"

using dressup_test::World;
using modique::EmojieHandler;
using modique::EmojiType;
using modique::PlayGif;

namespace {

// Spawns stickers through the mood handler on a loaded dress-up screen and follows them until they
// remove themselves. The fixture opens the screen, finds the handler and keeps its canvas, under
// which every sticker appears as a child. A sticker takes its frames from the mood asked for,
// starts transparent, grows, plays and shrinks away. Stickers that touch while growing remove each
// other, so tests that count them raise boundsFromCenter first.
struct Mood : World {
  EmojieHandler* h = nullptr;
  eng::SceneObject* spawn = nullptr;
  Mood() {
    Open("International Celebrity Paint");
    h = Find<EmojieHandler>("EmojieHandler");
    // Stays null when there is no handler, so each test checks h before it uses the canvas.
    spawn = h ? h->canvas : nullptr;
  }
  int Live() const {
    int n = 0;
    // Objects already marked for removal can still be in the child list, so they are left out of
    // the count.
    for (auto& c : spawn->children())
      if (!c->destroyPending()) ++n;
    return n;
  }
};

TEST(EmojieHandler, RegistersAndHoldsEveryMood) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  EXPECT_EQ(EmojieHandler::instance.get(), m.h);
  EXPECT_EQ(m.h->happyEmojies.size(), 3u);
  EXPECT_EQ(m.h->sadEmojies.size(), 3u);
  EXPECT_EQ(m.h->angryEmojies.size(), 3u);
  EXPECT_EQ(m.h->happyEmojies[0]->GetComponent<modique::Emoji>()->sprites.size(), 6u);
}

TEST(EmojieHandler, OneStickerIsSpawnedAtOnce) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  m.h->ShowEmojies(EmojiType::Happy, 1);
  EXPECT_EQ(m.Live(), 1);
}

TEST(EmojieHandler, BurstsSpaceTheirStickers) {
  struct Case {
    EmojiType type;
    double gap;
  };
  for (Case c :
       {Case{EmojiType::Happy, 0.15}, Case{EmojiType::Sad, 0.15}, Case{EmojiType::Angry, 0.25}}) {
    Mood m;
    ASSERT_NE(m.h, nullptr);
    // Stickers that touch while growing remove each other: spread this burst apart.
    m.h->boundsFromCenter = 4000;
    m.h->ShowEmojies(c.type, 3);
    EXPECT_EQ(m.spawn->ChildCount(), 1);
    // The extra 0.02 seconds puts each check just after a spawn. For a gap of 0.15 the stickers
    // come at 0, 0.15 and 0.30, and the checks fall at 0.17 and 0.32.
    m.Wait(c.gap + 0.02);
    EXPECT_EQ(m.spawn->ChildCount(), 2);
    m.Wait(c.gap);
    EXPECT_EQ(m.spawn->ChildCount(), 3);
  }
}

TEST(EmojieHandler, HappyStickersRiseToOneSide) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  const eng::Vec3 c = m.h->centerPoint;
  const float b = m.h->boundsFromCenter;
  // Positions vary from sticker to sticker, so 40 are spawned to test the range. Both offsets
  // start at 50; x may reach the full bound and y only half of it, with 0.01 allowed for float
  // rounding.
  for (int i = 0; i < 40; ++i) m.h->ShowEmojies(EmojiType::Happy, 1);
  for (auto& s : m.spawn->children()) {
    eng::Vec3 p = s->Position();
    EXPECT_GE(p.x - c.x, 50 - 0.01f);
    EXPECT_LE(p.x - c.x, b + 0.01f);
    EXPECT_GE(p.y - c.y, 50 - 0.01f);
    EXPECT_LE(p.y - c.y, b * 0.5f + 0.01f);
  }
}

TEST(EmojieHandler, EachStickerKeepsTheFramesItWasSpawnedWith) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  m.h->boundsFromCenter = 4000;
  // Odd turns are sad and even ones angry, three of each. Alternating them matters: if stickers
  // shared one frame list, the last mood would show up in all of them.
  for (int i = 0; i < 6; ++i) m.h->ShowEmojies(i % 2 ? EmojiType::Sad : EmojiType::Angry, 1);
  int sad = 0, angry = 0;
  for (auto& s : m.spawn->children()) {
    const auto& frames = s->GetComponent<PlayGif>()->sprites;
    ASSERT_FALSE(frames.empty());
    // The comparison adds 1 when the path starts with the folder and 0 otherwise.
    sad += frames[0].path.rfind("stickers/sad/", 0) == 0;
    angry += frames[0].path.rfind("stickers/angry/", 0) == 0;
  }
  EXPECT_EQ(sad, 3);
  EXPECT_EQ(angry, 3);
}

TEST(EmojieHandler, KeysStartBursts) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  m.h->boundsFromCenter = 4000;
  m.engine->KeyDown("A");
  // A frame after each press lets the handler see that key before the next one, which also fixes
  // the order of the children: A is happy, Space sad and S angry.
  m.Frames(1);
  m.engine->KeyDown("Space");
  m.Frames(1);
  m.engine->KeyDown("S");
  m.Frames(1);
  ASSERT_EQ(m.spawn->ChildCount(), 3);
  EXPECT_EQ(m.spawn->Child(0)->GetComponent<PlayGif>()->sprites[0].path.substr(0, 15),
            "stickers/happy/");
  EXPECT_EQ(m.spawn->Child(1)->GetComponent<PlayGif>()->sprites[0].path.substr(0, 13),
            "stickers/sad/");
  EXPECT_EQ(m.spawn->Child(2)->GetComponent<PlayGif>()->sprites[0].path.substr(0, 15),
            "stickers/angry/");
}

TEST(EmojieHandler, AnEmptyMoodIsReportedAndShowsNothing) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  m.h->sadEmojies.clear();
  m.h->SadMood();
  // Two frames give a burst time to run, so a late sticker would be noticed.
  m.Frames(2);
  EXPECT_EQ(m.spawn->ChildCount(), 0);
}

TEST(PlayGif, GrowsPlaysShrinksAndGoes) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  m.h->ShowEmojies(EmojiType::Happy, 1);
  eng::SceneObject* s = m.spawn->Child(0);
  auto* gif = s->GetComponent<PlayGif>();
  auto* img = s->GetComponent<eng::Image>();
  m.Frames(1);
  // After its first frame the sticker is still invisible and can be removed by contact; once it
  // has grown, both are reversed.
  EXPECT_TRUE(gif->canDelete);
  EXPECT_EQ(img->color.a, 0);
  m.Wait(0.3);  // scalingSpeed above 1: one step a frame
  EXPECT_FALSE(gif->canDelete);
  EXPECT_EQ(img->color.a, 1);
  EXPECT_GE(s->localScale.x, gif->maxTargetScale);
  // Shared by both loops as a limit, 120 frames for playing and 240 in total, so a sticker that
  // never ends fails the test and does not hang it.
  int frames = 0;
  while (gif->isPlaying && frames++ < 120) m.Frames(1);
  EXPECT_FALSE(gif->isPlaying);
  EXPECT_EQ(img->picture.path, gif->sprites.back().path);
  // Six frames at ten a second: well over 20 display frames after the growth.
  EXPECT_GE(frames, 20);
  while (m.spawn->ChildCount() > 0 && frames++ < 240) m.Frames(1);
  EXPECT_EQ(m.spawn->ChildCount(), 0);
}

// A sticker spawned by a burst's routine is drawn once before its Start runs: it must not show
// the template's (happy) picture then.
TEST(PlayGif, ASpawnedStickerIsTransparentOnItsOwnFirstFrame) {
  // Happy is left out because the template itself carries a happy picture, so a sticker that kept
  // it would look right.
  for (EmojiType type : {EmojiType::Angry, EmojiType::Sad}) {
    Mood m;
    ASSERT_NE(m.h, nullptr);
    m.h->ShowEmojies(type, 1);
    eng::SceneObject* s = m.spawn->Child(0);
    ASSERT_NE(s, nullptr);
    const auto* img = s->GetComponent<eng::Image>();
    const auto& frames = s->GetComponent<PlayGif>()->sprites;
    ASSERT_FALSE(frames.empty());
    // No frame has run since the spawn, so the picture and the transparency must be set during the
    // spawn and not left to Start.
    EXPECT_EQ(img->picture.path, frames[0].path);
    EXPECT_EQ(img->color.a, 0);
  }
}

TEST(PlayGif, ScalingSpeedOneWaitsASecondPerStep) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  // Set on the template before the spawn, since the new sticker takes its settings from there.
  m.h->emojiPlayer->GetComponent<PlayGif>()->scalingSpeed = 1;
  m.h->ShowEmojies(EmojiType::Happy, 1);
  eng::SceneObject* s = m.spawn->Child(0);
  const float start = s->localScale.x;
  // At 0.9 seconds nothing may have grown; at 1.1 seconds exactly one step of 0.1 must have been
  // made.
  m.Wait(0.9);
  EXPECT_FLOAT_EQ(s->localScale.x, start);
  m.Wait(0.2);
  EXPECT_NEAR(s->localScale.x, start + 0.1f, 1e-4);
}

TEST(PlayGif, ContactWhileGrowingRemovesTheSticker) {
  Mood m;
  ASSERT_NE(m.h, nullptr);
  m.h->boundsFromCenter = 50;  // every sticker lands on the previous one
  m.h->ShowEmojies(EmojiType::Sad, 1);
  m.h->ShowEmojies(EmojiType::Sad, 1);
  m.Wait(0.1);
  EXPECT_TRUE(m.Logged("override"));
  // Contact removes both stickers, not just the later one, so the canvas ends up empty.
  EXPECT_EQ(m.spawn->ChildCount(), 0);
}

}  // namespace
