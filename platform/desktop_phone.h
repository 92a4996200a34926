#pragma once
// Desktop stand-ins for the phone's services. In a window they reach the desktop (xdg-open,
// notify-send); headless they only record and log, and scripts set the world's answers
// (network, storage permission).

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/services.h"
#include "platform/http_client.h"

namespace plat {

struct PhoneOptions {
  bool headless = false;
  std::string dataDir;
  nlohmann::json config = nlohmann::json::object();
  const eng::Clock* clock = nullptr;  // for notification due times
  HttpOptions http;
};

class DesktopPhone final : public eng::PhoneServices {
 public:
  explicit DesktopPhone(PhoneOptions options);
  ~DesktopPhone() override;

  // The engine that answers arrive on (null while there is none: answers are dropped). An answer
  // reaches only the engine that asked: one still on its way when the engine changes is dropped.
  void SetEngine(eng::Engine* engine);
  std::function<void()> onQuit;

  // Once a frame on the main loop: toast time, due notifications, finished helper programs.
  void Tick(double realDt);
  // Appends the toast (a dark pill with white text near the bottom) to the draw list.
  void AppendOverlay(std::vector<eng::DrawItem>* items) const;

  // ---- PhoneServices ----
  void Toast(const std::string& text, float seconds = 2.5f) override;
  void Vibrate(int milliseconds = 200) override;
  void Share(const std::string& filePath, const std::string& subject,
             const std::string& text) override;
  std::string SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                            const std::string& fileNamePattern, std::string* error) override;
  bool HasStoragePermission() override { return permission_; }
  void RequestStoragePermission(std::function<void(bool granted)> done) override;
  void ScheduleNotification(const eng::LocalNotification& n) override;
  void CancelAllNotifications() override;
  bool OpenUrl(const std::string& url) override;
  bool NetworkReachable() override;
  void Ping(const std::string& host, std::function<void(int ms)> done) override;
  void HttpGet(const std::string& url, std::function<void(const eng::HttpResult&)> done) override;
  void HttpGetCapped(const std::string& url, size_t maxBytes,
                     std::function<void(const eng::HttpResult&)> done) override;
  bool RemoteBool(const std::string& key, bool def) override;
  void Quit() override;
  void SetSleepPrevention(bool on) override;
  // The desktop's clipboard in a window; headless, a text kept in memory for scripts.
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;

  // Waits for the HTTP answers still on their way, so they reach the game on its next frame.
  void SettleRequests();

  // ---- the world, as scripts set it (headless) ----
  void SetNetwork(bool on) { network_ = on; }
  void SetPermission(bool granted) { permission_ = granted; }

  // ---- what happened, for scripts and tests ----
  struct Shared {
    std::string file, subject, text;
  };
  const std::vector<Shared>& shares() const { return shares_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  const std::string& toastText() const { return toast_; }
  bool toastShown() const { return toastLeft_ > 0; }
  struct Notification {
    int id = 0;
    std::string title, body;
    int64_t dueUnixMs = 0;
    std::string smallIcon, largeIcon, data;
  };
  const std::vector<Notification>& pendingNotifications() const { return pending_; }
  // The Pictures folder the gallery albums go into.
  std::string PicturesDir() const;

 private:
  void Post(std::function<void()> fn);
  void SaveNotifications();
  void LoadNotifications();
  bool Spawn(const std::vector<std::string>& argv);
  int64_t NowMs() const;

  PhoneOptions opt_;
  // Shared with worker threads, which may outlive a request's engine. Each engine set is a new
  // generation; a request carries the one it was made in, and its answer is posted only while
  // that generation is current (an engine's address may come back with the next one).
  struct PostBox {
    std::mutex mu;
    eng::Engine* engine = nullptr;
    uint64_t generation = 0;
    uint64_t Current() {
      std::lock_guard lock(mu);
      return generation;
    }
    void Post(uint64_t asked, std::function<void()> fn) {
      std::lock_guard lock(mu);
      if (engine && asked == generation) engine->Post(std::move(fn));
    }
  };
  std::shared_ptr<PostBox> box_ = std::make_shared<PostBox>();
  // A ping in flight: its thread is joined once it is done, or when the phone goes.
  struct PingJob {
    std::thread thread;
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
  };
  std::vector<std::unique_ptr<PingJob>> pings_;
  void JoinFinishedPings();
  bool network_ = true;
  bool permission_ = true;
  std::string clipboard_;
  std::string toast_;
  double toastLeft_ = 0;
  std::unique_ptr<eng::Text> toastText_;
  std::vector<Shared> shares_;
  std::vector<std::string> opened_;
  std::vector<Notification> pending_;
  std::vector<pid_t> children_;
  std::unique_ptr<HttpClient> http_;
  // Clients for requests with a smaller cap than http_'s, one per cap, made when first asked.
  std::vector<std::pair<size_t, std::unique_ptr<HttpClient>>> cappedHttp_;
  HttpClient& ClientFor(size_t maxBytes);
  void Get(HttpClient& client, const std::string& url,
           std::function<void(const eng::HttpResult&)> done);
};

// Folder for album files: $XDG_PICTURES_DIR, else the user-dirs.dirs setting, else ~/Pictures.
std::string UserPicturesDir();
// Is `program` an executable somewhere on $PATH?
bool OnPath(const std::string& program);

}  // namespace plat
