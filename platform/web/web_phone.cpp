/*
 * Passes the game's phone requests on to functions the page supplies, as C strings, numbers and
 * raw PNG bytes. Sharing, opening an address and saving a picture first consult the wrapped base_,
 * which may log, refuse or deny permission, and the page acts after that. Ping measures one HTTP
 * request sent through base_, so its answer comes later through a callback.
 */
#include "platform/web/web_phone.h"

#include <emscripten.h>

#include <chrono>
#include <filesystem>

#include "engine/store/log.h"
#include "platform/png_file.h"

extern "C" {
// platform/web/library.js
void modique_web_vibrate(int ms);
void modique_web_open(const char* url);
void modique_web_share(const char* name, const uint8_t* png, int size, const char* text);
void modique_web_download(const char* name, const uint8_t* png, int size);
int modique_web_online();
void modique_web_wake_lock(int on);
// The caller owns the returned string and must free() it, as Ping does.
char* modique_web_base_url();
}

namespace plat {

namespace {
bool PlainName(const std::string& s) {
  return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos &&
         s != "." && s != ".." && s[0] != '.';
}
}  // namespace

std::string WebAddress(const std::string& url) {
  const std::string market = "market://details?id=";
  if (url.rfind(market, 0) == 0)
    return "https://play.google.com/store/apps/details?id=" + url.substr(market.size());
  return url;
}

void WebPhone::Vibrate(int milliseconds) {
  eng::LogLine("vibrate ", milliseconds, " ms");
  modique_web_vibrate(milliseconds);
}

void WebPhone::Share(const std::string& filePath, const std::string& subject,
                     const std::string& text) {
  base_.Share(filePath, subject, text);  // recorded and logged as on the desktop
  std::vector<uint8_t> png;
  std::string error;
  // An unreadable file does not stop the share: the text still goes out, with a picture of size 0.
  if (!filePath.empty() && !ReadBytes(filePath, &png, &error)) {
    eng::LogLine("share: ", error);
    png.clear();
  }
  const std::string name = std::filesystem::path(filePath).filename().string();
  modique_web_share(name.c_str(), png.data(), static_cast<int>(png.size()), text.c_str());
}

std::string WebPhone::SaveToGallery(const std::vector<uint8_t>& png, const std::string& album,
                                    const std::string& pattern, std::string* error) {
  std::string err;
  // The first check that fails supplies the message, so a bad name is reported before a refused
  // permission.
  if (!PlainName(album) || !PlainName(pattern))
    err = "refused album or file name: \"" + album + "\" / \"" + pattern + "\"";
  else if (!base_.HasStoragePermission())
    err = "storage permission refused";
  else if (png.empty())
    err = "empty picture";
  if (!err.empty()) {
    eng::LogLine("gallery: ", err);
    if (error) *error = err;
    return {};
  }
  std::string name = pattern;
  // Only the first "{0}" is replaced: "shot{0}.png" gives "shot1.png", then "shot2.png". A pattern
  // without it leaves saved_ alone.
  if (size_t mark = name.find("{0}"); mark != std::string::npos)
    name.replace(mark, 3, std::to_string(++saved_));
  modique_web_download(name.c_str(), png.data(), static_cast<int>(png.size()));
  // The album never reaches the browser; it appears only in the returned path.
  const std::string saved = album + "/" + name;
  eng::LogLine("gallery: saved ", saved, " (downloaded)");
  return saved;
}

bool WebPhone::OpenUrl(const std::string& url) {
  if (!base_.OpenUrl(url)) return false;  // the same schemes are refused
  modique_web_open(WebAddress(url).c_str());
  return true;
}

bool WebPhone::NetworkReachable() { return modique_web_online() != 0; }

void WebPhone::Ping(const std::string&, std::function<void(int ms)> done) {
  // The answer goes the way of every HTTP answer, so it reaches the game on its main loop.
  if (!NetworkReachable()) {
    // The result is ignored: done gets -1 however this request ends.
    base_.HttpGet("offline:", [done = std::move(done)](const eng::HttpResult&) { done(-1); });
    return;
  }
  char* base = modique_web_base_url();
  static int count = 0;
  // The rising number makes each address new, so a cached copy of an earlier reply does not match
  // it.
  const std::string url =
      std::string(base) + "manifest.webmanifest?ping=" + std::to_string(++count);
  free(base);
  const auto start = std::chrono::steady_clock::now();
  // start is captured by value because Ping has usually returned before the answer comes.
  base_.HttpGet(url, [done = std::move(done), start](const eng::HttpResult& r) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    done(r.ok ? static_cast<int>(ms) : -1);
  });
}

void WebPhone::SetSleepPrevention(bool on) {
  eng::LogLine("sleep prevention ", on ? "on" : "off");
  modique_web_wake_lock(on ? 1 : 0);
}

}  // namespace plat
