#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace progress {

// One day's cell of the daily rewards popup: the day, its coins, and whether it is claimed or
// can be claimed now.
class DailyRewardUI : public engine::Component {
 public:
  engine::Ref<engine::Text> dayLabel, txtDay, txtReward;
  engine::Ref<engine::Image> imgBackground;
  engine::Ref<engine::GameObject> tick;  // shown on a claimed day
  int32_t day = 0;
  int32_t reward = 0;
  bool isClaimed = false;
  bool isAvailable = false;
  engine::Color availableColor = engine::Color::FromHex(0x3fae55);
  engine::Color claimedColor = engine::Color::FromHex(0xa08874);

  void Refresh();
};

}  // namespace progress
