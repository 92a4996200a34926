// The dress-up screen: loading it (catalogue grids included) against bare parsing of the files
// it is made of, and one frame with a full outfit and stickers bursting against one frame of
// the same screen at rest. Report the pairs as ratios.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dressup/CatalogueGenerator.h"
#include "dressup/DressUp.h"
#include "dressup/EmojieHandler.h"
#include "engine/loader/loader.h"
#include "tests/game/frontend/boot_world.h"

namespace {

using modique::DressUp;

struct Screen : boot_test::World {
  Screen() : boot_test::World({}, "bench-dressup") { store->WriteInt("GameLaunch", 1); }
  DressUp* Open() {
    if (!engine->LoadSceneNow("International Celebrity Paint", &launchError)) return nullptr;
    engine->Frame(1.0 / 60);
    return Find<DressUp>("DressUp");
  }
  void Frame(std::vector<eng::DrawItem>* draw) {
    engine->Frame(1.0 / 60);
    draw->clear();
    engine->BuildDrawList(draw);
  }
};

// Every file the screen is made of: the screen, its prefabs and clips, parsed bare.
void BM_ParseDressUpFiles(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir(MODIQUE_CONTENT_DIR);
  std::vector<std::string> texts;
  auto read = [&](const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    texts.push_back(ss.str());
  };
  read(dir / "screens" / "International Celebrity Paint.json");
  for (const auto& e : fs::directory_iterator(dir / "prefabs")) {
    const std::string n = e.path().filename().string();
    if (n.rfind("Dress", 0) == 0 || n.rfind("Item", 0) == 0 || n == "EmojiMood.json" ||
        n == "CapturePanel.json")
      read(e.path());
  }
  for (const auto& e : fs::directory_iterator(dir / "clips"))
    if (e.path().extension() == ".json") read(e.path());
  for (auto _ : state) {
    for (const auto& text : texts) {
      nlohmann::json j;
      std::string error;
      if (!eng::ScreenLoader::ParseJsonc(text, &j, &error)) state.SkipWithError(error.c_str());
      benchmark::DoNotOptimize(j);
    }
  }
  state.counters["files"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ParseDressUpFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadDressUpScreen(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    if (!s.engine->LoadSceneNow("International Celebrity Paint", &s.launchError))
      state.SkipWithError(s.launchError.c_str());
    benchmark::DoNotOptimize(s.engine->activeScene());
  }
}
BENCHMARK(BM_LoadDressUpScreen)->Unit(benchmark::kMicrosecond);

// What the screen's generators do during one load: every item grid and every parallel array.
void BM_CatalogueGeneratorsOfOneScreen(benchmark::State& state) {
  modique::DressupContent content(MODIQUE_CONTENT_DIR);
  std::string error;
  const modique::Catalogue* cat = content.catalogue(&error);
  if (!cat) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    for (const auto& c : cat->categories) {
      nlohmann::json out;
      modique::ExpandCatalogue(content, {{"category", c.id}}, &out, &error);
      modique::ExpandCatalogue(content, {{"category", c.id}, {"field", "glows"}, {"path", "G"}},
                               &out, &error);
      modique::ExpandCatalogue(content, {{"category", c.id}, {"field", "pictures"}}, &out, &error);
      benchmark::DoNotOptimize(out);
    }
  }
}
BENCHMARK(BM_CatalogueGeneratorsOfOneScreen)->Unit(benchmark::kMicrosecond);

void BM_FrameAtRest(benchmark::State& state) {
  Screen s;
  if (!s.Open()) state.SkipWithError(s.launchError.c_str());
  std::vector<eng::DrawItem> draw;
  for (auto _ : state) s.Frame(&draw);
  state.counters["drawn"] = static_cast<double>(draw.size());
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_FrameFullOutfitAndStickers(benchmark::State& state) {
  Screen s;
  DressUp* d = s.Open();
  if (!d) {
    state.SkipWithError(s.launchError.c_str());
    return;
  }
  d->MexiChange(4);
  for (auto select :
       {&DressUp::ShoesChange, &DressUp::NecklaceChange, &DressUp::BracletChange,
        &DressUp::EaringChange, &DressUp::CrownChange, &DressUp::BagsChange, &DressUp::HairChange,
        &DressUp::GlovesChange, &DressUp::SkinToneChange, &DressUp::BlushChange,
        &DressUp::EyeChange, &DressUp::LipsStickChange, &DressUp::EyeLansFun})
    (d->*select)(2);
  auto* mood = modique::EmojieHandler::instance.get();
  mood->boundsFromCenter = 3000;  // far apart, so none is removed by touching another
  std::vector<eng::DrawItem> draw;
  int frame = 0;
  for (auto _ : state) {
    // A burst of three stickers every half second keeps about six on screen.
    if (frame++ % 30 == 0) mood->ShowEmojies(modique::EmojiType::Happy, 3);
    s.Frame(&draw);
  }
  state.counters["drawn"] = static_cast<double>(draw.size());
}
BENCHMARK(BM_FrameFullOutfitAndStickers)->Unit(benchmark::kMicrosecond);

}  // namespace
