/*
 * Accepts connections on one thread and hands each to its own worker, which reads the request
 * head, counts the hit, looks up the route by path and lets the handler write the reply. Routes
 * and hit counts are shared between the test and the workers under one mutex, while an atomic flag
 * tells the loops to end. A path without a route gets a 404 but still counts as a hit.
 */
#pragma once
// A loopback HTTP server for tests: 127.0.0.1 on a port of its own, one thread a connection,
// routes answered by handlers that write raw responses. Stopped by its destructor.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class LoopbackServer {
 public:
  using Handler = std::function<void(LoopbackServer& s, int fd)>;
  LoopbackServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The zeroed address leaves the port at 0, so the kernel picks a free one; getsockname then
    // reads back which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    listen(fd_, 16);
    accept_ = std::thread([this] { Accept(); });
  }
  ~LoopbackServer() {
    // The order matters: once the accept thread is joined, workers_ can no longer grow, so the
    // loop over it is free of races.
    stop_ = true;
    accept_.join();
    for (auto& t : workers_) t.join();
    close(fd_);
  }
  // Handlers are set before the game asks.
  void On(const std::string& path, Handler h) {
    std::lock_guard lock(mu_);
    routes_[path] = std::move(h);
  }
  void On(const std::string& path, std::function<void(int fd)> h) {
    On(path, Handler([h = std::move(h)](LoopbackServer&, int fd) { h(fd); }));
  }
  void Body(const std::string& path, const std::string& body,
            const std::string& type = "application/json") {
    On(path, [body, type](LoopbackServer&, int fd) {
      Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    });
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Looking up an unseen path inserts a zero count, so this can't be const.
  int Hits(const std::string& path) {
    std::lock_guard lock(mu_);
    return hits_[path];
  }
  int TotalHits() {
    std::lock_guard lock(mu_);
    int n = 0;
    for (auto& [p, c] : hits_) n += c;
    return n;
  }
  bool stopping() const { return stop_; }
  static bool Send(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into
      // an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;
      off += static_cast<size_t>(n);
    }
    return true;
  }
  // Sleeps in small steps, so a stopping server is not held up.
  void Sleep(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stop_ && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

 private:
  void Accept() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms timeout lets the loop see stop_ even when no client connects.
      if (poll(&p, 1, 20) != 1) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      workers_.emplace_back([this, c] { Serve(c); });
    }
  }
  void Serve(int c) {
    std::string req;
    char buf[2048];
    while (req.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    size_t a = req.find(' '), b = req.find(' ', a + 1);
    // For "GET /a?x=1 HTTP/1.1", a is 3 and b is 10, giving "/a?x=1": the query is part of the
    // route key.
    std::string path = a == std::string::npos ? "" : req.substr(a + 1, b - a - 1);
    Handler h;
    {
      std::lock_guard lock(mu_);
      ++hits_[path];
      auto it = routes_.find(path);
      // The handler is copied out and run after the lock is released, so it may call On or Hits
      // itself, and a slow one doesn't block other requests.
      if (it != routes_.end()) h = it->second;
    }
    if (h)
      h(*this, c);
    else
      Send(c, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    close(c);
  }
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mu_;
  std::map<std::string, Handler> routes_;
  std::map<std::string, int> hits_;
  std::thread accept_;
  std::vector<std::thread> workers_;  // only the accept thread adds to it
};

}  // namespace test_support
