/*
 * Resolves the link at the moment of the press and hands the address to the phone to open.
 */
#include "promo/CrossPromotionObj.h"

#include "core/Config.h"
#include "engine/engine.h"
#include "engine/scene/registry.h"
#include "engine/store/log.h"

namespace modique {

void CrossPromotionObj::CrossPromtionInvoke() {
  // A text containing "://" is used as it is; one without, such as "moreGames", is looked up in
  // the configuration.
  std::string url = link.find("://") == std::string::npos ? config::Text(engine(), link) : link;
  if (url.empty() || !engine().phone().OpenUrl(url))
    eng::LogLine("CrossPromotionObj: no address for \"", link, "\"");
  eng::LogLine("Goto The URL");
}

void CrossPromotionObj::Register() {
  eng::Register<CrossPromotionObj>("CrossPromotionObj")
      .Field("link", &CrossPromotionObj::link)
      .Method("CrossPromtionInvoke", &CrossPromotionObj::CrossPromtionInvoke);
}

}  // namespace modique
