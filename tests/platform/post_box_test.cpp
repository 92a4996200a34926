// Worker answers reach the engine that asked: after a restart, an answer to the old game's
// request is dropped instead of running in the new game with the old game's pointers.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/engine.h"
#include "engine/store/clock.h"
#include "platform/desktop_phone.h"

namespace {

// A loopback port whose one connection is answered only when the test says so.
class HeldServer {
 public:
  HeldServer() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    listen(fd_, 4);
  }
  ~HeldServer() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ping"; }
  // Takes the next waiting request and answers it.
  void AnswerOne() {
    int c = accept(fd_, nullptr, nullptr);
    ASSERT_GE(c, 0);
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(c);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(PostBox, AnAnswerToAGoneEngineIsDropped) {
  eng::ManualClock clock{1'700'000'000'000, 0};
  plat::PhoneOptions o;
  o.headless = true;
  o.clock = &clock;
  plat::DesktopPhone phone(o);
  HeldServer server;

  int oldAnswers = 0, newAnswers = 0;
  {
    eng::Engine first{eng::EngineContext{}};
    phone.SetEngine(&first);
    phone.HttpGet(server.Url(), [&](const eng::HttpResult&) { ++oldAnswers; });
    // The game ends (restart) while its request is still out.
    phone.SetEngine(nullptr);
  }
  eng::Engine second{eng::EngineContext{}};
  phone.SetEngine(&second);
  server.AnswerOne();
  phone.SettleRequests();
  second.Frame(1.0 / 60);
  EXPECT_EQ(oldAnswers, 0) << "the old game's answer ran in the new game";

  // The new game's own requests still get their answers.
  phone.HttpGet(server.Url(), [&](const eng::HttpResult& r) { newAnswers += r.ok; });
  server.AnswerOne();
  phone.SettleRequests();
  second.Frame(1.0 / 60);
  EXPECT_EQ(newAnswers, 1);
}

// A worker's answer is owned: the phone going away while a ping is out waits for it rather than
// leaving a thread behind that posts into freed memory.
TEST(PostBox, APingOutWhenThePhoneGoesIsJoined) {
  eng::ManualClock clock{1'700'000'000'000, 0};
  plat::PhoneOptions o;
  o.clock = &clock;
  int answers = 0;
  {
    eng::Engine engine{eng::EngineContext{}};
    plat::DesktopPhone phone(o);
    phone.SetEngine(&engine);
    phone.Ping("127.0.0.1", [&](int) { ++answers; });
  }
  EXPECT_EQ(answers, 0);
}

}  // namespace
