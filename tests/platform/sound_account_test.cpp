// The headless sound output keeps account as a device would, and the script driver's sound
// expectations read it.

#include <gtest/gtest.h>

#include <filesystem>

#include "modique_runner.h"
#include "platform/audio.h"

namespace {

// Checks the sound account from two sides: directly on the silent output, then through a script
// run by the program. Starts are logged in order, effects and music together, and taking the log
// empties it. What still plays is kept apart from that log, and only looping sounds stay in it.
TEST(SilentAudio, KeepsAccountOfStartsAndWhatStillPlays) {
  plat::SilentAudio a;
  const int shot = a.Play({"click1"}, 1, false);
  const int loop = a.Play({"rain"}, 1, true);
  EXPECT_GE(shot, 0);
  EXPECT_NE(shot, loop);
  EXPECT_FALSE(a.ChannelPlaying(shot));  // no length to go by: over at once
  EXPECT_TRUE(a.ChannelPlaying(loop));
  a.StopChannel(loop);
  EXPECT_FALSE(a.ChannelPlaying(loop));

  a.PlayMusic({"music_menu"}, 1, true);
  EXPECT_EQ(a.MusicPlaying(), "music_menu");
  // The jingle replaces the menu music but does not loop, so it is over at once and nothing is
  // left playing.
  a.PlayMusic({"jingle"}, 1, false);
  EXPECT_EQ(a.MusicPlaying(), "");
  EXPECT_EQ(a.TakeStarted(), (std::vector<std::string>{"click1", "rain", "music_menu", "jingle"}));
  EXPECT_TRUE(a.TakeStarted().empty());

  // Muted, nothing starts (as on a device); music still runs silently.
  a.SetGlobalVolume(0);
  EXPECT_EQ(a.Play({"click1"}, 1, false), -1);
  a.PlayMusic({"music_game"}, 1, true);
  a.StopMusic();
  EXPECT_EQ(a.MusicPlaying(), "");
  // The refused click leaves no entry, while the music started at volume 0 does.
  EXPECT_EQ(a.TakeStarted(), (std::vector<std::string>{"music_game"}));
}

TEST(SoundExpectations, NameWhatWasHeardAndWhatPlays) {
  if (!std::filesystem::exists(testing_modique::ModiquePath()))
    GTEST_SKIP() << "modique is not built at " << testing_modique::ModiquePath();
  auto r = testing_modique::RunModique(
      "load \"International Celebrity Paint\"\nwait 1\nexpect-sound click9\n"
      "expect-playing GameMusic no\nexpect-sound music_game\nexpect-sound music_game\n"
      "expect-playing GameMusic maybe\n");
  EXPECT_EQ(r.status, 2);
  for (const char* line : {
           "FAIL line 3: expect-sound click9: expected the sound click9 to have started, found "
           "music_game",
           "FAIL line 4: expect-playing GameMusic no: expected GameMusic silent, found "
           "music_game playing",
           "FAIL line 6: expect-sound music_game: expected the sound music_game to have "
           "started, found no sound started",
           "ERROR line 7: expect-playing GameMusic maybe: wrong words; usage: expect-playing "
           "TARGET yes|no",
       })
    EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
}

}  // namespace
