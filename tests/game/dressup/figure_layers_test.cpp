// The figure's stacking in the draw list: the front hands over every skirt and gown, gloves and
// bracelets over the hands; on the wardrobe, on the figure raised over the congratulation panel,
// and on the copies a competition places on its panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup_world.h"
#include "platform/png_file.h"

using dressup_test::World;
using modique::DressUp;

namespace {

const char* const kGarments[] = {"Skirt", "Dress",        "Mexi",         "ShortFroks",
                                 "Top",   "DefaultDress", "DefaultBlouse"};
const char* const kFrontHands[] = {"HandRightFront", "HandLeftFront"};
const char* const kOverHands[] = {"Gloves", "Braclet"};

int DrawIndex(const std::vector<eng::DrawItem>& list, const eng::SceneObject* o) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].object == o && list[i].kind == eng::DrawItem::Sprite) return static_cast<int>(i);
  return -1;
}

// Every layer named above is shown (garments that exclude each other included), then their
// places in one frame's draw list are compared.
void ExpectStacking(eng::Engine& engine, eng::SceneObject* figure, const std::string& where) {
  ASSERT_NE(figure, nullptr) << where;
  auto layer = [&](const char* name) {
    eng::SceneObject* o = figure->FindChild(name);
    EXPECT_NE(o, nullptr) << where << ": no layer " << name;
    if (o) o->SetActive(true);
    return o;
  };
  std::vector<eng::SceneObject*> garments, hands, over;
  for (const char* n : kGarments) garments.push_back(layer(n));
  for (const char* n : kFrontHands) hands.push_back(layer(n));
  for (const char* n : kOverHands) over.push_back(layer(n));
  std::vector<eng::DrawItem> list;
  engine.BuildDrawList(&list);
  for (eng::SceneObject* h : hands) {
    if (!h) continue;
    const int hi = DrawIndex(list, h);
    ASSERT_GE(hi, 0) << where << ": " << h->name << " draws nothing";
    for (eng::SceneObject* g : garments) {
      if (!g) continue;
      EXPECT_GT(hi, DrawIndex(list, g)) << where << ": " << h->name << " under " << g->name;
    }
    for (eng::SceneObject* a : over) {
      if (!a) continue;
      EXPECT_GT(DrawIndex(list, a), hi) << where << ": " << a->name << " under " << h->name;
    }
  }
}

TEST(FigureLayers, FrontHandsOverGarmentsOnTheWardrobe) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  d->SkirtChange(10);
  d->GlovesChange(2);
  ExpectStacking(*w.engine, d->figure.Skirt->parent(), "wardrobe");
}

// The free-mode figure moves under the panel with one raised order over its whole tree: its
// own stacking holds inside it, and all of it draws over the panel.
TEST(FigureLayers, TheRaisedFigureKeepsItsStackingOverThePanel) {
  World w;
  DressUp* d = w.Open("International Celebrity Paint");
  ASSERT_NE(d, nullptr);
  eng::SceneObject* figure = d->figure.Skirt->parent();
  eng::SceneObject* panel = d->judging.Congo_;
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  d->ShowChar();
  ASSERT_TRUE(figure->IsShown());
  ExpectStacking(*w.engine, figure, "congratulation panel");
  std::vector<eng::DrawItem> list;
  w.engine->BuildDrawList(&list);
  const int body = DrawIndex(list, figure->FindChild("Char"));
  for (const eng::SceneObject* p = figure->parent(); p; p = p->parent()) {
    if (DrawIndex(list, p) < 0) continue;
    EXPECT_GT(body, DrawIndex(list, p)) << "under " << p->name;
  }
}

TEST(FigureLayers, CompetitionCopiesKeepTheStacking) {
  World w;
  DressUp* d = w.Open("Multi-International Celebrity");
  ASSERT_NE(d, nullptr);
  d->SkirtChange(10);
  d->GlovesChange(1);
  d->judging.Congo_->SetActive(true);
  d->ShowChar();
  ExpectStacking(*w.engine, d->judging.Tempcongo, "congratulation copy");
  ASSERT_NE(d->screen.SubmittingPanel, nullptr);
  d->screen.SubmittingPanel->SetActive(true);
  d->ShowCharForMultiEvents();
  ExpectStacking(*w.engine, d->match.TempChar, "result copy");
}

eng::PixelImage Picture(const std::string& name) {
  eng::PixelImage img;
  std::vector<uint8_t> png;
  std::string error;
  const std::string path = std::string(MODIQUE_CONTENT_DIR) + "/pictures/" + name + ".png";
  EXPECT_TRUE(plat::ReadBytes(path, &png, &error) && plat::DecodePng(png, &img, &error))
      << path << ": " << error;
  return img;
}

uint32_t Pixel(const eng::PixelImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The pictures themselves, on the 720 x 1440 rig: the front layers hold the forearm below the
// elbow (not only the hand, which would float on a wide skirt) and leave the upper arm to the
// sleeves; every tone's body wears the same bodysuit over the hips.
TEST(FigureLayers, FrontPicturesCarryTheForearmAndTheBodyItsBodysuit) {
  struct ArmPoint {
    int x, y;
    bool front;
  };
  const ArmPoint kViewerLeftArm[] = {
      {227, 540, true}, {221, 600, true}, {215, 660, true}, {213, 720, true}, {246, 400, false}};
  const uint32_t suit = Pixel(Picture("body/1"), 360, 600);
  for (int tone = 1; tone <= 6; ++tone) {
    const std::string t = std::to_string(tone);
    const eng::PixelImage right = Picture("frontRight/" + t), left = Picture("frontLeft/" + t);
    for (const ArmPoint& p : kViewerLeftArm) {
      EXPECT_EQ(Pixel(right, p.x, p.y) & 0xff, p.front ? 255u : 0u) << t << " at " << p.y;
      EXPECT_EQ(Pixel(left, 720 - p.x, p.y) & 0xff, p.front ? 255u : 0u) << t << " at " << p.y;
    }
    const eng::PixelImage body = Picture("body/" + t);
    EXPECT_EQ(Pixel(body, 360, 600), suit) << "tone " << t;
    EXPECT_NE(Pixel(body, 360, 600), Pixel(body, 360, 300)) << "tone " << t << " bare at the hips";
  }
}

}  // namespace
