#include "capture/BannerOffForPicture.h"

#include "services/LocalAdNetwork.h"

namespace modique::capture {

BannerOffForPicture::BannerOffForPicture() : held_(LocalAdNetwork::instance.get()) {
  if (held_) held_->HoldBannerOff();
}

void BannerOffForPicture::Release() {
  // The network may have gone with its object; then there is nothing left to show.
  if (held_ && LocalAdNetwork::instance.get() == held_) held_->ReleaseBannerHold();
  held_ = nullptr;
}

}  // namespace modique::capture
