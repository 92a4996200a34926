// Outfit rules that a script shows less directly: every pair of top garments, bad item numbers.
#include <gtest/gtest.h>

#include "dressup_world.h"

using dressup_test::World;
using modique::DressUp;

namespace {

// Puts garments, lenses and accessories on the figure and checks three things together: the outfit
// flag, the layer's visibility and the picture. Tables of member pointers tie each select method
// to its flag and layer, so one loop covers a whole family of items. Item numbers count from 1. An
// outfit flag records that a garment was chosen and can stay true while its layer is hidden, so
// the two are checked separately.
struct Garment {
  const char* name;
  void (DressUp::*select)(int);
  bool modique::DressUpOutfit::*flag;
  eng::SceneObject* modique::DressUpFigure::*layer;
};

const Garment kTops[] = {
    {"dress", &DressUp::DressChange, &modique::DressUpOutfit::DressTrue,
     &modique::DressUpFigure::Dress},
    {"top", &DressUp::TopChange, &modique::DressUpOutfit::Toptrue, &modique::DressUpFigure::Top},
    {"maxi", &DressUp::MexiChange, &modique::DressUpOutfit::MexiTrue,
     &modique::DressUpFigure::Mexi},
    {"frock", &DressUp::ShortDressesChange, &modique::DressUpOutfit::ShortFrokTrue,
     &modique::DressUpFigure::ShortFroks},
};

TEST(DressUpWardrobe, AHiddenTopGarmentKeepsItsFlag) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->CheckTopOfTheBody());
  // Takes every ordered pair of different garments, 4 x 3 = 12, because which one stays visible
  // depends on which was chosen last.
  for (const Garment& a : kTops)
    for (const Garment& b : kTops) {
      if (&a == &b) continue;
      // Cleared by hand because choosing another garment leaves the flags set. Otherwise flags
      // from earlier pairs would make the checks below pass by themselves.
      d->outfit.DressTrue = d->outfit.Toptrue = d->outfit.MexiTrue = d->outfit.ShortFrokTrue =
          false;
      (d->*a.select)(1);
      (d->*b.select)(2);
      EXPECT_TRUE(d->outfit.*a.flag) << a.name << " then " << b.name;
      EXPECT_TRUE(d->outfit.*b.flag) << a.name << " then " << b.name;
      // The second garment takes the first off the figure without touching its flag. Code that
      // needs to know what is visible must look at the layer.
      EXPECT_FALSE((d->figure.*a.layer)->activeSelf()) << a.name << " then " << b.name;
      EXPECT_TRUE((d->figure.*b.layer)->activeSelf()) << a.name << " then " << b.name;
      // Only one of the two garments is visible, which is enough for the body to count as covered.
      EXPECT_TRUE(d->CheckTopOfTheBody());
    }
}

TEST(DressUpWardrobe, SkirtStaysUnderTopMaxiAndFrockButNotUnderADress) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  for (const Garment& g : kTops) {
    // Put on again in each round, because the dress round hides it.
    d->SkirtChange(1);
    (d->*g.select)(1);
    // The dress is the one garment here that takes the skirt off; the other three are worn over
    // it.
    EXPECT_EQ(d->figure.Skirt->activeSelf(), std::string(g.name) != "dress") << g.name;
  }
}

TEST(DressUpWardrobe, ItemNumbersOutsideTheListChangeNothing) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->DressChange(2);
  // Both ends are covered: 0 and -1 lie below the first item, and 14 is one past the 13 dresses.
  for (int bad : {0, -1, 14, 99}) {
    d->DressChange(bad);
    d->SkinToneChange(bad);
    d->EyeLansFun(bad);
  }
  // The valid choice made before the loop must survive in both the number and the picture.
  EXPECT_EQ(d->outfit.DressNum, 2);
  EXPECT_EQ(d->figure.Dress->GetComponent<eng::Image>()->picture.path, "dress/2");
  // Skin and eyes received bad numbers only, so their flags must never have been set.
  EXPECT_FALSE(d->outfit.SkinCheck);
  EXPECT_FALSE(d->outfit.eyesColorCheck);
  EXPECT_TRUE(w.Logged("DressUp: item 14 is outside DressesAssign (13 pictures)"));
}

TEST(DressUpWardrobe, LensIsASpriteInFreeModeAndAnImageInCompetition) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  auto* img = d->figure.EyeLensePaint->GetComponent<eng::Image>();
  // Set after Open, so the choice between sprite and image follows the mode at the moment a lens
  // is selected.
  modique::GameManager::Instance().FreeMode = false;
  d->EyeLansFun(3);
  EXPECT_FALSE(img->sprite);
  EXPECT_EQ(img->picture.path, "lens/3");
  EXPECT_TRUE(d->outfit.eyesColorCheck);
  d->SetDefualtLensFun();
  // Going back to the default lens turns the sprite on again although FreeMode is still off, so
  // the flag has to be set on every change of picture.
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
    bool modique::DressUpOutfit::*flag;  // null: the item counts for nothing
    eng::SceneObject* modique::DressUpFigure::*layer;
  };
  // Each row pairs a select with the remove that undoes it. Shrug and bouquet have no flag, so for
  // them visibility is all that is checked.
  const Case cases[] = {
      {&DressUp::GlovesChange, &DressUp::DeleteGloves, &modique::DressUpOutfit::glovesCheck,
       &modique::DressUpFigure::Gloves},
      {&DressUp::NecklaceChange, &DressUp::DeleteNeclace, &modique::DressUpOutfit::NeclaceCheck,
       &modique::DressUpFigure::Necklace},
      {&DressUp::BracletChange, &DressUp::DeleteBraclet, &modique::DressUpOutfit::BracletCheck,
       &modique::DressUpFigure::Braclet},
      {&DressUp::EaringChange, &DressUp::DeleteEaring, &modique::DressUpOutfit::EaringCheck,
       &modique::DressUpFigure::Earings},
      {&DressUp::CrownChange, &DressUp::DeleteCROWN, &modique::DressUpOutfit::CrownCheck,
       &modique::DressUpFigure::Crown},
      {&DressUp::ShoesChange, &DressUp::DeleteShoes, &modique::DressUpOutfit::ShoesCheck,
       &modique::DressUpFigure::Shoes},
      {&DressUp::BagsChange, &DressUp::DeleteBags, &modique::DressUpOutfit::BagCheck,
       &modique::DressUpFigure::Bag},
      {&DressUp::BlushChange, &DressUp::DeleteBlush, &modique::DressUpOutfit::BlushCheck,
       &modique::DressUpFigure::Blush},
      {&DressUp::ShrugChange, &DressUp::DeleteShrug, nullptr, &modique::DressUpFigure::Shrugs},
      {&DressUp::BouqeutChange, &DressUp::DeleteBpuquet, nullptr, &modique::DressUpFigure::Bouquet},
  };
  // Runs on one screen without a reset, so every remove must fully undo its own select.
  for (const Case& c : cases) {
    (d->*c.select)(3);
    EXPECT_TRUE((d->figure.*c.layer)->activeSelf()) << (d->figure.*c.layer)->name;
    if (c.flag) {
      EXPECT_TRUE(d->outfit.*c.flag) << (d->figure.*c.layer)->name;
    }
    (d->*c.remove)();
    EXPECT_FALSE((d->figure.*c.layer)->activeSelf()) << (d->figure.*c.layer)->name;
    if (c.flag) {
      EXPECT_FALSE(d->outfit.*c.flag) << (d->figure.*c.layer)->name;
    }
  }
}

TEST(DressUpWardrobe, GlowsShowTheChosenItemOnly) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->NecklaceChange(4);
  // Item 4 lights index 3, as the glow list counts from 0. Each glow's first child is switched the
  // opposite way: off for the chosen item and on for the others.
  for (size_t i = 0; i < d->glows.NecklaceGlow.size(); ++i) {
    EXPECT_EQ(d->glows.NecklaceGlow[i]->activeSelf(), i == 3) << i;
    EXPECT_EQ(d->glows.NecklaceGlow[i]->Child(0)->activeSelf(), i != 3) << i;
  }
  d->DeleteNeclace();
  // Removing the necklace has to switch off the last glow too, or the list would still mark an
  // item that is no longer worn.
  for (auto* g : d->glows.NecklaceGlow) EXPECT_FALSE(g->activeSelf());
}

}  // namespace
