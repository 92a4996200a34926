// Desktop phone services: gallery names, address schemes, notifications kept across runs,
// remote settings and the toast overlay.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/store/clock.h"
#include "platform/desktop_phone.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own, named after the process and the test, and a clock
// that moves only when told to. Phones built from Options() within one test share both, so
// constructing a second phone stands for restarting the game.
class PhoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("modique-phone-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  plat::PhoneOptions Options() {
    plat::PhoneOptions o;
    o.headless = true;
    o.dataDir = dir_.string();
    // The phone gets a pointer to the fixture's clock, which outlives the phones because they are
    // locals of the test body.
    o.clock = &clock_;
    return o;
  }
  fs::path dir_;
  eng::ManualClock clock_{1'700'000'000'000, 0};
};

TEST_F(PhoneTest, GalleryNumbersMakeNamesUnique) {
  plat::DesktopPhone phone(Options());
  std::vector<uint8_t> png = {1, 2, 3};
  std::string err;
  // {0} is replaced by a number starting at 1. Saving again with the same pattern takes 2, so the
  // first picture is not overwritten. The three bytes are written as they are, without being
  // checked as a picture.
  std::string a = phone.SaveToGallery(png, "Modique Captures", "Look_{0}.png", &err);
  std::string b = phone.SaveToGallery(png, "Modique Captures", "Look_{0}.png", &err);
  EXPECT_EQ(a, (dir_ / "Pictures/Modique Captures/Look_1.png").string()) << err;
  EXPECT_EQ(b, (dir_ / "Pictures/Modique Captures/Look_2.png").string());
  EXPECT_EQ(fs::file_size(a), 3u);
}

TEST_F(PhoneTest, GalleryRefusesPathsAndNoPermission) {
  plat::DesktopPhone phone(Options());
  std::vector<uint8_t> png = {1};
  // The pairs cover a parent folder in the album, a parent folder in the name, a subfolder in the
  // name, an empty album and a name starting with a dot. A refusal returns an empty path and fills
  // err.
  for (auto [album, name] :
       std::vector<std::pair<std::string, std::string>>{{"../outside", "a.png"},
                                                        {"Album", "../../a.png"},
                                                        {"Album", "sub/a.png"},
                                                        {"", "a.png"},
                                                        {"Album", ".hidden"}}) {
    std::string err;
    EXPECT_EQ(phone.SaveToGallery(png, album, name, &err), "") << album << " / " << name;
    EXPECT_FALSE(err.empty());
  }
  // The album and name used next are acceptable ones, so the missing permission is what causes the
  // refusal.
  phone.SetPermission(false);
  std::string err;
  EXPECT_EQ(phone.SaveToGallery(png, "Album", "a.png", &err), "");
  EXPECT_NE(err.find("permission"), std::string::npos);
  EXPECT_FALSE(phone.HasStoragePermission());
}

TEST_F(PhoneTest, OpenUrlTakesOnlyExpectedSchemes) {
  plat::DesktopPhone phone(Options());
  // The scheme alone does not decide: the https address with a line break in it is refused too.
  // Text starting with a dash is refused as well, since a command-line opener could take it for an
  // option.
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {{"https://example.com/app", true}, {"http://example.com", true},
               {"market://details?id=x", true},   {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},    {"-e echo", false},
               {"https://x\n--flag", false},      {"", false}};
  for (const auto& c : cases) EXPECT_EQ(phone.OpenUrl(c.url), c.ok) << c.url;
  // Only the three accepted addresses are recorded; refused ones leave no entry.
  EXPECT_EQ(phone.openedUrls().size(), 3u);
}

TEST_F(PhoneTest, NotificationsSurviveARestartAndArriveWhenDue) {
  {
    // The inner scope destroys this phone, so the one created after it can know the notifications
    // only from the file in the data folder.
    plat::DesktopPhone phone(Options());
    phone.ScheduleNotification(
        {1, "Come back", "Your looks miss you", 3600, "icon_0", "icon_1", "Opened from a test"});
    phone.ScheduleNotification({2, "Gift", "A gift waits", 60});
    // Reusing id 2 replaces the earlier entry instead of adding a third, and its delay becomes 120
    // seconds.
    phone.ScheduleNotification({2, "Gift", "Replaced", 120});
    ASSERT_EQ(phone.pendingNotifications().size(), 2u);
  }
  plat::DesktopPhone phone(Options());
  ASSERT_EQ(phone.pendingNotifications().size(), 2u);
  // The icons and the data come back with the notification after a restart.
  const auto& kept = phone.pendingNotifications()[0];
  EXPECT_EQ(kept.smallIcon, "icon_0");
  EXPECT_EQ(kept.largeIcon, "icon_1");
  EXPECT_EQ(kept.data, "Opened from a test");
  // Due times follow the clock, not the seconds passed to Tick: at 119 s nothing is delivered, and
  // at 121 s id 2 goes while id 1, due at 3600 s, stays.
  clock_.AdvanceMs(119'000);
  phone.Tick(0.016);
  EXPECT_EQ(phone.pendingNotifications().size(), 2u);
  clock_.AdvanceMs(2'000);
  phone.Tick(0.016);
  ASSERT_EQ(phone.pendingNotifications().size(), 1u);
  EXPECT_EQ(phone.pendingNotifications()[0].id, 1);
  phone.CancelAllNotifications();
  // Cancelling must reach the file too, otherwise this third phone would load id 1 again.
  plat::DesktopPhone again(Options());
  EXPECT_TRUE(again.pendingNotifications().empty());
}

TEST_F(PhoneTest, DamagedNotificationFileIsMovedAsideAndTheGameStartsEmpty) {
  // The texts range from broken JSON through values of the wrong type to numbers that do not fit:
  // 1e400 exceeds a double, 1e300 exceeds a 64-bit integer, and 4294967296 is 2^32, one more than
  // 32 bits can hold. The last one is nested far too deeply.
  for (const std::string& text : std::vector<std::string>{
           "{ not json", R"({"pending":[{"id":"x"}]})", R"({"pending":[{"title":5}]})",
           R"({"title":5})", R"({"pending":[{"id":1,"due":1e300}]})",
           R"({"pending":[{"data":[]}]})", R"({"pending":[{"due":1e400}]})",
           R"({"pending":[{"id":4294967296}]})",
           std::string(100000, '[') + std::string(100000, ']')}) {
    // The folder is emptied for each text, so the count of moved files below belongs to this case
    // alone.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "notifications.json") << text;
    plat::DesktopPhone phone(Options());
    EXPECT_TRUE(phone.pendingNotifications().empty()) << text.substr(0, 40);
    EXPECT_FALSE(fs::exists(dir_ / "notifications.json")) << text.substr(0, 40);
    int aside = 0;
    // The name is matched by its beginning only, because a varying ending follows "damaged-".
    // Exactly one such file means the damaged text was kept rather than deleted.
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("notifications.json.damaged-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1) << text.substr(0, 40);
    // The next notification is saved to a fresh file.
    phone.ScheduleNotification({3, "t", "b", 60});
    // A second phone reads the folder again, which proves that the new notification was written to
    // disk and not just held in memory.
    EXPECT_EQ(plat::DesktopPhone(Options()).pendingNotifications().size(), 1u);
  }
}

TEST_F(PhoneTest, RemoteSettingsComeFromTheConfiguration) {
  plat::PhoneOptions o = Options();
  o.config = nlohmann::json::parse(R"({"remote": {"showAds": false, "flag": 1}})");
  plat::DesktopPhone phone(o);
  // The fallback passed here is the opposite of the configured value, so the result must come from
  // the configuration. The number 1 counts as true in the next line, and a missing key returns the
  // fallback.
  EXPECT_FALSE(phone.RemoteBool("showAds", true));
  EXPECT_TRUE(phone.RemoteBool("flag", false));
  EXPECT_TRUE(phone.RemoteBool("missing", true));
}

TEST_F(PhoneTest, ToastShowsForItsDurationAsAPillWithText) {
  plat::DesktopPhone phone(Options());
  std::vector<eng::DrawItem> items;
  phone.AppendOverlay(&items);
  EXPECT_TRUE(items.empty());
  phone.Toast("Image Save To Gallery", 2);
  phone.AppendOverlay(&items);
  // One toast makes two items, and their order matters: the background comes first so that the
  // text is drawn over it.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, eng::DrawItem::Sprite);
  // y grows downwards on a reference picture 1920 high, so the toast sits in the lower part of the
  // screen.
  EXPECT_GT(items[0].center.y, 1500);
  ASSERT_EQ(items[1].kind, eng::DrawItem::Label);
  EXPECT_EQ(items[1].text->text, "Image Save To Gallery");
  // With a duration of 2 seconds the toast is still there after 1.9 and gone after 2.1 in total.
  phone.Tick(1.9);
  EXPECT_TRUE(phone.toastShown());
  phone.Tick(0.2);
  EXPECT_FALSE(phone.toastShown());
  items.clear();
  phone.AppendOverlay(&items);
  EXPECT_TRUE(items.empty());
}

TEST_F(PhoneTest, ShareIsRecorded) {
  plat::DesktopPhone phone(Options());
  phone.Share("", "", "Look at my outfit");
  ASSERT_EQ(phone.shares().size(), 1u);
  EXPECT_EQ(phone.shares()[0].text, "Look at my outfit");
}

TEST(PicturesDir, FollowsTheUserDirsFile) {
  fs::path cfg = fs::temp_directory_path() / ("modique-userdirs-" + std::to_string(getpid()));
  fs::create_directories(cfg);
  std::ofstream(cfg / "user-dirs.dirs") << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const char* oldCfg = std::getenv("XDG_CONFIG_HOME");
  const char* oldPic = std::getenv("XDG_PICTURES_DIR");
  // The values are copied because the pointers returned by getenv may no longer be valid once
  // setenv or unsetenv changes the environment.
  std::string keepCfg = oldCfg ? oldCfg : "", keepPic = oldPic ? oldPic : "";
  setenv("XDG_CONFIG_HOME", cfg.c_str(), 1);
  // The environment variable takes precedence over the file, so it has to be absent for the first
  // check. That check also shows that $HOME inside the file is expanded.
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(plat::UserPicturesDir(), std::string(std::getenv("HOME")) + "/Bilder");
  setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
  EXPECT_EQ(plat::UserPicturesDir(), "/srv/pics");
  // The pointer is tested, not the copied string, so a variable that was set but empty is restored
  // as empty and one that was unset is removed again. Later tests in this process depend on that.
  if (oldCfg)
    setenv("XDG_CONFIG_HOME", keepCfg.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  if (oldPic)
    setenv("XDG_PICTURES_DIR", keepPic.c_str(), 1);
  else
    unsetenv("XDG_PICTURES_DIR");
  fs::remove_all(cfg);
}

}  // namespace
