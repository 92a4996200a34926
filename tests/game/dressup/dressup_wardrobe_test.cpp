// Outfit rules that a script shows less directly: every pair of top garments, bad item numbers.
#include <gtest/gtest.h>

#include "dressup_world.h"

using dressup_test::World;
using modique::DressUp;

namespace {

struct Garment {
  const char* name;
  void (DressUp::*select)(int);
  bool DressUp::*flag;
  eng::SceneObject* DressUp::*layer;
};

const Garment kTops[] = {
    {"dress", &DressUp::DressChange, &DressUp::DressTrue, &DressUp::Dress},
    {"top", &DressUp::TopChange, &DressUp::Toptrue, &DressUp::Top},
    {"maxi", &DressUp::MexiChange, &DressUp::MexiTrue, &DressUp::Mexi},
    {"frock", &DressUp::ShortDressesChange, &DressUp::ShortFrokTrue, &DressUp::ShortFroks},
};

TEST(DressUpWardrobe, AHiddenTopGarmentKeepsItsFlag) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->CheckTopOfTheBody());
  for (const Garment& a : kTops)
    for (const Garment& b : kTops) {
      if (&a == &b) continue;
      d->DressTrue = d->Toptrue = d->MexiTrue = d->ShortFrokTrue = false;
      (d->*a.select)(1);
      (d->*b.select)(2);
      EXPECT_TRUE(d->*a.flag) << a.name << " then " << b.name;
      EXPECT_TRUE(d->*b.flag) << a.name << " then " << b.name;
      EXPECT_FALSE((d->*a.layer)->activeSelf()) << a.name << " then " << b.name;
      EXPECT_TRUE((d->*b.layer)->activeSelf()) << a.name << " then " << b.name;
      EXPECT_TRUE(d->CheckTopOfTheBody());
    }
}

TEST(DressUpWardrobe, SkirtStaysUnderTopMaxiAndFrockButNotUnderADress) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  for (const Garment& g : kTops) {
    d->SkirtChange(1);
    (d->*g.select)(1);
    EXPECT_EQ(d->Skirt->activeSelf(), std::string(g.name) != "dress") << g.name;
  }
}

TEST(DressUpWardrobe, ItemNumbersOutsideTheListChangeNothing) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->DressChange(2);
  for (int bad : {0, -1, 14, 99}) {
    d->DressChange(bad);
    d->SkinToneChange(bad);
    d->EyeLansFun(bad);
  }
  EXPECT_EQ(d->DressNum, 2);
  EXPECT_EQ(d->Dress->GetComponent<eng::Image>()->picture.path, "dress/2");
  EXPECT_FALSE(d->SkinCheck);
  EXPECT_FALSE(d->eyesColorCheck);
  EXPECT_TRUE(w.Logged("DressUp: item 14 is outside DressesAssign (13 pictures)"));
}

TEST(DressUpWardrobe, LensIsASpriteInFreeModeAndAnImageInCompetition) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  auto* img = d->EyeLensePaint->GetComponent<eng::Image>();
  modique::GameManager::Instance().FreeMode = false;
  d->EyeLansFun(3);
  EXPECT_FALSE(img->sprite);
  EXPECT_EQ(img->picture.path, "lens/3");
  EXPECT_TRUE(d->eyesColorCheck);
  d->SetDefualtLensFun();
  EXPECT_TRUE(img->sprite);
  EXPECT_EQ(img->picture.path, "figure/LensDefault");
  modique::GameManager::Instance().FreeMode = true;
  d->EyeLansFun(2);
  EXPECT_TRUE(img->sprite);
}

TEST(DressUpWardrobe, AccessoriesSetAndClearTheirFlags) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  struct Case {
    void (DressUp::*select)(int);
    void (DressUp::*remove)();
    bool DressUp::*flag;  // null: the item counts for nothing
    eng::SceneObject* DressUp::*layer;
  };
  const Case cases[] = {
      {&DressUp::GlovesChange, &DressUp::DeleteGloves, &DressUp::glovesCheck, &DressUp::Gloves},
      {&DressUp::NecklaceChange, &DressUp::DeleteNeclace, &DressUp::NeclaceCheck,
       &DressUp::Necklace},
      {&DressUp::BracletChange, &DressUp::DeleteBraclet, &DressUp::BracletCheck, &DressUp::Braclet},
      {&DressUp::EaringChange, &DressUp::DeleteEaring, &DressUp::EaringCheck, &DressUp::Earings},
      {&DressUp::CrownChange, &DressUp::DeleteCROWN, &DressUp::CrownCheck, &DressUp::Crown},
      {&DressUp::ShoesChange, &DressUp::DeleteShoes, &DressUp::ShoesCheck, &DressUp::Shoes},
      {&DressUp::BagsChange, &DressUp::DeleteBags, &DressUp::BagCheck, &DressUp::Bag},
      {&DressUp::BlushChange, &DressUp::DeleteBlush, &DressUp::BlushCheck, &DressUp::Blush},
      {&DressUp::ShrugChange, &DressUp::DeleteShrug, nullptr, &DressUp::Shrugs},
      {&DressUp::BouqeutChange, &DressUp::DeleteBpuquet, nullptr, &DressUp::Bouquet},
  };
  for (const Case& c : cases) {
    (d->*c.select)(3);
    EXPECT_TRUE((d->*c.layer)->activeSelf()) << (d->*c.layer)->name;
    if (c.flag) {
      EXPECT_TRUE(d->*c.flag) << (d->*c.layer)->name;
    }
    (d->*c.remove)();
    EXPECT_FALSE((d->*c.layer)->activeSelf()) << (d->*c.layer)->name;
    if (c.flag) {
      EXPECT_FALSE(d->*c.flag) << (d->*c.layer)->name;
    }
  }
}

TEST(DressUpWardrobe, GlowsShowTheChosenItemOnly) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->NecklaceChange(4);
  for (size_t i = 0; i < d->NecklaceGlow.size(); ++i) {
    EXPECT_EQ(d->NecklaceGlow[i]->activeSelf(), i == 3) << i;
    EXPECT_EQ(d->NecklaceGlow[i]->Child(0)->activeSelf(), i != 3) << i;
  }
  d->DeleteNeclace();
  for (auto* g : d->NecklaceGlow) EXPECT_FALSE(g->activeSelf());
}

}  // namespace
