#pragma once
// Every picture taken of the screen (previews, shares, gallery saves, lookbook pictures) leaves
// the ad banner out: while one of these lives, the banner is held off the screen. A banner hidden
// or shown meanwhile by its own callers stays as they left it once the hold ends.

namespace modique {

class LocalAdNetwork;

namespace capture {

class BannerOffForPicture {
 public:
  BannerOffForPicture();
  ~BannerOffForPicture() { Release(); }
  BannerOffForPicture(const BannerOffForPicture&) = delete;
  BannerOffForPicture& operator=(const BannerOffForPicture&) = delete;
  // Ends the hold early (the picture is in); later calls do nothing.
  void Release();

 private:
  LocalAdNetwork* held_ = nullptr;
};

}  // namespace capture
}  // namespace modique
