#pragma once
// The platform's services as the game sees them: small interfaces that the SDL/desktop backend
// and the headless backend implement. The engine and game never call SDL, curl or the OS
// directly.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/math.h"

namespace eng {

// Sound output: a global volume, one-shot and looping sounds, one music stream.
class Audio {
 public:
  virtual ~Audio() = default;
  // Returns a channel id (>= 0) or -1 when nothing plays (no device, missing sound).
  virtual int Play(const Sound& s, float volume, bool loop) = 0;
  virtual void StopChannel(int channel) = 0;
  virtual bool ChannelPlaying(int channel) const = 0;
  virtual void PlayMusic(const Sound& s, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetGlobalVolume(float v) = 0;  // 0 mutes everything
  virtual float GlobalVolume() const = 0;
  // The sound playing on the music channel now; empty when none.
  virtual std::string MusicPlaying() const { return {}; }
  // Sounds that started (one-shot, looping or music) since the last call, oldest first.
  virtual std::vector<std::string> TakeStarted() { return {}; }

  // The player's level of the music channel and of the sound-effects channel, 0..100, on top
  // of each sound's own volume; the global volume still mutes both. Applies to what plays now.
  enum class Channel { Music, Effects };
  virtual void SetChannelVolume(Channel c, int level) {
    levels_[c == Channel::Music ? 0 : 1] = level < 0 ? 0 : level > 100 ? 100 : level;
  }
  int ChannelVolume(Channel c) const { return levels_[c == Channel::Music ? 0 : 1]; }

 protected:
  float ChannelGain(Channel c) const { return static_cast<float>(ChannelVolume(c)) / 100.f; }

 private:
  int levels_[2] = {100, 100};
};

// Pictures and sounds known to the built content.
class Resources {
 public:
  virtual ~Resources() = default;
  virtual bool PictureExists(const std::string& path) const = 0;
  virtual bool SoundExists(const std::string& path) const = 0;
  // Pixel size of a picture (0,0 when missing).
  virtual Vec2 PictureSize(const std::string& path) const = 0;
  // Folder of the built content (pictures, sounds, fonts, screens, catalogue, config).
  virtual const std::string& ContentDir() const = 0;
};

struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string error;          // empty when ok
  std::vector<uint8_t> body;  // text or bytes
  std::string Text() const { return std::string(body.begin(), body.end()); }
};

// An 8-bit RGBA picture in memory, rows top to bottom.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool alpha = false;  // encoded with its alpha channel; screen grabs are opaque and drop it
};

// A local notification as the game asks for it.
struct LocalNotification {
  int id = 0;  // one with the same id is replaced
  std::string title, body;
  double delaySeconds = 0;
  std::string smallIcon, largeIcon;  // the game's icon resources shown with it
  std::string customData;            // handed back to the game when the player opens it
};

// Phone services with desktop stand-ins.
class PhoneServices {
 public:
  virtual ~PhoneServices() = default;

  virtual void Toast(const std::string& text, float seconds = 2.5f) = 0;
  virtual void Vibrate(int milliseconds = 200) = 0;
  virtual void Share(const std::string& filePath, const std::string& subject,
                     const std::string& text) = 0;
  // Writes the PNG bytes into the album folder under the Pictures folder. `fileNamePattern`
  // may hold "{0}", replaced by a running number that makes the name unique. Returns the saved
  // path, or empty with *error set.
  virtual std::string SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                                    const std::string& fileNamePattern, std::string* error) = 0;
  virtual bool HasStoragePermission() = 0;
  // Asks the player; the answer arrives later on the main loop.
  virtual void RequestStoragePermission(std::function<void(bool granted)> done) = 0;
  // A local notification `delaySeconds` from now; `id` replaces one with the same id.
  virtual void ScheduleNotification(const LocalNotification& n) = 0;
  virtual void CancelAllNotifications() = 0;
  // http, https and the store scheme only; anything else refused (false) with a log line.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool NetworkReachable() = 0;
  // Answer arrives later on the main loop; time in ms, or -1 when unreachable.
  virtual void Ping(const std::string& host, std::function<void(int ms)> done) = 0;
  // GET; the result arrives later on the main loop.
  virtual void HttpGet(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
  // GET whose body may hold at most `maxBytes`, with or without a length header. Platforms that
  // cannot stop a transfer early check the body once it is in.
  virtual void HttpGetCapped(const std::string& url, size_t maxBytes,
                             std::function<void(const HttpResult&)> done) {
    HttpGet(url, [maxBytes, done = std::move(done)](const HttpResult& r) {
      if (!r.ok || r.body.size() <= maxBytes) return done(r);
      HttpResult big;
      big.status = r.status;
      big.error = "response larger than " + std::to_string(maxBytes) + " bytes";
      done(big);
    });
  }
  // Remote settings: read from the configuration.
  virtual bool RemoteBool(const std::string& key, bool def) = 0;
  virtual void Quit() = 0;
  virtual void SetSleepPrevention(bool on) { (void)on; }
  // The system clipboard's text: what "Copy code" puts there and a paste reads back.
  virtual void SetClipboardText(const std::string& text) { (void)text; }
  virtual std::string ClipboardText() { return {}; }
  virtual void SetMultiTouch(bool on) { (void)on; }
};

// One process per data folder: the platform locks a folder for as long as the Held lives.
class FolderLocks {
 public:
  enum class Result { Taken, Busy, Unavailable };
  class Held {
   public:
    virtual ~Held() = default;
  };
  virtual ~FolderLocks() = default;
  // Busy: another process holds `dir` (*why names it); Unavailable: it cannot be locked now
  // (*why says why).
  virtual Result Take(const std::string& dir, std::unique_ptr<Held>* held, std::string* why) = 0;
};

// Screen capture and PNG files.
class Screen {
 public:
  virtual ~Screen() = default;
  // What the screen shows now, at reference resolution (1080 x 1920).
  virtual PixelImage Capture() = 0;
  virtual int Width() const { return 1080; }
  virtual int Height() const { return 1920; }
};

// A PNG being made off the main loop; its result is taken on the main loop.
struct PngResult {
  bool ok = false;
  std::string error;         // why it failed
  std::vector<uint8_t> png;  // the bytes, when no file was asked for
  std::string path;          // the file written
};

class PngJob {
 public:
  virtual ~PngJob() = default;  // a job dropped before its result is taken drops the result
  virtual bool Ready() const = 0;  // Wait() would not block
  virtual const PngResult& Wait() = 0;
};

// The game's own files: one PNG encoder and one safe writer, both the platform's.
class Files {
 public:
  virtual ~Files() = default;
  // Encodes `image` as PNG on a worker; with a `path` writes it there as ReplaceFile does and,
  // with `verify`, reads the file back and decodes it, so a picture that cannot be shown again
  // is a failure.
  virtual std::unique_ptr<PngJob> EncodePngAsync(PixelImage image, std::string path,
                                                 bool verify) = 0;
  virtual bool DecodePng(const std::vector<uint8_t>& png, PixelImage* image,
                         std::string* error) = 0;
  virtual bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes,
                        std::string* error) = 0;
  // Makes the folder, writes a side file and renames it over `path`: never half a file.
  virtual bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes,
                           std::string* error) = 0;
};

}  // namespace eng
