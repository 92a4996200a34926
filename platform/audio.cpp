/*
 * Plays sound effects on mixer channels with one music track beside them or, in the silent
 * variant, only records what was started. Open has to succeed before a MixerAudio exists, so its
 * methods can rely on an opened device. Effects are loaded on first use and cached until the
 * destructor, while music is loaded anew for each PlayMusic and freed by StopMusic.
 */
#include "platform/audio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/store/log.h"
#include "platform/desktop_resources.h"

namespace plat {

int SilentAudio::Play(const eng::Sound& s, float, bool loop) {
  // Muted, a device starts nothing either.
  if (s.empty() || volume_ <= 0) return -1;
  started_.push_back(s.path);
  // Numbers are not reused, so stopping an old channel cannot end a later sound.
  const int channel = nextChannel_++;
  if (loop) looping_.insert(channel);
  return channel;
}

void SilentAudio::PlayMusic(const eng::Sound& s, float, bool loop) {
  music_.clear();
  if (s.empty()) return;
  started_.push_back(s.path);
  if (loop) music_ = s.path;
}

std::unique_ptr<MixerAudio> MixerAudio::Open(const DesktopResources& resources) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::LogLine("sound: no audio subsystem (", SDL_GetError(), ")");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    eng::LogLine("sound: no sound device (", Mix_GetError(), ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(24);
  return std::unique_ptr<MixerAudio>(new MixerAudio(resources));
}

// Playback is halted before its data is freed, and the data is freed while the mixer is still
// open.
MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [k, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  std::string file = res_.SoundFile(path);
  if (file.empty())
    eng::LogLine("sound missing: ", path);
  else if (!(c = Mix_LoadWAV(file.c_str())))
    eng::LogLine("sound unreadable: ", file, " (", Mix_GetError(), ")");
  chunks_[path] = c;
  return c;
}

// Maps 0..1 onto the mixer's 0..128, rounded to the nearest step: 0.3 gives 38.4 + 0.5, cut to 38.
static int MixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

int MixerAudio::Play(const eng::Sound& s, float volume, bool loop) {
  if (s.empty() || volume_ <= 0) return -1;
  Mix_Chunk* c = Chunk(s.path);
  if (!c) return -1;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch >= 0) {
    channelVolume_[ch] = volume;
    // The channel number is known only once playback has started. volume_ is left out because
    // Mix_MasterVolume already scales the effect channels.
    Mix_Volume(ch, MixVolume(volume * ChannelGain(Channel::Effects)));
    started_.push_back(s.path);
  }
  return ch;
}

void MixerAudio::StopChannel(int channel) {
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudio::ChannelPlaying(int channel) const { return channel >= 0 && Mix_Playing(channel); }

void MixerAudio::PlayMusic(const eng::Sound& s, float volume, bool loop) {
  StopMusic();
  std::string file = res_.SoundFile(s.path);
  if (file.empty()) {
    eng::LogLine("sound missing: ", s.path);
    return;
  }
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) {
    eng::LogLine("sound unreadable: ", file, " (", Mix_GetError(), ")");
    return;
  }
  musicVolume_ = volume;
  ApplyMusicVolume();
  // Music is counted in plays, so 1 means once, whereas Play passes 0 extra repeats for the same
  // result.
  if (Mix_PlayMusic(music_, loop ? -1 : 1) == 0) {
    musicPath_ = s.path;
    started_.push_back(s.path);
  }
}

std::string MixerAudio::MusicPlaying() const {
  return music_ && Mix_PlayingMusic() ? musicPath_ : std::string();
}

void MixerAudio::StopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  musicPath_.clear();
}

void MixerAudio::SetGlobalVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  Mix_MasterVolume(MixVolume(volume_));
  ApplyMusicVolume();
}

void MixerAudio::ApplyMusicVolume() {
  // Mix_MasterVolume does not reach music, so volume_ is multiplied in here: 0.5 own, 0.5 global
  // and a gain of 1 make 0.25, or 32 of 128.
  Mix_VolumeMusic(MixVolume(musicVolume_ * volume_ * ChannelGain(Channel::Music)));
}

void MixerAudio::SetChannelVolume(Channel c, int level) {
  eng::Audio::SetChannelVolume(c, level);
  if (c == Channel::Music) {
    ApplyMusicVolume();
    return;
  }
  // Sounds already playing (a looping one) follow the slider at once.
  for (const auto& [ch, own] : channelVolume_)
    if (Mix_Playing(ch)) Mix_Volume(ch, MixVolume(own * ChannelGain(Channel::Effects)));
}

}  // namespace plat
