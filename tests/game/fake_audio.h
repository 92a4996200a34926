#pragma once
// A silent sound output that remembers what was played (game tests).

#include <string>
#include <vector>

#include "engine/services.h"

namespace game_test {

class FakeAudio : public eng::Audio {
 public:
  std::vector<std::string> played;
  int Play(const eng::Sound& s, float, bool) override {
    played.push_back(s.path);
    return -1;
  }
  void StopChannel(int) override {}
  bool ChannelPlaying(int) const override { return false; }
  void PlayMusic(const eng::Sound&, float, bool) override {}
  void StopMusic() override {}
  void SetGlobalVolume(float v) override { volume_ = v; }
  float GlobalVolume() const override { return volume_; }

 private:
  float volume_ = 1;
};

}  // namespace game_test
