/*
 * Checks the catalogue loader and its fault checker against the real content folder and against
 * spoiled copies of it. CheckCatalogue gathers its faults as lines in a list, which the tests join
 * and search for the expected text, while Load gives one error that names the file and the entry.
 * A spoiling test reads a JSON file from a ContentCopy, changes it and writes it back before
 * running either of them, so the real catalogue stays as it was. Entries are picked by position,
 * so reordering the real files changes which one gets spoiled.
 */
#include "catalogue/catalogue.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The path is fixed at build time by a macro, and the built pictures, sounds and fonts must
// already be there when the tests run.
const std::string kContent = MODIQUE_CONTENT_DIR;

// Ending each fault with a newline keeps an expected text from matching across two neighbouring
// faults.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// A file that cannot be opened reads as empty text, which json::parse rejects with an exception,
// so a test cannot carry on with empty data.
json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

// A content folder whose pictures, sounds and fonts are the built ones, with a copy of the
// real catalogue that a test may spoil.
class ContentCopy {
 public:
  ContentCopy() {
    // The process id keeps test runs going on at the same time apart, and the counter keeps apart
    // the copies within one run, two of which can be alive at once.
    dir_ = fs::temp_directory_path() /
           ("modique-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    // Clears what an earlier process with the same id may have left, since copy_file fails when
    // its target exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "catalogue");
    // These three are links, so writing below them would change the built content itself; only the
    // catalogue folder may be spoiled.
    for (const char* sub : {"pictures", "sounds", "fonts"})
      fs::create_directory_symlink(fs::path(kContent) / sub, dir_ / sub);
    for (const char* f : {"wardrobe.json", "events.json", "names.json", "texts.json"})
      fs::copy_file(fs::path(kContent) / "catalogue" / f, dir_ / "catalogue" / f);
  }
  // remove_all deletes the links without following them, so the built folders survive.
  ~ContentCopy() { fs::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }
  json Read(const std::string& file) const { return ReadJson(dir_ / "catalogue" / file); }
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before a checker opens it.
  void Write(const std::string& file, const json& j) const {
    std::ofstream(dir_ / "catalogue" / file) << j.dump(1);
  }

 private:
  fs::path dir_;
  static inline int counter_ = 0;
};

}  // namespace

TEST(Catalogue, RealCatalogueIsClean) {
  std::vector<std::string> faults;
  EXPECT_TRUE(modique::CheckCatalogue(kContent, &faults)) << Joined(faults);
  EXPECT_TRUE(faults.empty());
}

TEST(Catalogue, LoadsTheRealCatalogue) {
  modique::Catalogue c;
  std::string error;
  ASSERT_TRUE(c.Load(kContent, &error)) << error;
  // An exact count fails as soon as an entry is added or removed, while the lower bounds below let
  // a list grow.
  EXPECT_EQ(c.rivals.size(), 31u);
  EXPECT_EQ(c.rivals.front(), "Fuzzy Bunny");
  EXPECT_EQ(c.rivals.back(), "Cute Panda");
  EXPECT_GE(c.opponents.size(), 14u);
  EXPECT_GE(c.displayNames.size(), 15u);
  for (const auto& id : modique::CatalogueCategoryIds()) EXPECT_NE(c.Find(id), nullptr) << id;
  const auto* dress = c.Find("dress");
  ASSERT_NE(dress, nullptr);
  EXPECT_GE(dress->items.size(), 13u);
  EXPECT_EQ(c.Find("maxi")->items.size(), 12u);
  EXPECT_EQ(c.Find("shrug")->items.size(), 10u);
  EXPECT_EQ(c.Find("skin")->items.size(), 6u);
  // Item numbers start at 1, so 0 and 99 both give null, just as an unknown category does.
  const auto* first = c.Item("dress", 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->picture, "dress/1");
  EXPECT_EQ(first->lock, modique::LockKind::Free);
  EXPECT_EQ(c.Item("dress", 0), nullptr);
  EXPECT_EQ(c.Item("dress", 99), nullptr);
  EXPECT_EQ(c.Item("nothing", 1), nullptr);
  // the premium skin tones are bought with coins under the tone keys
  EXPECT_EQ(c.Item("skin", 4)->key, "Skin3");
  // Items count from 1 and tone keys from Skin0, which is why item 4 is the one keyed Skin3.
  EXPECT_EQ(c.Item("skin", 4)->price, 20000);
  EXPECT_EQ(c.Item("skin", 5)->price, 40000);
  EXPECT_FALSE(c.freeModeEvents.empty());
  EXPECT_FALSE(c.competitionEvents.empty());
  // The second argument is what comes back for an id the catalogue does not hold.
  EXPECT_EQ(c.Text("no such text", "x"), "x");
}

TEST(Catalogue, EveryCategoryMixesFreeAndLockedItems) {
  modique::Catalogue c;
  std::string error;
  ASSERT_TRUE(c.Load(kContent, &error)) << error;
  for (const auto& cat : c.categories) {
    if (cat.id == "skin") continue;  // tones are bought or watched for, one is always owned
    int free = 0;
    for (const auto& it : cat.items) free += it.lock == modique::LockKind::Free;
    // More than half must be free: of 12 items 7 pass (14 > 12), while 6 do not (12 > 12 is
    // false).
    EXPECT_GT(free * 2, static_cast<int>(cat.items.size())) << cat.id << ": mostly free";
    EXPECT_LT(free, static_cast<int>(cat.items.size())) << cat.id << ": something to unlock";
  }
}

struct BrokenCase {
  const char* name;
  // A plain function pointer takes only lambdas without captures, so a case can change nothing but
  // the JSON it is handed.
  void (*spoil)(json& wardrobe);
  const char* expected;  // a fault line must contain this
};

TEST(Catalogue, BrokenEntriesAreNamed) {
  // Indexes here count from 0 and the reported numbers from 1: items[2] is Dress3, and items[0]
  // without its key is reported as item 1. Giving Dress1 to a top shows that keys must be unique
  // across categories, not just within one.
  const BrokenCase cases[] = {
      {"missing picture", [](json& w) { w["categories"][0]["items"][2]["picture"] = "dress/77"; },
       "catalogue/wardrobe.json: dress/Dress3: picture \"dress/77\" missing"},
      {"missing icon", [](json& w) { w["categories"][1]["items"][0]["icon"] = "icons/skirt/none"; },
       "skirt/Skirt1: icon \"icons/skirt/none\" missing"},
      {"duplicate key", [](json& w) { w["categories"][2]["items"][1]["key"] = "Dress1"; },
       "top/Dress1: duplicate key (also dress item 1)"},
      {"bad lock kind", [](json& w) { w["categories"][0]["items"][4]["lock"] = "gems"; },
       "dress/Dress5: bad lock kind \"gems\""},
      {"coin lock without price", [](json& w) { w["categories"][0]["items"][5]["price"] = 0; },
       "dress/Dress6: coin lock without a price"},
      {"timed lock without hours", [](json& w) { w["categories"][0]["items"][11].erase("hours"); },
       "dress/Dress12: timed lock without \"hours\""},
      {"gift lock without its reward",
       [](json& w) { w["categories"][0]["items"][0]["lock"] = "gift"; },
       "dress/Dress1: gift lock without a \"reward\" of 1, 2 or 3"},
      {"missing key", [](json& w) { w["categories"][0]["items"][0].erase("key"); },
       "dress/item 1: missing \"key\""},
      {"unknown category", [](json& w) { w["categories"][0]["id"] = "hats"; },
       "hats: unknown category id"},
      {"skin tone without hands",
       [](json& w) {
         // The real skin list has six items, so this one is the seventh and needs hands/ch7. Its
         // picture and icon reuse existing ones, which leaves the hand picture as the thing that
         // is missing.
         auto& skin = w["categories"][11];
         skin["items"].push_back({{"key", "Skin6"},
                                  {"picture", "body/1"},
                                  {"icon", "icons/skin/1"},
                                  {"price", 0},
                                  {"lock", "free"}});
       },
       "skin/Skin6: hand picture \"hands/ch7\" missing"},
  };
  for (const auto& tc : cases) {
    // A new copy for each case keeps one case's damage out of the next.
    ContentCopy content;
    json w = content.Read("wardrobe.json");
    // The skin case reaches its category by index 11, so a reordered wardrobe must stop the test
    // here rather than spoil another category.
    ASSERT_EQ(w["categories"][11]["id"], "skin");
    tc.spoil(w);
    content.Write("wardrobe.json", w);
    std::vector<std::string> faults;
    EXPECT_FALSE(modique::CheckCatalogue(content.dir(), &faults)) << tc.name;
    // Looks for the expected text anywhere in the joined faults, so a spoiled entry may cause
    // further faults without failing the case.
    EXPECT_NE(Joined(faults).find(tc.expected), std::string::npos)
        << tc.name << ": expected \"" << tc.expected << "\" in\n"
        << Joined(faults);
  }
}

TEST(Catalogue, BrokenNamesAndEventsAreNamed) {
  ContentCopy content;
  json n = content.Read("names.json");
  // Takes one of the 31 rivals away, which gives the count of 30 in the expected fault.
  n["rivals"].erase(n["rivals"].begin());
  content.Write("names.json", n);
  json e = content.Read("events.json");
  // Reuses the key of the first free mode event, so the duplicate can only be found by comparing
  // the two lists with each other.
  e["competition"][0]["key"] = e["freeMode"][0]["key"];
  // The number becomes part of a picture path, 40 giving bag/40, for which there is no picture.
  e["freeMode"][1]["background"] = 40;
  content.Write("events.json", e);
  std::vector<std::string> faults;
  EXPECT_FALSE(modique::CheckCatalogue(content.dir(), &faults));
  const std::string all = Joined(faults);
  EXPECT_NE(all.find("catalogue/names.json: rivals: 30 names, 31 expected"), std::string::npos)
      << all;
  EXPECT_NE(all.find("competition/FreeEvent1: duplicate key"), std::string::npos) << all;
  EXPECT_NE(all.find("freeMode/FreeEvent2: background picture \"bag/40\" missing"),
            std::string::npos)
      << all;
}

TEST(Catalogue, LoadNamesTheBrokenFileAndEntry) {
  ContentCopy content;
  json w = content.Read("wardrobe.json");
  w["categories"][0]["items"][3]["lock"] = "maybe";
  content.Write("wardrobe.json", w);
  modique::Catalogue c;
  std::string error;
  EXPECT_FALSE(c.Load(content.dir(), &error));
  EXPECT_EQ(error, "catalogue/wardrobe.json: dress/Dress4: unknown lock kind \"maybe\"");
  // A failed load must not leave the categories it had already read behind.
  EXPECT_TRUE(c.categories.empty());

  std::ofstream(fs::path(content.dir()) / "catalogue" / "texts.json") << "{ \"a\": ";
  // A second copy is needed because the first still has its bad lock kind, whose error could come
  // up instead of the one for the cut-off JSON.
  ContentCopy other;
  std::ofstream(fs::path(other.dir()) / "catalogue" / "texts.json") << "{ \"a\": ";
  EXPECT_FALSE(c.Load(other.dir(), &error));
  // rfind from position 0 tests only the start of the text, so the wording after the file name is
  // left open.
  EXPECT_EQ(error.rfind("catalogue/texts.json: ", 0), 0u) << error;
}

TEST(Catalogue, MissingBuiltPictureIsNamed) {
  // a content folder with the catalogue but no pictures at all
  const fs::path dir = fs::temp_directory_path() / ("modique-empty-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "catalogue");
  for (const char* f : {"wardrobe.json", "events.json", "names.json", "texts.json"})
    fs::copy_file(fs::path(kContent) / "catalogue" / f, dir / "catalogue" / f);
  std::vector<std::string> faults;
  EXPECT_FALSE(modique::CheckCatalogue(dir.string(), &faults));
  const std::string all = Joined(faults);
  // One file of each kind is looked for, which shows that the check goes on after the first
  // missing file.
  EXPECT_NE(all.find("pictures/dress/back13.png: missing"), std::string::npos);
  EXPECT_NE(all.find("sounds/praise10.wav: missing"), std::string::npos);
  EXPECT_NE(all.find("fonts/bold.ttf: missing"), std::string::npos);
  // Still reached when a check above fails, because EXPECT does not leave the test.
  fs::remove_all(dir);
}
