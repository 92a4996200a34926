#pragma once
// Sound output: SDL2_mixer in a window, silence in headless runs.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plat {

class DesktopResources;

// Plays nothing but keeps account as a sound device would (headless, or no sound device): the
// sounds started, and what still plays. With no sound length to go by, a one-shot sound or a
// music played once is over at once; looping ones play until stopped.
class SilentAudio final : public eng::Audio {
 public:
  int Play(const eng::Sound& s, float volume, bool loop) override;
  void StopChannel(int channel) override { looping_.erase(channel); }
  bool ChannelPlaying(int channel) const override { return looping_.count(channel) > 0; }
  void PlayMusic(const eng::Sound& s, float volume, bool loop) override;
  void StopMusic() override { music_.clear(); }
  void SetGlobalVolume(float v) override { volume_ = v < 0 ? 0 : v > 1 ? 1 : v; }
  float GlobalVolume() const override { return volume_; }
  std::string MusicPlaying() const override { return music_; }
  std::vector<std::string> TakeStarted() override { return std::exchange(started_, {}); }

 private:
  float volume_ = 1;
  int nextChannel_ = 0;
  std::set<int> looping_;
  std::string music_;
  std::vector<std::string> started_;
};

class MixerAudio final : public eng::Audio {
 public:
  // Null when no sound device opens (the caller falls back to SilentAudio).
  static std::unique_ptr<MixerAudio> Open(const DesktopResources& resources);
  ~MixerAudio() override;

  int Play(const eng::Sound& s, float volume, bool loop) override;
  void StopChannel(int channel) override;
  bool ChannelPlaying(int channel) const override;
  void PlayMusic(const eng::Sound& s, float volume, bool loop) override;
  void StopMusic() override;
  void SetGlobalVolume(float v) override;
  float GlobalVolume() const override { return volume_; }
  void SetChannelVolume(Channel c, int level) override;
  std::string MusicPlaying() const override;
  std::vector<std::string> TakeStarted() override { return std::exchange(started_, {}); }

 private:
  explicit MixerAudio(const DesktopResources& r) : res_(r) {}
  Mix_Chunk* Chunk(const std::string& path);
  const DesktopResources& res_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null = missing, logged once
  Mix_Music* music_ = nullptr;
  std::string musicPath_;
  void ApplyMusicVolume();
  float musicVolume_ = 1;
  float volume_ = 1;
  std::map<int, float> channelVolume_;  // each mixer channel's own sound volume, last played
  std::vector<std::string> started_;
};

}  // namespace plat
