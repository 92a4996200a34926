/*
 * Tests the two written forms of a Look, the short text code and the JSON record, and then the
 * numbered slots that hold records in a settings store. Random looks go through each form and must
 * come back equal, and damaged input must be refused. The store test fills the book to its last
 * slot around one damaged record and checks that nothing already there is overwritten.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "engine/store/store.h"
#include "lookbook/Look.h"
#include "lookbook/LookStore.h"

namespace modique {
namespace {

// About one slot in eight draws from the full range up to kLookMaxValue and the others stay within
// 0 to 40, so both extremes and common values get encoded.
Look RandomLook(std::mt19937& rng) {
  Look look;
  std::uniform_int_distribution<int> small(0, 40), any(0, kLookMaxValue);
  for (int s = 0; s < kLookSlots; ++s) look[s] = (rng() % 8 == 0) ? any(rng) : small(rng);
  return look;
}

TEST(LookCode, ThousandRandomLooksComeBackTheSame) {
  // A fixed seed repeats the same thousand looks on each run, so a failure can be reproduced.
  std::mt19937 rng(23);
  for (int i = 0; i < 1000; ++i) {
    const Look look = RandomLook(rng);
    const std::string code = LookToCode(look);
    ASSERT_LE(code.size(), kLookCodeMax);
    Look back;
    std::string why;
    ASSERT_TRUE(LookFromCode(code, &back, &why)) << code << ": " << why;
    ASSERT_TRUE(back.SameAs(look)) << code;
    // Lower case and spaces from a pasted or typed code are forgiven.
    std::string typed;
    // tolower is undefined for negative values, hence the cast through unsigned char.
    for (char c : code) typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_TRUE(LookFromCode(" " + typed + "\n", &back, &why)) << typed;
    ASSERT_TRUE(back.SameAs(look));
  }
}

// A code written by this version must open in every later one: its text is fixed here.
TEST(LookCode, VersionOneCodeIsFixed) {
  // The dress value 3 is written as 03, hair and shoes as 02, and slots left at none as 00. The
  // expected text thus pins the slot order too.
  Look look;
  look[kLookDress] = 3;
  look[kLookHair] = 2;
  look[kLookShoes] = 2;
  EXPECT_EQ(LookToCode(look), "MQ1-03000000000000020000000002000000000000000000000000FY");
}

TEST(LookCode, MalformedCodesAreRefusedWithAMessage) {
  const std::string good = LookToCode(Look{});
  std::string typo = good;
  // Index 10 lies past the four characters "MQ1-". Swapping one valid digit for another keeps the
  // shape right, so the refusal has to come from the typo check.
  typo[10] = typo[10] == '0' ? '1' : '0';
  const struct {
    std::string code, why;
  } cases[] = {
      {"", "That is not a look code"},
      {"hello", "That is not a look code"},
      {good.substr(0, good.size() - 1), "That is not a look code"},
      {good + "00", "That is not a look code"},
      {"XQ1" + good.substr(3), "That is not a look code"},
      {"MQ1-" + std::string(52, '!'), "That is not a look code"},
      {std::string(500, 'A'), "That is not a look code"},
      {typo, "That look code has a typo"},
      {"MQ9-" + good.substr(4), "This look code needs a newer version of the game"},
  };
  for (const auto& c : cases) {
    Look out;
    // A preset value reveals whether a refused code wrote into the look.
    out[kLookDress] = 5;
    std::string why;
    EXPECT_FALSE(LookFromCode(c.code, &out, &why)) << c.code;
    EXPECT_EQ(why, c.why) << c.code;
    EXPECT_EQ(out[kLookDress], 5) << "a refused code leaves the look alone: " << c.code;
  }
}

TEST(LookRecord, RoundTripAndDamagedRecords) {
  std::mt19937 rng(5);
  Look look = RandomLook(rng);
  look.date = "2026-03-02 10:00";
  Look back;
  std::string why;
  ASSERT_TRUE(LookFromRecord(LookToRecord(look), &back, &why)) << why;
  EXPECT_TRUE(back.SameAs(look));
  EXPECT_EQ(back.date, look.date);
  // A record from before a slot existed reads that slot as none.
  ASSERT_TRUE(LookFromRecord(R"({"version":1,"look":{"Top":4}})", &back, &why));
  EXPECT_EQ(back[kLookTop], 4);
  EXPECT_EQ(back[kLookBackground], 0);
  for (const char* bad :
       {"", "[1]", R"({"look":{}})", R"({"version":99,"look":{}})", R"({"version":1})",
        R"({"version":1,"look":{"Top":"4"}})", R"({"version":1,"look":{"Top":1e9}})",
        R"({"version":1,"look":{"Top":-1}})"})
    EXPECT_FALSE(LookFromRecord(bad, &back, &why)) << bad;
}

TEST(LookStore, FullBookKeepsEveryLookAndDamagedSlots) {
  auto store = eng::SettingsStore::InMemory();
  // The unreadable record counts as a taken slot, so kLookbookSize - 1 saves fill the book and the
  // next returns -1.
  store->WriteText(LookKey(2), "{broken");
  Look look;
  look[kLookDress] = 1;
  for (int i = 0; i < kLookbookSize - 1; ++i) ASSERT_GE(SaveLookRecord(*store, look), 0) << i;
  EXPECT_EQ(SaveLookRecord(*store, look), -1);
  EXPECT_EQ(store->ReadText(LookKey(2)), "{broken");
  EXPECT_EQ(ReadLooks(*store).size(), static_cast<size_t>(kLookbookSize - 1));
  // Slot 7 is now the one free place, so the next save must land there.
  DeleteLookRecord(*store, 7);
  EXPECT_EQ(SaveLookRecord(*store, look), 7);
}

}  // namespace
}  // namespace modique
