// The cross-promotion catalogue against a loopback server the test starts: first download, the
// game's own id, newer and equal versions, "showAds" off, the random choice, no network, and
// every fault a hostile or broken server can bring, each leaving the cache as it was.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/random.h"
#include "engine/store/store.h"
#include "game.h"
#include "platform/desktop_phone.h"
#include "platform/desktop_resources.h"
#include "platform/png_file.h"
#include "promo/CrossPromoDescriptor.h"
#include "promo/SelfCrossPromotionHandler.h"
#include "tests/game/fake_audio.h"
#include "tests/game/frontend/boot_world.h"
#include "tests/support/loopback_server.h"

namespace {

using modique::SelfCrossPromotionHandler;
using Server = test_support::LoopbackServer;
namespace fs = std::filesystem;

// Passed to the game as its applicationId and to the parser directly. Entries with this id are
// left out of the kept list.
constexpr const char* kOwnId = "studio.pixie.modique";

// Makes an 8 by 8 picture of one colour. The fill with 255 sets the alpha, and the loop then
// replaces red, green and blue. Different colours give different bytes, which lets a test tell
// which icon ended up in which file.
std::string Png(uint8_t r, uint8_t g, uint8_t b) {
  eng::PixelImage img;
  img.width = img.height = 8;
  img.rgba.assign(8 * 8 * 4, 255);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = r;
    img.rgba[i + 1] = g;
    img.rgba[i + 2] = b;
  }
  std::vector<uint8_t> png;
  std::string err;
  plat::EncodePng(img, &png, &err);
  return std::string(png.begin(), png.end());
}

// A file that cannot be opened reads as empty text, so a wait may compare contents before the file
// exists.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One app object of a descriptor.
std::string App(const std::string& id, const std::string& icon) {
  return R"({"AppTitle": "Title of )" + id + R"(", "IconUrl": ")" + icon + R"(", "Id": ")" + id +
         R"("})";
}
// Builds the catalogue text by hand, so that tests can compare the saved file byte for byte with
// what was served. Entries go into the Android list, the one the handler is expected to use here,
// and the iOS list stays empty.
std::string Descriptor(int version, const std::vector<std::string>& apps) {
  std::string list;
  for (const auto& a : apps) list += (list.empty() ? "" : ", ") + a;
  return "{\"Version\": " + std::to_string(version) + ", \"AppsList-Android\": [" + list +
         "], \"AppsList-iOS\": []}";
}

// Files whose writes can be refused, as a full disk would, and whose decodes can be slow. The
// handler calls them from its worker threads.
class Files final : public eng::Files {
 public:
  // A plain bool, so it has to be set before Launch starts any worker. The two values below are
  // atomic because workers use them while the test thread reads or sets them.
  bool refuseWrites = false;
  std::atomic<int> decodeDelayMs{0};
  std::atomic<int> decodesDone{0};
  std::unique_ptr<eng::PngJob> EncodePngAsync(eng::PixelImage i, std::string p, bool v) override {
    return inner.EncodePngAsync(std::move(i), std::move(p), v);
  }
  bool DecodePng(const std::vector<uint8_t>& png, eng::PixelImage* image,
                 std::string* error) override {
    // The delay comes before the decode and the count after it, so decodesDone rises only when the
    // whole slow job is over.
    std::this_thread::sleep_for(std::chrono::milliseconds(decodeDelayMs.load()));
    const bool ok = inner.DecodePng(png, image, error);
    ++decodesDone;
    return ok;
  }
  bool ReadFile(const std::string& p, std::vector<uint8_t>* b, std::string* e) override {
    return inner.ReadFile(p, b, e);
  }
  bool ReplaceFile(const std::string& p, const std::vector<uint8_t>& b, std::string* e) override {
    // Refusing before the inner call leaves the old file as it was, and the error text is what the
    // test later looks for in the log.
    if (refuseWrites) {
      *e = p + ": No space left on device";
      return false;
    }
    return inner.ReplaceFile(p, b, e);
  }
  plat::DesktopFiles inner;
};

class PromoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    boot_test::RegisterOnce();
    // The process id and test name keep test programs running side by side out of each other's
    // folders. Whatever an earlier run left under the same name is removed first.
    dataDir_ = (fs::temp_directory_path() /
                ("modique-promo-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    observer_ = eng::Log::AddObserver([this](std::string_view l) { lines_.emplace_back(l); });
  }
  void TearDown() override {
    // The engine goes first because it holds pointers to the phone and the files. The observer
    // stays until both are gone, so lines logged while they close still reach lines_, and the
    // folder is deleted once nothing is left to write into it.
    engine_.reset();
    phone_.reset();
    eng::Log::RemoveObserver(observer_);
    fs::remove_all(dataDir_);
  }

  // Launches a screen holding the handler, with the catalogue address on `server`.
  void Launch(bool showAds = true, uint64_t seed = 1, bool splash = false) {
    // A test may launch several times. The old engine must go before the phone and random source
    // it points to are replaced.
    engine_.reset();
    phone_.reset();
    nlohmann::json config = {{"applicationId", kOwnId},
                             {"catalogueUrl", server_.Url("/d.json")},
                             {"storeAddressPrefix", "market://details?id="},
                             {"remote", {{"showAds", showAds}}}};
    plat::PhoneOptions po;
    po.headless = true;
    po.dataDir = dataDir_;
    po.config = config;
    // Short limits let the stalled and dripping servers fail within a test's waiting time: 4 s in
    // total, or 1 s below 256 bytes per second. RunUntil gives up after 12 s, so these must stay
    // well under that.
    po.http.connectTimeoutSeconds = 2;
    po.http.totalTimeoutSeconds = 4;
    po.http.lowSpeedBytesPerSecond = 256;
    po.http.lowSpeedSeconds = 1;
    phone_ = std::make_unique<plat::DesktopPhone>(po);
    // Set before the scene loads, so the handler's first look at the network already sees the
    // wanted state.
    phone_->SetNetwork(network_);
    random_ = std::make_unique<eng::Random>(seed);
    eng::EngineContext ctx;
    ctx.store = store_.get();
    ctx.clock = &clock_;
    ctx.random = random_.get();
    ctx.phone = phone_.get();
    ctx.audio = &audio_;
    ctx.resources = &resources_;
    ctx.files = &files_;
    ctx.config = config;
    ctx.dataDir = dataDir_;
    engine_ = std::make_unique<eng::Engine>(ctx);
    // The phone and engine need each other: the context takes the phone first, and the phone
    // learns of the engine once it exists.
    phone_->SetEngine(engine_.get());
    // The scene is built in code, with the image and both buttons wired to the handler. The splash
    // flag is captured by value because the factory is kept by the engine after Launch returns.
    engine_->SetSceneFactory([splash](eng::Engine& e, const std::string& n, std::string*) {
      auto s = std::make_unique<eng::Scene>(e, n);
      eng::SceneObject* root = s->CreateRoot("CrossPromo");
      auto* h = root->AddComponent<SelfCrossPromotionHandler>();
      h->log = true;
      h->splashLoad = splash;
      h->promoImage = root->AddChild("PromoImage");
      h->promoImage->AddComponent<eng::Image>();
      h->playButton = root->AddChild("PlayBtn");
      h->playButton->AddComponent<eng::Button>();
      h->okButton = root->AddChild("OkBtn");
      h->okButton->AddComponent<eng::Button>();
      return s;
    });
    // A failed ASSERT here returns from Launch alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(engine_->LoadSceneNow("Hub"));
  }
  // Looked up anew on each call, since another Launch replaces the component. It needs a loaded
  // screen: front() on an empty list is undefined.
  SelfCrossPromotionHandler& handler() {
    return *static_cast<SelfCrossPromotionHandler*>(
        engine_->FindComponents("SelfCrossPromotionHandler").front());
  }
  // Frames until `done` holds (or 12 s of real time); the frames it took.
  int RunUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(12);
    int frames = 0;
    while (!done() && std::chrono::steady_clock::now() < end) {
      engine_->Frame(1.0 / 60);
      ++frames;
      // Game time moves by 1/60 s a frame, while this pause gives the transfers and workers real
      // time to finish.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Running out of time is not reported as a failure, so a test has to check its condition again
    // after the wait.
    return frames;
  }
  // Frames for `seconds` of real time, as long as a loopback answer takes.
  void RunFor(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      engine_->Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Frames as a run on simulated time drives them: answers and work off the main loop waited
  // for before each frame. The frames until `done` holds (at most `limit`).
  int RunSettledUntil(const std::function<bool()>& done, int limit = 600) {
    int frames = 0;
    while (!done() && frames < limit) {
      // Requests are settled first, then the work off the main loop, so the frame that follows can
      // use the results of both. No real clock is read here, which makes the frame count
      // comparable between runs.
      phone_->SettleRequests();
      engine_->SettleOutsideWork(5);
      engine_->Frame(1.0 / 60);
      ++frames;
    }
    return frames;
  }
  bool Logged(const std::string& text) const {
    for (const auto& l : lines_)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  int RunUntilLogged(const std::string& text) {
    return RunUntil([&] { return Logged(text); });
  }
  std::string Icon(int i) const {
    return dataDir_ + "/SelfCrossPromo_" + std::to_string(i) + ".png";
  }
  std::string DescriptorFile() const { return dataDir_ + "/Vantor_SelfCrossPromo.json"; }
  // Lays down a cache as an earlier run would have left it, with icons numbered by their place in
  // the list. Each stream is a temporary that closes at the end of its statement, so the files are
  // complete before Launch reads them.
  void WriteCache(const std::string& descriptor, const std::vector<std::string>& icons) {
    std::ofstream(DescriptorFile(), std::ios::binary) << descriptor;
    for (size_t i = 0; i < icons.size(); ++i)
      std::ofstream(Icon(static_cast<int>(i)), std::ios::binary) << icons[i];
  }
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> Cache() const {
    // Names map to contents, so comparing two snapshots finds a changed file as well as an added
    // or missing one.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dataDir_))
      if (e.is_regular_file()) out[e.path().filename().string()] = ReadAll(e.path().string());
    return out;
  }
  void ServeIcons(const std::vector<std::pair<std::string, std::string>>& icons) {
    for (const auto& [path, png] : icons) server_.Body(path, png, "image/png");
  }

  Server server_;  // first, so the game's transfers end before it stops
  bool network_ = true;
  std::string dataDir_;
  std::unique_ptr<eng::SettingsStore> store_ = eng::SettingsStore::InMemory();
  eng::ManualClock clock_{1772445600000, 0};
  std::unique_ptr<eng::Random> random_;
  game_test::FakeAudio audio_;
  plat::DesktopResources resources_{MODIQUE_CONTENT_DIR};
  Files files_;
  std::unique_ptr<plat::DesktopPhone> phone_;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<std::string> lines_;
  int observer_ = 0;
};

TEST_F(PromoTest, FirstDownloadKeepsTheOthersInOrderAndShowsOne) {
  const std::string red = Png(255, 0, 0), blue = Png(0, 0, 255);
  // The game's own entry stands in the middle on purpose. Once it is dropped, com.maker.gamma
  // moves from place 2 to place 1, so its icon must be saved as number 1 and no number 2 may
  // exist.
  const std::string desc = Descriptor(
      3, {App("com.maker.alpha", server_.Url("/a.png")), App(kOwnId, server_.Url("/own.png")),
          App("com.maker.gamma", server_.Url("/c.png"))});
  server_.Body("/d.json", desc);
  ServeIcons({{"/a.png", red}, {"/c.png", blue}});
  ASSERT_NO_FATAL_FAILURE(Launch());
  RunUntil([&] { return handler().chosenIndex >= 0; });

  EXPECT_TRUE(Logged("SelfCrossPromo: First time file load"));
  EXPECT_TRUE(Logged("SelfCrossPromo: data path: " + DescriptorFile()));
  EXPECT_EQ(ReadAll(DescriptorFile()), desc);  // exactly as downloaded
  EXPECT_EQ(ReadAll(Icon(0)), red);            // numbering follows the kept order
  EXPECT_EQ(ReadAll(Icon(1)), blue);
  EXPECT_FALSE(fs::exists(Icon(2)));
  EXPECT_EQ(server_.Hits("/own.png"), 0);
  EXPECT_EQ(handler().AppsCount(), 2);
  EXPECT_TRUE(SelfCrossPromotionHandler::updateDone);

  auto& h = handler();
  EXPECT_TRUE(h.promoImage->activeSelf());
  // Asserted before use, since the next line reads through the pointer.
  ASSERT_TRUE(h.promoImage->GetComponent<eng::Image>()->pixels);
  EXPECT_EQ(h.promoImage->GetComponent<eng::Image>()->pixels->width(), 8);
  // Both buttons go to the chosen game's store page, and only there.
  for (eng::SceneObject* b : {h.playButton, h.okButton}) b->GetComponent<eng::Button>()->Click();
  ASSERT_EQ(phone_->openedUrls().size(), 2u);
  EXPECT_EQ(phone_->openedUrls()[0], "market://details?id=" + h.chosenId);
  EXPECT_EQ(phone_->openedUrls()[1], "market://details?id=" + h.chosenId);
  EXPECT_NE(h.chosenId, kOwnId);
}

TEST_F(PromoTest, NewerVersionWithFewerAppsDeletesTheRestAndRefetches) {
  const std::string old0 = Png(1, 1, 1), old1 = Png(2, 2, 2), old2 = Png(3, 3, 3);
  // Three cached apps against two in the new list: icons 0 and 1 have to be overwritten and icon 2
  // deleted. The cached icon addresses are mere placeholders.
  WriteCache(Descriptor(1, {App("com.a", "x"), App("com.b", "y"), App("com.c", "z")}),
             {old0, old1, old2});
  const std::string new0 = Png(10, 10, 10), new1 = Png(20, 20, 20);
  const std::string desc =
      Descriptor(2, {App("com.a", server_.Url("/a.png")), App("com.d", server_.Url("/d.png"))});
  server_.Body("/d.json", desc);
  ServeIcons({{"/a.png", new0}, {"/d.png", new1}});
  ASSERT_NO_FATAL_FAILURE(Launch());
  // The first wait ends when the last new icon is on disk. The cached list may already have led to
  // a choice such as com.b, so the second wait accepts only ids that the new list contains.
  RunUntil([&] { return server_.Hits("/d.png") > 0 && ReadAll(Icon(1)) == new1; });
  RunUntil([&] { return handler().chosenId == "com.a" || handler().chosenId == "com.d"; });

  EXPECT_EQ(ReadAll(DescriptorFile()), desc);
  EXPECT_EQ(ReadAll(Icon(0)), new0);  // forced replacement, though the file was there
  EXPECT_EQ(ReadAll(Icon(1)), new1);
  EXPECT_FALSE(fs::exists(Icon(2)));
  EXPECT_EQ(handler().AppsCount(), 2);
}

TEST_F(PromoTest, EqualVersionIsIgnoredThoughItsContentDiffers) {
  const std::string cached = Descriptor(4, {App("com.a", server_.Url("/a.png"))});
  WriteCache(cached, {Png(5, 5, 5)});
  // The same version number with a different app: the number alone decides, so neither the
  // descriptor nor its icon may be taken.
  server_.Body("/d.json", Descriptor(4, {App("com.z", server_.Url("/z.png"))}));
  const auto before = Cache();
  ASSERT_NO_FATAL_FAILURE(Launch());
  RunUntilLogged("SelfCrossPromo: Downloaded version is not new.");
  EXPECT_TRUE(Logged("SelfCrossPromo: Downloaded version is not new."));
  EXPECT_EQ(Cache(), before);
  EXPECT_EQ(server_.Hits("/z.png"), 0);
  EXPECT_EQ(handler().chosenId, "com.a");
}

TEST_F(PromoTest, ShowAdsOffOnlyHidesTheImage) {
  WriteCache(Descriptor(1, {App("com.a", server_.Url("/a.png"))}), {Png(5, 5, 5)});
  const auto before = Cache();
  ASSERT_NO_FATAL_FAILURE(Launch(/*showAds=*/false));
  RunFor(1);  // give any request its time
  EXPECT_FALSE(handler().promoImage->activeSelf());
  // No request at all may go out, not even for the descriptor, and an index of -1 means no game
  // was chosen.
  EXPECT_EQ(server_.TotalHits(), 0);
  EXPECT_EQ(Cache(), before);
  EXPECT_EQ(handler().chosenIndex, -1);
  EXPECT_FALSE(SelfCrossPromotionHandler::updateDone);
}

// Offline with a cache: the cache is shown at once; across seeds every item comes up.
TEST_F(PromoTest, NoNetworkShowsTheCacheAndTheChoiceCoversEveryItem) {
  WriteCache(Descriptor(1, {App("com.a", ""), App("com.b", ""), App("com.c", "")}),
             {Png(1, 0, 0), Png(0, 1, 0), Png(0, 0, 1)});
  network_ = false;
  std::set<int> seen;
  // Each seed is a fresh launch and so a fresh choice. The loop stops once all three indexes have
  // come up, and 40 seeds is the upper limit.
  for (uint64_t seed = 1; seed <= 40 && seen.size() < 3; ++seed) {
    ASSERT_NO_FATAL_FAILURE(Launch(true, seed));
    RunUntil([&] { return handler().chosenIndex >= 0; });
    auto& h = handler();
    ASSERT_GE(h.chosenIndex, 0);
    // Ties the id to the index: index 2 must give "com.c". A choice that mixed up the two would
    // point at another game's icon.
    EXPECT_EQ(h.chosenId, std::string("com.") + char('a' + h.chosenIndex));
    EXPECT_TRUE(h.promoImage->activeSelf());
    seen.insert(h.chosenIndex);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(server_.TotalHits(), 0);
}

TEST_F(PromoTest, SplashLoadKeepsTheCacheAndNeverTouchesTheImage) {
  server_.Body("/d.json", Descriptor(1, {App("com.a", server_.Url("/a.png"))}));
  ServeIcons({{"/a.png", Png(9, 9, 9)}});
  ASSERT_NO_FATAL_FAILURE(Launch(true, 1, /*splash=*/true));
  // The icon on disk shows that the download ran to its end. The extra second then gives a late
  // change to the image time to show itself.
  RunUntil([&] { return fs::exists(Icon(0)); });
  RunFor(1);
  EXPECT_TRUE(fs::exists(Icon(0)));
  EXPECT_TRUE(handler().promoImage->activeSelf());  // as the screen left it
  EXPECT_FALSE(handler().promoImage->GetComponent<eng::Image>()->pixels);
  EXPECT_EQ(handler().chosenIndex, -1);
}

// A server that breaks every rule: the cached catalogue stays byte for byte, frames keep running
// while the answer is out, and the log says what happened.
TEST_F(PromoTest, HostileDescriptorsLeaveTheCacheAsItWas) {
  struct Case {
    const char* name;
    Server::Handler serve;
    const char* logged;
  };
  // Wraps a fixed answer in a handler that sends it unchanged, so a case can break HTTP in ways
  // the server's normal calls would not. The text is captured by value because the handler runs
  // after this call returns.
  const auto raw = [](std::string r) { return [r](Server&, int fd) { Server::Send(fd, r); }; };
  // 200,000 bytes in all, under the 1,048,576 limit, so the text gets past the size check and the
  // parser itself must cope with the depth.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  const std::vector<Case> cases = {
      {"500", raw("HTTP/1.1 500 Oops\r\nContent-Length: 4\r\nConnection: close\r\n\r\nfail"),
       "HTTP status 500"},
      {"stalled", [](Server& s, int) { s.Sleep(8); }, "descriptor download failed"},
      {"slow drip",
       [](Server& s, int fd) {
         // Promises 5000 bytes and sends one every 0.1 s, about 10 bytes a second. That is far
         // below the 256 set in Launch, so the client gives up before the 80 steps, 8 s, are over.
         Server::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n");
         for (int i = 0; i < 80 && Server::Send(fd, "{"); ++i) s.Sleep(0.1);
       },
       "descriptor download failed"},
      {"30 MB, no length",
       [](Server& s, int fd) {
         // Without a Content-Length the size cannot be refused in advance, so the limit has to act
         // on the bytes as they arrive.
         Server::Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
         const std::string chunk(64 * 1024, ' ');
         // 480 chunks of 64 KiB make 30 MiB, while 16 chunks already reach the limit. The loop
         // ends early when a send fails because the client has hung up, or when the server is
         // stopping.
         for (int i = 0; i < 480 && !s.stopping() && Server::Send(fd, chunk); ++i) {
         }
       },
       "larger than 1048576 bytes"},
      {"redirect to file:",
       raw("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
           "Connection: close\r\n\r\n"),
       "descriptor download failed"},
      {"truncated",
       raw("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n{\"Version\": 9"),
       "descriptor download failed"},
      {"nested 100,000 deep",
       raw("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(deep.size()) +
           "\r\nConnection: close\r\n\r\n" + deep),
       "SelfCrossPromo: Error parsing downloaded descriptor file"},
      {"huge version",
       raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"Version\": 1e300, "
           "\"AppsList-Android\": []}"),
       "SelfCrossPromo: Json parse error"},
      {"wrong types",
       raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{\"Version\": 9, \"AppsList-Android\": "
           "[{\"AppTitle\": 1, \"IconUrl\": [], \"Id\": {}}]}"),
       "SelfCrossPromo: Json parse error"},
  };
  // Version 1, so the answers that claim version 9 would count as newer and replace it if the
  // handler took them.
  const std::string cached = Descriptor(1, {App("com.cached", server_.Url("/cached.png"))});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is static and outlives a launch, so it is cleared to let each case begin as a new
    // run would.
    SelfCrossPromotionHandler::updateDone = false;
    // Several cases wait for the same message. A line left from the case before would end the wait
    // at once.
    lines_.clear();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    WriteCache(cached, {Png(7, 7, 7)});
    const auto before = Cache();
    server_.On("/d.json", c.serve);
    ASSERT_NO_FATAL_FAILURE(Launch());
    const int frames = RunUntilLogged(c.logged);
    EXPECT_TRUE(Logged(c.logged));
    // At least one frame ran before the message came, so Launch did not block until the answer was
    // in.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(Cache(), before);
    EXPECT_EQ(handler().chosenId, "com.cached");
    EXPECT_TRUE(handler().promoImage->activeSelf());
  }
}

TEST_F(PromoTest, BadIconsAndUnsafeIdsAreDroppedAndTheRestGoOn) {
  const std::string good = Png(0, 200, 0);
  // Only the entry with the bad id leaves the list. The other three move up: com.text is 0,
  // com.good is 1 and com.noicon is 2.
  server_.Body("/d.json",
               Descriptor(1, {App("com.bad/../../x", server_.Url("/x.png")),
                              App("com.text", server_.Url("/text.png")),
                              App("com.good", server_.Url("/good.png")), App("com.noicon", "")}));
  ServeIcons({{"/text.png", "<html>not a picture</html>"}, {"/good.png", good}});
  ASSERT_NO_FATAL_FAILURE(Launch());
  // Any of the three may be chosen, so the last check ties the image's visibility to index 1, the
  // one entry with a usable icon.
  RunUntil([&] { return handler().chosenIndex >= 0; });

  EXPECT_TRUE(Logged("unsafe id \"com.bad/../../x\""));
  EXPECT_EQ(server_.Hits("/x.png"), 0);
  EXPECT_EQ(handler().AppsCount(), 3);
  EXPECT_TRUE(Logged("icon 0 is not a PNG"));
  EXPECT_TRUE(Logged("SelfCrossPromo: Failded to load image"));
  EXPECT_FALSE(fs::exists(Icon(0)));  // not written
  EXPECT_EQ(ReadAll(Icon(1)), good);
  EXPECT_FALSE(fs::exists(Icon(2)));
  // A chosen game without an icon is not shown.
  EXPECT_EQ(handler().promoImage->activeSelf(), handler().chosenIndex == 1);
}

TEST_F(PromoTest, AFullDiskKeepsTheOldCache) {
  WriteCache(Descriptor(1, {App("com.a", server_.Url("/a.png"))}), {Png(5, 5, 5)});
  server_.Body("/d.json", Descriptor(2, {App("com.b", server_.Url("/b.png"))}));
  ServeIcons({{"/b.png", Png(6, 6, 6)}});
  const auto before = Cache();
  // Set after WriteCache, which writes straight to disk, and before Launch, so that only the
  // handler's own writes are refused.
  files_.refuseWrites = true;
  ASSERT_NO_FATAL_FAILURE(Launch());
  RunUntilLogged("descriptor not saved");
  EXPECT_TRUE(Logged("No space left on device"));
  EXPECT_EQ(Cache(), before);
  EXPECT_EQ(handler().chosenId, "com.a");
  // The new icon is not even requested once its descriptor could not be saved; otherwise the old
  // list could end up beside new pictures.
  EXPECT_EQ(server_.Hits("/b.png"), 0);
}

TEST_F(PromoTest, ADamagedCacheIsReplacedByAFirstDownload) {
  // The list is cut off, so the cache gives no usable version. The download carries version 1,
  // lower than the 3 in the damaged text, and must be taken all the same.
  WriteCache("{\"Version\": 3, \"AppsList-Android\": [", {});
  const std::string desc = Descriptor(1, {App("com.a", server_.Url("/a.png"))});
  server_.Body("/d.json", desc);
  ServeIcons({{"/a.png", Png(5, 5, 5)}});
  ASSERT_NO_FATAL_FAILURE(Launch());
  RunUntil([&] { return handler().chosenIndex >= 0; });
  EXPECT_TRUE(Logged("SelfCrossPromo: Json parse error"));
  EXPECT_TRUE(Logged("SelfCrossPromo: desciptor is NULL"));
  EXPECT_TRUE(Logged("SelfCrossPromo: First time file load"));
  EXPECT_EQ(ReadAll(DescriptorFile()), desc);
}

// Icons are checked, written and decoded off the main loop; a run on simulated time sees each
// result on the same frame however slow the worker is, so the same script gives the same run.
TEST_F(PromoTest, SettledFramesDoNotDependOnTheWorkersSpeed) {
  const std::string desc =
      Descriptor(1, {App("com.a", server_.Url("/a.png")), App("com.b", server_.Url("/b.png"))});
  server_.Body("/d.json", desc);
  ServeIcons({{"/a.png", Png(1, 2, 3)}, {"/b.png", Png(4, 5, 6)}});
  std::vector<int> frames;
  std::vector<std::vector<std::string>> logs;
  // The two passes differ in decode time alone, 0 ms against 60 ms. Both use the default seed, so
  // the random choice is the same too.
  for (int delay : {0, 60}) {
    SCOPED_TRACE(delay);
    SelfCrossPromotionHandler::updateDone = false;
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    files_.decodeDelayMs = delay;
    ASSERT_NO_FATAL_FAILURE(Launch());
    // Cleared after Launch, so the logs compared hold only the lines written while the frames ran.
    lines_.clear();
    frames.push_back(RunSettledUntil([&] { return handler().chosenIndex >= 0; }));
    EXPECT_TRUE(handler().promoImage->activeSelf());
    logs.push_back(lines_);
  }
  // 600 is the limit of RunSettledUntil. Without this check two runs that both gave up would count
  // as equal.
  EXPECT_LT(frames[0], 600);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(logs[0], logs[1]);
}

// A screen that goes while an icon is still being decoded waits for it: the work uses the
// engine's files, which may go with the engine.
TEST_F(PromoTest, AScreenGoneMidDecodeWaitsForTheWork) {
  server_.Body("/d.json", Descriptor(1, {App("com.a", server_.Url("/a.png"))}));
  ServeIcons({{"/a.png", Png(1, 2, 3)}});
  // The decode takes at least 150 ms, which leaves room for the 50 ms wait below to end while it
  // is still going on.
  files_.decodeDelayMs = 150;
  ASSERT_NO_FATAL_FAILURE(Launch());
  RunUntilLogged("Path is ");
  RunUntil([&] { return server_.Hits("/a.png") > 0; });
  RunFor(0.05);  // the answer is in and its check has begun
  // Makes sure the case is the intended one: had the decode finished already, the reset would have
  // nothing to wait for.
  ASSERT_EQ(files_.decodesDone, 0);
  // The reset must block until the worker is done. A count of 1 straight after it proves that, as
  // no further frame runs.
  engine_.reset();
  EXPECT_EQ(files_.decodesDone, 1);
}

// The parser alone: a table of descriptors it must refuse or trim.
TEST(CrossPromoDescriptor, RefusesWhatItCannotTrust) {
  struct Case {
    const char* text;
    bool ok;
    int apps;
  };
  // A wrong type or missing field refuses the whole descriptor, while a bad id costs just its own
  // entry. In the last case the id with a semicolon and spaces, the empty one and the game's own
  // are dropped, so one of four remains. Version 2147483648 is one above the largest signed 32-bit
  // number.
  const Case cases[] = {
      {R"({"Version": 2, "AppsList-Android": [{"AppTitle": "A", "IconUrl": "u", "Id": "a.b_C9"}]})",
       true, 1},
      {R"({"Version": 2, "AppsList-Android": []})", true, 0},
      {R"({"Version": -1, "AppsList-Android": []})", false, 0},
      {R"({"Version": 2147483648, "AppsList-Android": []})", false, 0},
      {R"({"Version": 1.5, "AppsList-Android": []})", false, 0},
      {R"({"Version": "2", "AppsList-Android": []})", false, 0},
      {R"({"AppsList-Android": []})", false, 0},
      {R"({"Version": 2, "AppsList-iOS": []})", false, 0},
      {R"({"Version": 2, "AppsList-Android": {}})", false, 0},
      {R"({"Version": 2, "AppsList-Android": [3]})", false, 0},
      {R"({"Version": 2, "AppsList-Android": [{"AppTitle": "A", "Id": "a"}]})", false, 0},
      {R"([1, 2])", false, 0},
      {R"({"Version": 2, // comment
           "AppsList-Android": []})",
       false, 0},
      {R"({"Version": 2, "AppsList-Android": [{"AppTitle": "A", "IconUrl": "u", "Id": "a;rm -rf"},
           {"AppTitle": "B", "IconUrl": "u", "Id": ""}, {"AppTitle": "C", "IconUrl": "u",
           "Id": "studio.pixie.modique"}, {"AppTitle": "D", "IconUrl": "u", "Id": "ok.id"}]})",
       true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    modique::CrossPromoDescriptor d;
    std::string error;
    std::vector<std::string> dropped;
    // The text goes straight to the parser, with no server, cache or engine, and the own id is
    // passed in as an argument.
    EXPECT_EQ(modique::promo::ParseDescriptor(c.text, kOwnId, &d, &error, &dropped), c.ok);
    if (c.ok) {
      EXPECT_EQ(d.AppsCount, c.apps);
    } else {
      // A refusal has to give a reason, since the text is what a log can show.
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
