#pragma once

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace progress {

class DailyRewards;

// The daily rewards popup ("DailyRewardsPopup(Clone)"): a cell per day of the series, the claim
// button while a day is due, else the time until the next one; the panel that announces the
// coins of a claim; and, behind a developer setting, the test buttons.
class DailyRewardsInterface : public engine::Component {
 public:
  // Makes the cell of a day (a DailyRewardUI on it) under the group.
  std::function<engine::GameObject*(engine::Transform& group, int32_t day)> dailyRewardPrefab;
  engine::Ref<engine::GameObject> timeBaseTransform, panelReward, btnClaim, dailyRewardsGroup;
  engine::Ref<engine::Text> txtReward, txtTimeDue;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnClaimClick();
  void OnCloseRewardsClick();
  void UpdateUI();
  void OnClaimPrize(int32_t day);
  void OnPrizeAlreadyClaimed(int32_t day);
  void ButtonClickAudio();
  void OnResetClick();
  void OnAdvanceDayClick();
  void OnAdvanceHourClick();

 private:
  DailyRewards* rewards_ = nullptr;
  // What the cells show, so that they are made again only when it changes.
  int32_t shownAvailable_ = -1, shownLast_ = -1;
};

}  // namespace progress
