// HTTP GET against a loopback server: bodies, status errors, the size cap without a length
// header, redirects limited to http(s), stalled transfers timing out.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/http_client.h"
#include "tests/support/loopback_server.h"

namespace {

using test_support::LoopbackServer;

TEST(HttpFetch, BodiesStatusesRedirectsAndCaps) {
  LoopbackServer s;
  s.On("/ok", [](int fd) {
    LoopbackServer::Send(fd,
                         "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  });
  s.On("/missing", [](int fd) {
    LoopbackServer::Send(fd,
                         "HTTP/1.1 500 Oops\r\nContent-Length: 4\r\nConnection: close\r\n\r\nfail");
  });
  // No length header: only the write callback can stop it.
  s.On("/big", [](int fd) {
    LoopbackServer::Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    LoopbackServer::Send(fd, std::string(64 * 1024, 'x'));
  });
  s.On("/to-file", [](int fd) {
    LoopbackServer::Send(
        fd,
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
        "Connection: close\r\n\r\n");
  });
  s.On("/loop", [](int fd) {
    LoopbackServer::Send(
        fd,
        "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  s.On("/hop", [](int fd) {
    LoopbackServer::Send(
        fd,
        "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  plat::HttpOptions o;
  o.maxBytes = 16 * 1024;

  eng::HttpResult r = plat::HttpFetch(s.Url("/ok"), o);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.Text(), "hello");
  EXPECT_EQ(r.status, 200);

  r = plat::HttpFetch(s.Url("/hop"), o);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.Text(), "hello");

  r = plat::HttpFetch(s.Url("/missing"), o);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 500);
  EXPECT_TRUE(r.body.empty());

  r = plat::HttpFetch(s.Url("/big"), o);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("larger than"), std::string::npos) << r.error;
  EXPECT_TRUE(r.body.empty());

  r = plat::HttpFetch(s.Url("/to-file"), o);
  EXPECT_FALSE(r.ok);
  r = plat::HttpFetch(s.Url("/loop"), o);
  EXPECT_FALSE(r.ok);

  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", ""}) {
    r = plat::HttpFetch(url, o);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_NE(r.error.find("only http and https"), std::string::npos) << url;
  }
}

TEST(HttpFetch, StalledTransferTimesOut) {
  // Before the server: its thread reads the flag until the server is gone.
  std::atomic<bool> release{false};
  LoopbackServer s;
  s.On("/stall", [&](int fd) {
    LoopbackServer::Send(fd,
                         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nab");
    for (int i = 0; i < 100 && !release; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  plat::HttpOptions o;
  o.lowSpeedSeconds = 1;
  o.lowSpeedBytesPerSecond = 10;
  o.totalTimeoutSeconds = 3;
  eng::HttpResult r = plat::HttpFetch(s.Url("/stall"), o);
  release = true;
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

TEST(HttpClient, ResultsArriveFromTheWorkerAndShutdownAborts) {
  // Everything the server's handlers and the client's callbacks touch outlives both.
  std::atomic<bool> hold{true};
  std::atomic<int> done{0};
  std::string text;
  LoopbackServer s;
  s.On("/ok", [](int fd) {
    LoopbackServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
  });
  s.On("/hang", [&](int fd) {
    LoopbackServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n");
    while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  {
    plat::HttpClient client;
    client.Get(s.Url("/ok"), [&](eng::HttpResult r) {
      text = r.Text();
      ++done;
    });
    for (int i = 0; i < 200 && done == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(text, "hi");
    client.Get(s.Url("/hang"), [&](eng::HttpResult r) {
      EXPECT_FALSE(r.ok);
      ++done;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Leaving the scope aborts the hanging transfer rather than waiting for its time-out.
  }
  hold = false;
  EXPECT_EQ(done, 2);
}

TEST(HttpClient, WaitIdleReturnsOnceEveryAnswerIsIn) {
  LoopbackServer s;
  s.On("/slow", [](int fd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    LoopbackServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  });
  s.On("/stall", [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
  // Before the client: the last callback runs while the client is being destroyed.
  std::atomic<int> answers{0};
  plat::HttpClient client;
  for (int i = 0; i < 2; ++i)
    client.Get(s.Url("/slow"), [&](eng::HttpResult r) { answers += r.ok ? 1 : 100; });
  EXPECT_TRUE(client.WaitIdle(std::chrono::seconds(5)));
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(client.WaitIdle(std::chrono::seconds(5)));  // nothing in flight: returns at once
  // One that never answers in time is waited for only up to the budget, once.
  client.Get(s.Url("/stall"), [&](eng::HttpResult) { ++answers; });
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_FALSE(client.WaitIdle(std::chrono::milliseconds(100)));
  EXPECT_FALSE(client.WaitIdle(std::chrono::milliseconds(100)));
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(400));
}

}  // namespace
