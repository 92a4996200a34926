/*
 * Carries out the game's phone requests with helper programs, files, sockets and SDL. Answers that
 * come later pass through the shared post box, stamped with the generation current when they were
 * asked for, so one meant for a replaced engine is dropped. Worker callbacks share ownership of
 * that box and do not reach into the phone itself. Tick has to run regularly: it shortens the
 * toast, joins finished pings, reaps helpers and shows notifications that have fallen due. Pending
 * notifications are held in memory and written to the data folder whenever the list changes.
 */
#include "platform/desktop_phone.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/store/damaged_file.h"
#include "engine/store/log.h"
#include "platform/draw_renderer.h"
#include "platform/notifications_file.h"
#include "platform/png_file.h"

// POSIX leaves this declaration to the program; Spawn passes it on so that helpers inherit the
// game's environment.
extern char** environ;

namespace plat {

namespace fs = std::filesystem;

namespace {

// An empty HOME counts as unset, so paths built from the result stay absolute in both cases.
std::string Home() {
  const char* h = std::getenv("HOME");
  return h && *h ? h : "/tmp";
}

// A single folder or file name: no separators, no "..", nothing hidden.
bool PlainName(const std::string& s) {
  // The empty check comes first because s[0] is read later. A NUL is refused since it would cut
  // the path short once it reaches open() as a C string.
  return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos &&
         s != "." && s != ".." && s[0] != '.' && s.find('\0') == std::string::npos;
}

// Time of a TCP connect to the resolver port (53) of `host`, in ms; -1 when it fails within the
// time-out or `stop` is set. A plain socket needs no privilege, unlike an ICMP echo.
int TcpPingMs(const std::string& host, int timeoutMs, const std::atomic<bool>& stop) {
  addrinfo hints{}, *res = nullptr;
  // Without a socket type, getaddrinfo would list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  if (getaddrinfo(host.c_str(), "53", &hints, &res) != 0 || !res) return -1;
  int best = -1;
  // Started after the name lookup, so that is not counted. Time spent on earlier addresses that
  // failed is included in the result.
  auto t0 = std::chrono::steady_clock::now();
  for (addrinfo* a = res; a && best < 0; a = a->ai_next) {
    int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    int rc = connect(fd, a->ai_addr, a->ai_addrlen);
    if (rc != 0 && errno == EINPROGRESS) {
      // In slices, so a phone going away need not wait out the whole time-out.
      pollfd p{fd, POLLOUT, 0};
      int ready = 0;
      // With a time-out of 120 ms the waits are 50, 50 and 20. The time-out applies to each
      // address separately, and stop is looked at between slices.
      for (int waited = 0; waited < timeoutMs && ready == 0 && !stop; waited += 50)
        ready = poll(&p, 1, std::min(50, timeoutMs - waited));
      if (ready == 1) {
        // Writable only means that the attempt has ended; SO_ERROR tells whether it ended in a
        // connection or a refusal.
        int err = 0;
        socklen_t len = sizeof err;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        rc = err == 0 ? 0 : -1;
      } else {
        rc = -1;
      }
    }
    if (rc == 0)
      best = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - t0)
                                  .count());
    close(fd);
  }
  freeaddrinfo(res);
  return best;
}

}  // namespace

// Empty PATH entries, which a shell would take as the current folder, are skipped.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream s(path);
  std::string dir;
  while (std::getline(s, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

std::string UserPicturesDir() {
  if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
  const char* cfg = std::getenv("XDG_CONFIG_HOME");
  std::string file = (cfg && *cfg ? std::string(cfg) : Home() + "/.config") + "/user-dirs.dirs";
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // The shell file is read as plain text, so $HOME is the one variable expanded: "$HOME/Bilder"
    // becomes the home folder plus "/Bilder". A value that is still not absolute is ignored and
    // the scan goes on.
    if (v.rfind("$HOME", 0) == 0) v = Home() + v.substr(5);
    if (!v.empty() && v[0] == '/') return v;
  }
  return Home() + "/Pictures";
}

DesktopPhone::DesktopPhone(PhoneOptions options)
    : opt_(std::move(options)),
      toastText_(std::make_unique<eng::Text>()),
      http_(std::make_unique<HttpClient>(opt_.http)) {
  toastText_->fontSize = 40;
  toastText_->color = {1, 1, 1, 1};
  toastText_->align = eng::TextAlign::MiddleCenter;
  toastText_->wrap = true;
  // Brings back what an earlier run left pending; entries that fell due in the meantime are shown
  // by the first Tick.
  LoadNotifications();
}

DesktopPhone::~DesktopPhone() {
  // The engine is detached first, so answers that arrive during the shutdown below are dropped.
  // Every ping is told to stop before the first join, which lets them wind down together. A name
  // lookup in progress does not see the flag, and its join waits for it.
  SetEngine(nullptr);
  for (auto& p : pings_) p->stop = true;
  for (auto& p : pings_) p->thread.join();
  http_.reset();  // aborts and joins transfers in flight
  cappedHttp_.clear();
  for (pid_t p : children_) waitpid(p, nullptr, WNOHANG);
}

void DesktopPhone::SetEngine(eng::Engine* engine) {
  std::lock_guard lock(box_->mu);
  box_->engine = engine;
  // Counts up on every call, even for the same pointer or null, so requests made before the call
  // can no longer be answered.
  ++box_->generation;
}

void DesktopPhone::Post(std::function<void()> fn) { box_->Post(box_->Current(), std::move(fn)); }

// Joining here is short, because done is the last thing a ping thread sets. Called from Tick and
// before each new ping, so finished threads do not pile up.
void DesktopPhone::JoinFinishedPings() {
  for (auto it = pings_.begin(); it != pings_.end();) {
    if ((*it)->done) {
      (*it)->thread.join();
      it = pings_.erase(it);
    } else {
      ++it;
    }
  }
}

// Due times are saved and compared again in later runs, which is why the fallback is the system
// clock and not a steady one.
int64_t DesktopPhone::NowMs() const {
  if (opt_.clock) return opt_.clock->NowUnixMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Starts a helper without waiting for it; false means it was not started. The arguments go
// straight to the program with no shell between, so spaces and quotes in a title or path need no
// escaping. The pid is kept for Tick to reap.
bool DesktopPhone::Spawn(const std::vector<std::string>& argv) {
  if (opt_.headless || argv.empty() || !OnPath(argv[0])) return false;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  int rc = posix_spawnp(&pid, argv[0].c_str(), &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // posix_spawnp returns the error number itself and does not report through errno.
  if (rc != 0) {
    eng::LogLine(argv[0], " could not start: ", std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopPhone::Tick(double realDt) {
  if (toastLeft_ > 0) toastLeft_ = std::max(0.0, toastLeft_ - realDt);
  JoinFinishedPings();
  // waitpid gives 0 while the helper runs, its pid once it has ended and -1 when there is no such
  // child; the last two both drop the entry.
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
                  children_.end());
  if (pending_.empty()) return;
  const int64_t now = NowMs();
  std::vector<Notification> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->dueUnixMs <= now) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  if (due.empty()) return;
  // Saved before anything is shown, so that a run ending halfway through does not leave shown
  // entries to come back at the next start.
  SaveNotifications();
  for (const auto& n : due) {
    eng::LogLine("notification: ", n.title, ": ", n.body);
    Spawn({"notify-send", "--app-name=Modique", n.title, n.body});
  }
}

void DesktopPhone::AppendOverlay(std::vector<eng::DrawItem>* items) const {
  if (toastLeft_ <= 0 || toast_.empty()) return;
  // Fades out over the last quarter second.
  float alpha = static_cast<float>(std::min(1.0, toastLeft_ / 0.25));
  // The size is estimated from the byte count, not measured. 20 bytes give a width of 540, one
  // line and a height of 120; 60 bytes reach the 960 limit, need ceil(1260 / 860) = 2 lines and
  // get a height of 170.
  float width = std::clamp(120.f + 21.f * static_cast<float>(toast_.size()), 360.f, 960.f);
  float lines = std::ceil(21.f * toast_.size() / (width - 100.f));
  float height = 70.f + 50.f * std::clamp(lines, 1.f, 4.f);
  eng::DrawItem pill;
  pill.kind = eng::DrawItem::Sprite;
  pill.center = {eng::kReferenceWidth / 2, eng::kReferenceHeight - 240};
  pill.size = {width, height};
  pill.color = {0.12f, 0.11f, 0.14f, 0.92f * alpha};
  pill.picture = kPillPicture;
  pill.imageType = eng::ImageType::Sliced;
  pill.sliceBorder = {48, 48};
  items->push_back(pill);
  eng::DrawItem label;
  label.kind = eng::DrawItem::Label;
  label.center = pill.center;
  label.size = {width - 80, height - 20};
  label.color = {1, 1, 1, alpha};
  // Points at the phone's own text object, so the draw list must be used before the phone goes and
  // before another Toast changes the words.
  label.text = toastText_.get();
  items->push_back(label);
}

void DesktopPhone::Toast(const std::string& text, float seconds) {
  toast_ = text;
  toastText_->text = text;
  toastText_->size = {880, 240};
  toastLeft_ = std::max(0.1f, seconds);
  eng::LogLine("toast: ", text);
}

void DesktopPhone::Vibrate(int milliseconds) { eng::LogLine("vibrate ", milliseconds, " ms"); }

void DesktopPhone::Share(const std::string& filePath, const std::string& subject,
                         const std::string& text) {
  // Recorded in both modes. Only an existing file is handed to the desktop; the subject and text
  // go no further than the record and the log.
  shares_.push_back({filePath, subject, text});
  eng::LogLine("share: file \"", filePath, "\" text \"", text, "\"");
  std::error_code ec;
  if (!filePath.empty() && fs::is_regular_file(filePath, ec)) Spawn({"xdg-open", filePath});
}

std::string DesktopPhone::PicturesDir() const {
  // Headless runs keep their pictures in the data folder unless told otherwise.
  if (opt_.headless && !std::getenv("XDG_PICTURES_DIR")) return opt_.dataDir + "/Pictures";
  return UserPicturesDir();
}

std::string DesktopPhone::SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                                        const std::string& pattern, std::string* error) {
  std::string err;
  std::string saved;
  if (!PlainName(album) || !PlainName(pattern)) {
    err = "refused album or file name: \"" + album + "\" / \"" + pattern + "\"";
  } else if (!permission_) {
    err = "storage permission refused";
  } else {
    std::string dir = PicturesDir() + "/" + album;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
      err = dir + ": " + ec.message();
    } else {
      // With the mark, "photo{0}.png" is tried as photo1.png, photo2.png and so on, and O_EXCL
      // makes a taken name fail instead of being overwritten. Without it the name is fixed and
      // O_TRUNC replaces the older picture.
      size_t mark = pattern.find("{0}");
      for (int n = 1; n < 100000 && saved.empty() && err.empty(); ++n) {
        std::string name = pattern;
        if (mark != std::string::npos) name.replace(mark, 3, std::to_string(n));
        std::string path = dir + "/" + name;
        int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mark != std::string::npos ? O_EXCL : O_TRUNC);
        int fd = open(path.c_str(), flags, 0644);
        if (fd < 0) {
          if (errno == EEXIST) continue;
          err = path + ": " + std::strerror(errno);
          break;
        }
        size_t off = 0;
        // write may take only part of the data, so it is called again from where it stopped.
        while (off < png.size()) {
          ssize_t w = write(fd, png.data() + off, png.size() - off);
          if (w <= 0) break;
          off += static_cast<size_t>(w);
        }
        bool ok = off == png.size() && close(fd) == 0;
        if (!ok) {
          unlink(path.c_str());
          err = path + ": write failed";
        } else {
          saved = path;
        }
      }
    }
  }
  if (!err.empty()) {
    eng::LogLine("gallery: ", err);
    if (error) *error = err;
    return {};
  }
  eng::LogLine("gallery: saved ", saved);
  return saved;
}

void DesktopPhone::RequestStoragePermission(std::function<void(bool granted)> done) {
  // The answer is fixed at the time of asking; a SetPermission before delivery does not alter it.
  bool granted = permission_;
  Post([done = std::move(done), granted] { done(granted); });
}

void DesktopPhone::LoadNotifications() {
  pending_.clear();
  // Without a data folder notifications live in memory only, and a file that does not exist yet
  // simply means none are pending.
  if (opt_.dataDir.empty()) return;
  const std::string path = opt_.dataDir + "/notifications.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json j;
  std::string why;
  if (!ParseNotificationsText(text, &j, &why)) {
    // Like a damaged store: kept for a look, and the game starts without it.
    std::string aside, err;
    if (eng::MoveDamagedFileAside(path, &aside, &err))
      eng::LogLine("notifications: ", path, " is damaged (", why, "); moved aside as ", aside,
                   " and starting empty");
    else
      eng::LogLine("notifications: ", path, " is damaged (", why,
                   ") and cannot be moved aside (", err, "); starting empty");
    return;
  }
  for (const auto& e : j["pending"]) {
    if (!e.is_object()) continue;
    Notification n;
    n.id = e.value("id", 0);
    n.title = e.value("title", "");
    n.body = e.value("body", "");
    n.dueUnixMs = e.value("due", int64_t(0));
    n.smallIcon = e.value("smallIcon", "");
    n.largeIcon = e.value("largeIcon", "");
    n.data = e.value("data", "");
    pending_.push_back(n);
  }
}

void DesktopPhone::SaveNotifications() {
  if (opt_.dataDir.empty()) return;
  nlohmann::json arr = nlohmann::json::array();
  for (const auto& n : pending_)
    arr.push_back({{"id", n.id},
                   {"title", n.title},
                   {"body", n.body},
                   {"due", n.dueUnixMs},
                   {"smallIcon", n.smallIcon},
                   {"largeIcon", n.largeIcon},
                   {"data", n.data}});
  std::string s = nlohmann::json{{"pending", arr}}.dump(1);
  std::string err;
  if (!WriteFileAtomic(opt_.dataDir + "/notifications.json",
                       std::vector<uint8_t>(s.begin(), s.end()), &err))
    eng::LogLine("notifications: ", err);
}

void DesktopPhone::ScheduleNotification(const eng::LocalNotification& asked) {
  // An id is pending at most once: scheduling it again replaces the earlier entry, text and time
  // included.
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [&](const Notification& n) { return n.id == asked.id; }),
                 pending_.end());
  Notification n;
  n.id = asked.id;
  n.title = asked.title;
  n.body = asked.body;
  // Stored as an absolute time so that it still holds after a restart. A delay of 1.5 s adds 1500
  // ms, and a negative one is due at once.
  n.dueUnixMs = NowMs() + static_cast<int64_t>(std::max(0.0, asked.delaySeconds) * 1000);
  n.smallIcon = asked.smallIcon;
  n.largeIcon = asked.largeIcon;
  n.data = asked.customData;
  pending_.push_back(n);
  SaveNotifications();
  eng::LogLine("notification scheduled: ", asked.title, " in ",
               static_cast<int64_t>(asked.delaySeconds), " s");
}

void DesktopPhone::CancelAllNotifications() {
  pending_.clear();
  SaveNotifications();
}

bool DesktopPhone::OpenUrl(const std::string& url) {
  bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
                 url.rfind("market://", 0) == 0;
  allowed = allowed && std::none_of(url.begin(), url.end(), [](char c) {
              return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
            });
  if (!allowed) {
    eng::LogLine("open url refused: ", url);
    return false;
  }
  opened_.push_back(url);
  eng::LogLine("open url: ", url);
  Spawn({"xdg-open", url});
  return true;
}

bool DesktopPhone::NetworkReachable() {
  if (opt_.headless) return network_;
  ifaddrs* list = nullptr;
  // When the interfaces cannot be listed, the network is assumed to be there. Otherwise one
  // running interface with an IP address, loopback aside, is enough; whether anything answers
  // beyond it is not tested.
  if (getifaddrs(&list) != 0) return true;
  bool up = false;
  for (ifaddrs* a = list; a; a = a->ifa_next)
    if (a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
        !(a->ifa_flags & IFF_LOOPBACK) &&
        (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
      up = true;
  freeifaddrs(list);
  return up;
}

void DesktopPhone::Ping(const std::string& host, std::function<void(int ms)> done) {
  if (opt_.headless) {
    int ms = network_ ? 20 : -1;
    Post([done = std::move(done), ms] { done(ms); });
    return;
  }
  JoinFinishedPings();
  auto job = std::make_unique<PingJob>();
  PingJob* p = job.get();
  // The raw job pointer stays valid because pings_ keeps the job until its thread has been joined.
  // The generation is read here, on the asking side, not when the answer is ready.
  p->thread = std::thread([box = box_, asked = box_->Current(), p, host, done = std::move(done)] {
    const int ms = TcpPingMs(host, 3000, p->stop);
    box->Post(asked, [done = std::move(done), ms] { done(ms); });
    // Set last, after the answer is posted, since the job may be joined and erased as soon as this
    // is seen.
    p->done = true;
  });
  pings_.push_back(std::move(job));
}

void DesktopPhone::HttpGet(const std::string& url,
                           std::function<void(const eng::HttpResult&)> done) {
  Get(*http_, url, std::move(done));
}

void DesktopPhone::HttpGetCapped(const std::string& url, size_t maxBytes,
                                 std::function<void(const eng::HttpResult&)> done) {
  Get(ClientFor(maxBytes), url, std::move(done));
}

// A caller can lower the limit but not raise it: with a normal cap of 1000, asking for 5000 gets
// the shared client and asking for 200 gets one of its own. The reference survives growth of the
// list because each client is held by pointer. Clients stay until the phone goes, so callers
// should keep to a few distinct caps.
HttpClient& DesktopPhone::ClientFor(size_t maxBytes) {
  if (maxBytes >= opt_.http.maxBytes) return *http_;
  for (auto& [cap, client] : cappedHttp_)
    if (cap == maxBytes) return *client;
  HttpOptions o = opt_.http;
  o.maxBytes = maxBytes;
  cappedHttp_.emplace_back(maxBytes, std::make_unique<HttpClient>(o));
  return *cappedHttp_.back().second;
}

void DesktopPhone::Get(HttpClient& client, const std::string& url,
                       std::function<void(const eng::HttpResult&)> done) {
  // The scripted outage is answered through Post like a real result, so callers meet the same path
  // in both cases.
  if (opt_.headless && !network_) {
    eng::HttpResult r;
    r.error = "network unreachable";
    Post([done = std::move(done), r] { done(r); });
    return;
  }
  client.Get(url, [box = box_, asked = box_->Current(),
                   done = std::move(done)](eng::HttpResult r) mutable {
    box->Post(asked, [done = std::move(done), r = std::move(r)] { done(r); });
  });
}

void DesktopPhone::SettleRequests() {
  // A loopback answer takes milliseconds; an address that never answers holds the game up once.
  if (http_) http_->WaitIdle(std::chrono::seconds(5));
  // The clients are waited for one after another, each with its own limit, so the waits can add
  // up.
  for (auto& [cap, client] : cappedHttp_) client->WaitIdle(std::chrono::seconds(5));
}

// Whole numbers count as booleans, so 0 is false and 2 is true. A missing key or another type,
// such as the string "true", gives the default.
bool DesktopPhone::RemoteBool(const std::string& key, bool def) {
  auto it = opt_.config.find("remote");
  if (it == opt_.config.end() || !it->is_object()) return def;
  auto v = it->find(key);
  if (v == it->end()) return def;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number_integer()) return v->get<int>() != 0;
  return def;
}

void DesktopPhone::SetSleepPrevention(bool on) {
  if (opt_.headless) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void DesktopPhone::SetClipboardText(const std::string& text) {
  // Kept in a window as well, so the text is there whenever SDL's video is not running.
  clipboard_ = text;
  // Without a video subsystem (headless, or before the window) the copy stays in memory.
  if (!opt_.headless && SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
    eng::LogLine("Clipboard: ", SDL_GetError());
}

std::string DesktopPhone::ClipboardText() {
  if (opt_.headless || !SDL_WasInit(SDL_INIT_VIDEO)) return clipboard_;
  // In a window this may be text copied in another program. SDL allocates the string, so it is
  // copied and then released with SDL_free.
  char* got = SDL_GetClipboardText();
  std::string text = got ? got : "";
  SDL_free(got);
  return text;
}

void DesktopPhone::Quit() {
  // Ending the program is left to the handler; with none set, the call does nothing.
  if (onQuit) onQuit();
}

}  // namespace plat
