// A headless session: simulated time moves the wall clock, a restart reopens the store and
// forgets run state, a quit ends the game.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>

#include "engine/scene/registry.h"
#include "platform/session.h"
#include "tests/platform/test_content.h"

namespace fs = std::filesystem;

namespace {

// Drives a whole headless session over a small content folder: Make builds it, Open takes the data
// folder, Launch starts the game on screen One, and each Step is one simulated frame. Open has to
// succeed before Launch, and both report failure through the error string. The tests then look at
// the clock, store, engine and phone through the session. Once the game has quit or failed to
// launch, the session is still there but its engine is null.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RegisterEngineTypes();
    root_ = testing_modique::MakeTestContent(
        "session", "One",
        R"({"objects": [{"name": "Root", "components": [{"type": "Image", "size": [200, 200]}]}]})");
  }
  void TearDown() override { fs::remove_all(root_); }
  // Returns a session that is not yet open. The reset hook counts on the fixture through this, so
  // the session must not outlive the test body.
  std::unique_ptr<plat::Session> Make() {
    plat::SessionOptions o;
    o.headless = true;
    o.contentDir = (root_ / "content").string();
    o.dataDir = (root_ / "data").string();
    o.seed = 7;
    eng::DateTime start;
    eng::ParseIsoDateTime("2026-03-02T10:00:00", &start);
    o.clockStart = start;
    plat::GameHooks h;
    h.firstScreen = [] { return std::string("One"); };
    h.resetRunState = [this] { ++resets_; };
    return std::make_unique<plat::Session>(o, h);
  }
  fs::path root_;
  int resets_ = 0;
};

TEST_F(SessionTest, FramesMoveTheClockExactly) {
  auto s = Make();
  std::string err;
  ASSERT_TRUE(s->Open(&err)) << err;
  ASSERT_TRUE(s->Launch(&err)) << err;
  EXPECT_EQ(s->engine()->activeSceneName(), "One");
  int64_t t0 = s->clock().NowUnixMs();
  EXPECT_EQ(s->clock().NowLocal().hour, 10);
  // 600 frames of 1/60 s are exactly 10,000 ms. A frame is 16.67 ms, so a clock rounding each one
  // would drift to 9,600 or 10,200.
  for (int i = 0; i < 600; ++i) s->Step();
  EXPECT_EQ(s->clock().NowUnixMs() - t0, 10'000);
  // The call passes true, so false has to come from the services.json that MakeTestContent wrote.
  EXPECT_FALSE(s->phone().RemoteBool("showAds", true));
  EXPECT_EQ(s->engine()->config()["remote"]["showAds"], false);
}

TEST_F(SessionTest, RestartKeepsTheStoreAndForgetsRunState) {
  auto s = Make();
  std::string err;
  ASSERT_TRUE(s->Open(&err) && s->Launch(&err)) << err;
  s->store().WriteInt("Coins", 42);
  ASSERT_TRUE(s->Restart(&err)) << err;
  // The count covers the launch as well as the restart: the hook runs once over both.
  EXPECT_EQ(resets_, 1);
  // The store is asked for again after the restart, since the one written to above has been closed
  // and reopened.
  EXPECT_EQ(s->store().ReadInt("Coins"), 42);
  ASSERT_NE(s->engine(), nullptr);
  EXPECT_EQ(s->engine()->activeSceneName(), "One");
}

TEST_F(SessionTest, QuitEndsTheGameAtTheNextFrame) {
  auto s = Make();
  std::string err;
  ASSERT_TRUE(s->Open(&err) && s->Launch(&err)) << err;
  // Quit is only a request; the game is taken down in the Step that follows.
  s->phone().Quit();
  s->Step();
  EXPECT_TRUE(s->quit());
  EXPECT_EQ(s->engine(), nullptr);
  s->Step();  // time still passes with no game
}

TEST_F(SessionTest, SecondSessionOnTheSameFolderIsRefused) {
  auto a = Make();
  std::string err;
  ASSERT_TRUE(a->Open(&err)) << err;
  // The first session stays alive here, so it still holds the data folder when the second tries to
  // open it.
  auto b = Make();
  EXPECT_FALSE(b->Open(&err));
  EXPECT_FALSE(err.empty());
}

TEST_F(SessionTest, ScreenshotWritesAReferenceSizedPng) {
  auto s = Make();
  std::string err;
  ASSERT_TRUE(s->Open(&err) && s->Launch(&err)) << err;
  std::string file = (root_ / "shot.png").string();
  ASSERT_TRUE(s->Screenshot(file, &err)) << err;
  int w = 0, h = 0;
  ASSERT_TRUE(plat::PngFileSize(file, &w, &h));
  // The only image is 200 by 200, so the picture's size follows the reference screen and not the
  // content.
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 1920);
}

TEST_F(SessionTest, FirstScreenThatFailsIsReported) {
  // Open still succeeds without the screen file; Launch is the call that needs it.
  fs::remove(root_ / "content/screens/One.json");
  auto s = Make();
  std::string err;
  ASSERT_TRUE(s->Open(&err)) << err;
  EXPECT_FALSE(s->Launch(&err));
  EXPECT_NE(err.find("One"), std::string::npos) << err;
  EXPECT_EQ(s->engine(), nullptr);
}

// Simulated frames take no real time; a slow answer still arrives on the frame after its request.
TEST_F(SessionTest, HeadlessHttpAnswersArriveOnTheNextFrame) {
  int server = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left at 0, so the system picks a free one and getsockname below reads it back.
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t len = sizeof a;
  getsockname(server, reinterpret_cast<sockaddr*>(&a), &len);
  // Listening starts before the request is made, so the connection can queue even if the thread
  // has not reached accept.
  listen(server, 4);
  std::thread serve([server] {
    int c = accept(server, nullptr, nullptr);
    char buf[2048];
    (void)!recv(c, buf, sizeof buf, 0);
    // 200 ms is about twelve frames of real time, so the single Step below has to wait for the
    // answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
    (void)!send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(c);
  });
  auto s = Make();
  std::string err;
  ASSERT_TRUE(s->Open(&err)) << err;
  ASSERT_TRUE(s->Launch(&err)) << err;
  std::string body;
  // A failed request puts its error in body, so the comparison below prints the reason.
  s->phone().HttpGet(
      "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/c.json",
      [&](const eng::HttpResult& r) { body = r.ok ? r.Text() : "error: " + r.error; });
  s->Step();
  EXPECT_EQ(body, "hello");
  serve.join();
  close(server);
}

}  // namespace
