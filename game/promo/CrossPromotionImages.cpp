/*
 * Advances a class-wide index once for each started component and activates the image at that
 * position, so successive screens continue one rotation.
 */
#include "promo/CrossPromotionImages.h"

#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

eng::ClassWide<int> CrossPromotionImages::index{0};

void CrossPromotionImages::Start() { StartCoroutine(ShowNext()); }

eng::Routine CrossPromotionImages::ShowNext() {
  co_await eng::Wait(0.01);
  int& i = index.get();
  i += 1;
  // The wrap is fixed at three: a fourth image is not reached, and a shorter list ends in the log
  // line on some turns.
  if (i > 2) i = 0;
  if (i < static_cast<int>(images.size()) && images[i])
    images[i]->SetActive(true);
  else
    eng::LogLine("CrossPromotionImages: no image ", i);
}

void CrossPromotionImages::Register() {
  eng::Register<CrossPromotionImages>("CrossPromotionImages")
      .Field("images", &CrossPromotionImages::images);
  eng::Registry::Get().AddStatic("CrossPromotionImages", "index", [] {
    return eng::FieldValue(static_cast<int>(CrossPromotionImages::index));
  });
}

}  // namespace modique
