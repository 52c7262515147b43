#pragma once

namespace NimboKit {

// The height in pixels of the banner strip at the bottom of the screen, which the safe-area
// panels and the elements lifted above the banner keep clear. No banner shows yet, so it is 0
// until the advertising code sets it.
class BannerOverlay {
 public:
  static float BannerHeight() { return bannerHeight_; }
  static void SetBannerHeight(float pixels) { bannerHeight_ = pixels > 0 ? pixels : 0; }

 private:
  static inline float bannerHeight_ = 0;
};

}  // namespace NimboKit
