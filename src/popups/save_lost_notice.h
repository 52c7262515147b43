#pragma once

#include <cstdint>

#include "kit/singleton_mono.h"

namespace popups {

// Tells the player when their data could not be saved (a full or read-only disk): a popup
// with the message and a close button, shown on the map or in a level as soon as a save has
// failed, once for each run of failures (it shows again only for failures after it was closed).
class SaveLostNotice : public SingletonMono<SaveLostNotice> {
 public:
  static constexpr const char* kName = "SaveLostNotice";
  static constexpr const char* kPopupName = "SaveLostPopup(Clone)";

  void Update() override;

 private:
  int32_t failuresSeen_ = 0;
  bool pending_ = false;
};

}  // namespace popups
