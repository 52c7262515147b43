#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace progress {

inline constexpr const char* kDailyRewardsPopup = "DailyRewardsPopup";
inline constexpr const char* kLuckySpinPopup = "LuckySpinPopup";

// The daily rewards popup: the day cells ("Day1" ...), "ClaimButton", the time left, the coins
// panel with its "OkButton", "CloseButton", and with the developer setting "ResetButton",
// "AdvanceDayButton" and "AdvanceHourButton".
engine::GameObject* BuildDailyRewardsPopup(engine::Transform* parent);
// The lucky wheel popup: the balance, the wheel ("Circle") with its prizes, "FreeTurnButton",
// "PaidTurnButton", the free-spin countdown and "CloseButton".
engine::GameObject* BuildLuckySpinPopup(engine::Transform* parent);
void RegisterRewardsPopupTemplates();

}  // namespace progress
