#pragma once
// Sound output: SDL2_mixer in a window, silence in headless runs.

#include <map>
#include <memory>
#include <string>

#include "engine/services.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plat {

class DesktopResources;

// Keeps the volume and answers "nothing plays" (headless, or no sound device).
class SilentAudio final : public eng::Audio {
 public:
  int Play(const eng::Sound&, float, bool) override { return -1; }
  void StopChannel(int) override {}
  bool ChannelPlaying(int) const override { return false; }
  void PlayMusic(const eng::Sound&, float, bool) override {}
  void StopMusic() override {}
  void SetGlobalVolume(float v) override { volume_ = v < 0 ? 0 : v > 1 ? 1 : v; }
  float GlobalVolume() const override { return volume_; }

 private:
  float volume_ = 1;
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

 private:
  explicit MixerAudio(const DesktopResources& r) : res_(r) {}
  Mix_Chunk* Chunk(const std::string& path);
  const DesktopResources& res_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null = missing, logged once
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1;
  float volume_ = 1;
};

}  // namespace plat
