#pragma once
// HTTP GET through libcurl on worker threads. Only http and https, redirects limited, TLS
// verified, time-outs on connect, on the whole transfer and on a stalled transfer, and a cap
// on the body size.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services.h"

namespace plat {

struct HttpOptions {
  long connectTimeoutSeconds = 10;
  long totalTimeoutSeconds = 30;
  long lowSpeedBytesPerSecond = 256;  // slower than this ...
  long lowSpeedSeconds = 10;          // ... for this long aborts
  size_t maxBytes = 16u << 20;
  long maxRedirects = 5;
};

// One blocking GET. `abort` (may be null) stops the transfer when it turns true.
eng::HttpResult HttpFetch(const std::string& url, const HttpOptions& options,
                          const std::atomic<bool>* abort = nullptr);

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {}) : options_(options) {}
  ~HttpClient();  // aborts transfers in flight and waits for their threads
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `done` runs on the worker thread; the caller hands it to its main loop.
  void Get(const std::string& url, std::function<void(eng::HttpResult)> done);
  // Blocks until every transfer started so far has finished and its `done` has returned, giving
  // each at most `budget` of real time from its start; false when one is still out after that.
  bool WaitIdle(std::chrono::milliseconds budget);

 private:
  void Reap();
  HttpOptions options_;
  std::atomic<bool> abort_{false};
  std::mutex mu_;
  struct Job {
    std::thread thread;
    std::atomic<bool> finished{false};
    std::chrono::steady_clock::time_point started;
  };
  std::list<Job> jobs_;
};

}  // namespace plat
