#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace AdNetworks {

// The dark strip behind the banner: the whole screen width at the banner's edge, as high as
// the banner. It is built once the manager is initialised, when the service can say how high
// its banner is, and tells the screen fitting that height. Every 0.25 s of game time it is
// shown while a banner unit shows, or all the time with `isAlways`.
class BannerOverlay : public engine::Component {
 public:
  static constexpr const char* kName = "[_] BannerOverlay";
  static constexpr const char* kCanvasName = "BannerOverlayCanvas";
  static constexpr const char* kImageName = "ImageBannerOverlay";
  static constexpr int kSortingOrder = 125;
  static constexpr float TIME_CHECK = 0.25f;
  static constexpr float kOpacity = 0.7f;

  // What the overlay looks at; each is asked on the main thread.
  struct Sources {
    std::function<bool()> isReady;          // the manager is initialised
    std::function<bool()> isBannerShowing;  // a banner unit shows now
    std::function<float()> bannerHeight;    // pixels, asked once when the strip is built
    std::function<bool()> atTop;            // the default banner's position
  };

  Sources sources;
  bool isAlways = true;

  // The strip is built (the screen fitting has its height from it).
  static bool IsBuilt() { return built_.get() != nullptr; }
  // The strip is on screen.
  bool isVisible() const;

  void Update() override;

 private:
  void Build();
  void Check();
  void Layout();

  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Image> image_;
  float timer = 0;
  float height_ = 0;
  bool atTop_ = false;
  // Checked: reads as none once the overlay is gone, with its world too.
  static inline engine::Ref<BannerOverlay> built_;
};

}  // namespace AdNetworks
