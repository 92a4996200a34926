/*
 * HttpFetch runs one blocking libcurl transfer, whose callbacks collect the body and watch an
 * abort flag. HttpClient gives each request its own thread around that call and keeps the threads
 * in a list guarded by mu_. Finished threads are joined by the next Get or by the destructor, and
 * the shared abort_ flag stops all transfers at shutdown.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <mutex>

namespace plat {

namespace {

struct Transfer {
  std::vector<uint8_t>* body;
  size_t maxBytes;
  bool tooBig = false;
  const std::atomic<bool>* abort;
};

size_t OnData(char* data, size_t size, size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t len = size * n;
  // Checked here: the server's length header may be absent or wrong.
  if (t->body->size() + len > t->maxBytes) {
    // Returning a count other than len makes libcurl stop with a write error; the flag lets
    // HttpFetch report the size limit instead.
    t->tooBig = true;
    return 0;
  }
  t->body->insert(t->body->end(), data, data + len);
  return len;
}

// A non-zero return makes libcurl abort the transfer. It is called only because NOPROGRESS is set
// to 0.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->abort && t->abort->load() ? 1 : 0;
}

std::once_flag curlInit;

}  // namespace

eng::HttpResult HttpFetch(const std::string& url, const HttpOptions& o,
                          const std::atomic<bool>* abort) {
  // Global setup must run once before any handle is made, and several workers may arrive here
  // together.
  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  eng::HttpResult res;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    res.error = "only http and https addresses are fetched: " + url;
    return res;
  }
  CURL* c = curl_easy_init();
  if (!c) {
    res.error = "no HTTP client";
    return res;
  }
  Transfer t{&res.body, o.maxBytes, false, abort};
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // The prefix test above sees only the first address; this holds redirects to the same two
  // schemes.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, o.maxRedirects);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, o.connectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, o.totalTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedBytesPerSecond);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, o.lowSpeedSeconds);
  // Refuses early when the server announces too large a body; OnData covers the other cases.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
  // Keeps libcurl from using signals for time-outs, which does not work with several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Modique");
  CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &res.status);
  curl_easy_cleanup(c);
  if (t.tooBig || rc == CURLE_FILESIZE_EXCEEDED) {
    res.error = "response larger than " + std::to_string(o.maxBytes) + " bytes";
  } else if (rc != CURLE_OK) {
    res.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
  } else if (res.status < 200 || res.status >= 300) {
    res.error = "HTTP status " + std::to_string(res.status);
  } else {
    res.ok = true;
  }
  // A failed result carries no partial body and no error page.
  if (!res.ok) res.body.clear();
  return res;
}

HttpClient::~HttpClient() {
  // Set before the joins, so running transfers end through OnProgress instead of using up their
  // time-outs.
  abort_ = true;
  std::lock_guard lock(mu_);
  for (auto& j : jobs_)
    if (j.thread.joinable()) j.thread.join();
}

// The caller must hold mu_. The joins are short, because finished is the last thing a worker sets.
void HttpClient::Reap() {
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->finished) {
      it->thread.join();
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
}

void HttpClient::Get(const std::string& url, std::function<void(eng::HttpResult)> done) {
  std::lock_guard lock(mu_);
  Reap();
  // A list keeps this reference valid for the worker while other jobs are added or erased. The
  // lock is held until job.thread is assigned, so Reap cannot meet a finished job without its
  // thread.
  Job& job = jobs_.emplace_back();
  job.started = std::chrono::steady_clock::now();
  job.thread = std::thread([this, url, done = std::move(done), &job] {
    eng::HttpResult r = HttpFetch(url, options_, &abort_);
    done(std::move(r));
    job.finished = true;
  });
}

bool HttpClient::WaitIdle(std::chrono::milliseconds budget) {
  for (;;) {
    bool waiting = false, stuck = false;
    {
      std::lock_guard lock(mu_);
      const auto now = std::chrono::steady_clock::now();
      for (auto& j : jobs_) {
        if (j.finished) continue;
        (now - j.started < budget ? waiting : stuck) = true;
      }
    }
    // With a budget of 100 ms, a job that started 40 ms ago is waited for, while one from 150 ms
    // ago no longer is but makes the result false.
    if (!waiting) return !stuck;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace plat
