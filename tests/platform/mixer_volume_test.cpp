// The player's volume levels reach SDL_mixer's own channels at once, under each sound's own
// volume and over the global mute, on a real mixer (the dummy sound driver).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "platform/audio.h"
#include "platform/desktop_resources.h"

namespace {

using Channel = eng::Audio::Channel;

TEST(MixerVolume, LevelsApplyAtOnceToWhatPlaysAndUnderTheMute) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::DesktopResources resources(MODIQUE_CONTENT_DIR);
  auto audio = plat::MixerAudio::Open(resources);
  if (!audio) GTEST_SKIP() << "no mixer on the dummy driver";

  const int loop = audio->Play({"click1"}, 0.5f, true);
  ASSERT_GE(loop, 0);
  EXPECT_EQ(Mix_Volume(loop, -1), 64);  // its own volume at level 100
  audio->SetChannelVolume(Channel::Effects, 50);
  EXPECT_EQ(audio->ChannelVolume(Channel::Effects), 50);
  EXPECT_EQ(Mix_Volume(loop, -1), 32);  // the looping sound follows at once
  const int shot = audio->Play({"click2"}, 1, false);
  ASSERT_GE(shot, 0);
  EXPECT_EQ(Mix_Volume(shot, -1), 64);

  audio->PlayMusic({"music_game"}, 1, true);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio->SetChannelVolume(Channel::Music, 40);
  EXPECT_EQ(Mix_VolumeMusic(-1), 51);
  EXPECT_EQ(Mix_Volume(loop, -1), 32);  // one channel's level leaves the other alone

  // The sound toggle mutes both and gives the levels back as they were.
  audio->SetGlobalVolume(0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  audio->SetGlobalVolume(1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 51);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);

  // Out of range levels are held to 0..100.
  audio->SetChannelVolume(Channel::Music, 250);
  EXPECT_EQ(audio->ChannelVolume(Channel::Music), 100);
  audio->SetChannelVolume(Channel::Effects, -5);
  EXPECT_EQ(Mix_Volume(loop, -1), 0);
}

}  // namespace
