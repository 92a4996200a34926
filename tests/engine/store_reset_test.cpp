// A reset keeps the old store under a stamped name beside a fresh one; a second reset with the
// same stamp keeps both old stores.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/store.h"
#include "platform/folder_locks.h"

namespace {

namespace fs = std::filesystem;

TEST(StoreResetTest, MovesTheStoreAsideAndNeverOverAnEarlierOne) {
  char tmpl[] = "/tmp/store_reset_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  plat::FlockFolderLocks locks;
  std::string aside, error;

  // No store yet: nothing to keep.
  EXPECT_TRUE(eng::SettingsStore::MoveAside(dir, "20260302-100000", &aside, &error));
  EXPECT_TRUE(aside.empty());

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    {
      auto store = eng::SettingsStore::Open(dir, locks, &error);
      ASSERT_NE(store, nullptr) << error;
      EXPECT_FALSE(store->Contains("TotalCoins"));
      store->WriteInt("TotalCoins", 100 * round);
    }
    ASSERT_TRUE(eng::SettingsStore::MoveAside(dir, "20260302-100000", &aside, &error)) << error;
    EXPECT_EQ(aside, round == 1 ? "settings.db.reset-20260302-100000"
                                : "settings.db.reset-20260302-100000-2");
    EXPECT_FALSE(fs::exists(dir + "/settings.db"));
  }
  // Each kept store still holds its progress.
  for (const char* kept :
       {"settings.db.reset-20260302-100000", "settings.db.reset-20260302-100000-2"}) {
    const std::string sub = dir + "/" + kept + ".d";
    fs::create_directory(sub);
    fs::copy_file(dir + "/" + kept, sub + "/settings.db");
    auto store = eng::SettingsStore::Open(sub, locks, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->ReadInt("TotalCoins"), std::string(kept).back() == '2' ? 200 : 100);
  }
  fs::remove_all(dir);
}

}  // namespace
