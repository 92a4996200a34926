#pragma once
// The phone's services in a browser: vibration, sharing, downloads as the gallery, opening an
// address, reachability and the screen's wake lock through the page; toasts, notifications,
// HTTP answers and remote settings through the desktop stand-ins it wraps, so every answer
// still reaches the game on its main loop.

#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/desktop_phone.h"

namespace plat {

class WebPhone final : public eng::PhoneServices {
 public:
  explicit WebPhone(DesktopPhone& base) : base_(base) {}

  void Toast(const std::string& text, float seconds) override { base_.Toast(text, seconds); }
  void Vibrate(int milliseconds) override;
  // Web Share with the picture where the browser has it, else a download of the picture.
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override;
  // The picture is downloaded under the album's file name; returns "album/name".
  std::string SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                            const std::string& fileNamePattern, std::string* error) override;
  bool HasStoragePermission() override { return base_.HasStoragePermission(); }
  void RequestStoragePermission(std::function<void(bool granted)> done) override {
    base_.RequestStoragePermission(std::move(done));
  }
  void ScheduleNotification(const eng::LocalNotification& n) override {
    base_.ScheduleNotification(n);
  }
  void CancelAllNotifications() override { base_.CancelAllNotifications(); }
  bool OpenUrl(const std::string& url) override;
  bool NetworkReachable() override;
  // A browser opens no raw connections: the time of a small request to the game's own host.
  void Ping(const std::string& host, std::function<void(int ms)> done) override;
  void HttpGet(const std::string& url, std::function<void(const eng::HttpResult&)> done) override {
    base_.HttpGet(url, std::move(done));
  }
  bool RemoteBool(const std::string& key, bool def) override { return base_.RemoteBool(key, def); }
  void Quit() override { base_.Quit(); }
  void SetSleepPrevention(bool on) override;
  void SetClipboardText(const std::string& text) override { base_.SetClipboardText(text); }
  std::string ClipboardText() override { return base_.ClipboardText(); }

 private:
  DesktopPhone& base_;
  int saved_ = 0;  // gallery downloads this run, for "{0}" in file names
};

// "market://details?id=X" as the store's web page; other addresses as they are.
std::string WebAddress(const std::string& url);

}  // namespace plat
