/*
 * Shows the reward series as a popup and passes the player's clicks on to it. Start subscribes to
 * the claim events and draws the cells; after that Update checks the series each frame and redraws
 * only when the standing has changed. A claim comes back through OnClaimPrize, which opens the
 * announcement panel, before the cells are rebuilt. The methods that use the series do nothing
 * until Start has fetched it.
 */
#include "progress/rewards/daily_rewards_interface.h"

#include <fmt/format.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/render.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "progress/rewards/daily_reward_ui.h"
#include "progress/rewards/daily_rewards.h"

namespace progress {

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Hours are not wrapped at a day, so a full wait of 86400 seconds reads 24:00:00; 3725 seconds
// read 01:02:05.
std::string Clock(int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void DailyRewardsInterface::Start() {
  rewards_ = DailyRewards::instance();
  // The standing has to be derived before UpdateUI below reads it.
  rewards_->CheckRewards();
  engine::Ref<DailyRewardsInterface> self = this;
  rewards_->onClaimPrize.push_back([self](int32_t day) {
    if (DailyRewardsInterface* popup = self.get()) popup->OnClaimPrize(day);
  });
  rewards_->onPrizeAlreadyClaimed.push_back([self](int32_t day) {
    if (DailyRewardsInterface* popup = self.get()) popup->OnPrizeAlreadyClaimed(day);
  });
  Show(panelReward.get(), false);
  UpdateUI();
}

void DailyRewardsInterface::OnDestroy() {
  // The handlers hold only a reference that goes empty with the popup; the next popup adds its
  // own, so the lists are cleared of this popup's here.
  if (rewards_) {
    rewards_->onClaimPrize.clear();
    rewards_->onPrizeAlreadyClaimed.clear();
  }
}

void DailyRewardsInterface::Update() {
  if (!rewards_) return;
  int64_t left = rewards_->timeToReward().count() / engine::DateTime::kTicksPerSecond;
  if (left > 0) {
    if (engine::Text* text = txtTimeDue.get())
      text->text = popups::PlayerText("text_remain_dailyreward", Clock(left));
  }
  rewards_->CheckRewards();
  // This catches a day that opens, or a series that lapses, while the popup is on screen.
  if (rewards_->availableReward != shownAvailable_ || rewards_->lastReward != shownLast_) UpdateUI();
}

void DailyRewardsInterface::UpdateUI() {
  if (!rewards_) return;
  // Recorded before drawing, so that Update does not rebuild the same cells in the next frame.
  shownAvailable_ = rewards_->availableReward;
  shownLast_ = rewards_->lastReward;
  bool anyAvailable = false;
  if (engine::GameObject* group = dailyRewardsGroup.get()) {
    // The children are held in a local list, so destroying cells does not disturb the loop over
    // them.
    std::vector<engine::Transform*> cells = group->transform().children();
    // Hidden at once: the old cells stay until the end of the frame.
    for (engine::Transform* cell : cells) {
      cell->gameObject()->SetActive(false);
      engine::GameObject::Destroy(cell->gameObject());
    }
    for (size_t i = 0; i < rewards_->rewards.size() && dailyRewardPrefab; ++i) {
      engine::GameObject* cell = dailyRewardPrefab(group->transform(), static_cast<int32_t>(i) + 1);
      auto* ui = cell ? cell->GetComponent<DailyRewardUI>() : nullptr;
      if (!ui) continue;
      ui->day = static_cast<int32_t>(i) + 1;
      ui->reward = rewards_->rewards[i];
      // With day 3 claimed last and day 4 due, cells 1 to 3 are claimed, cell 4 is available and
      // the rest keep the template's look.
      ui->isAvailable = ui->day == rewards_->availableReward;
      ui->isClaimed = static_cast<int32_t>(i) < rewards_->lastReward;
      anyAvailable = anyAvailable || ui->isAvailable;
      ui->Refresh();
    }
  }
  // The button and the countdown exclude each other. The button depends on a cell really having
  // been made for the due day, so without the group or the prefab the countdown shows.
  Show(btnClaim.get(), anyAvailable);
  Show(timeBaseTransform.get(), !anyAvailable);
}

void DailyRewardsInterface::OnClaimClick() {
  if (!rewards_) return;
  ButtonClickAudio();
  // The handler runs inside this call, so the panel is already open when the cells are redrawn.
  rewards_->ClaimPrize(rewards_->availableReward);
  UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int32_t day) {
  // The range check guards the index day - 1 below.
  if (!rewards_ || day < 1 || day > static_cast<int32_t>(rewards_->rewards.size())) return;
  if (engine::Text* text = txtReward.get())
    text->text = popups::PlayerText("txt_you_got_coins", std::to_string(rewards_->rewards[day - 1]));
  Show(panelReward.get(), true);
}

void DailyRewardsInterface::OnPrizeAlreadyClaimed(int32_t /*day*/) {}

void DailyRewardsInterface::OnCloseRewardsClick() {
  ButtonClickAudio();
  Show(panelReward.get(), false);
}

void DailyRewardsInterface::ButtonClickAudio() {
  popups::PlayCue("ButtonClickAudio");
}

void DailyRewardsInterface::OnResetClick() {
  if (!rewards_) return;
  // Reset clears only the stored keys; the check that follows brings the fields back to day 1 due
  // and nothing claimed.
  rewards_->Reset();
  rewards_->lastRewardTime = engine::DateTime{};
  rewards_->CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
  if (!rewards_) return;
  // One click after a claim opens the next day; two clicks without claiming make a gap of two
  // days, and the series restarts at day 1.
  rewards_->AdvanceTimer(24 * 3600);
  rewards_->CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
  if (!rewards_) return;
  rewards_->AdvanceTimer(3600);
  rewards_->CheckRewards();
  UpdateUI();
}

}  // namespace progress
