#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "popups/rewarded_video_source.h"

namespace game {
class Board;
class PopupOpenerBase;
}  // namespace game

namespace popups {

class SceneTransition;

// The lose popup: five more moves for coins or for a rewarded video (as often as the one more
// chance limiter allows), skipping the level for coins, playing it again, or leaving to the map.
class UILosePopup : public engine::Component {
 public:
  // How long a tap on the video button waits for a video to become ready.
  static constexpr float kVideoWaitSeconds = 3;
  static constexpr float kWaitingVideoAlpha = 0.7f;

  engine::Ref<SceneTransition> toMap;
  engine::Ref<game::PopupOpenerBase> shopPopup;
  engine::Ref<engine::Text> keepCost, skipCost, coinText, coinTextAsk;
  std::vector<engine::Ref<engine::Text>> _textsCost;
  engine::Ref<engine::GameObject> _btnRetryVideo, _buttonRetyVideo;
  engine::Ref<engine::Image> _imageRewardedBtn;
  engine::Ref<engine::GameObject> _panelAskForCoins;
  // The buttons of the offers, one under the other from the top, the replay and exit row last;
  // an offer that is not made leaves no gap: the panel shrinks instead.
  engine::Ref<engine::GameObject> offers;
  static constexpr float kOffersTop = 44;
  static constexpr float kOfferStep = 88;
  static constexpr float kLastRowGap = 26;

  // A chance can be used now: a continue for a video is offered.
  bool isCansShowRewarded() const;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void SetButtons();
  void ExitButtonClick();
  void ReplayButtonClick();
  void SkipButtonClick();
  void KeepButtonClick();
  void KeepButtonClickRewarded(bool isRetry);
  // Five more moves, and the popup closes.
  void ReviveAndClose();

 private:
  engine::Routine WaitingForRew(bool isRetry);
  void ShowRewardedContinue();
  void ButtonClickAudio();
  bool Pay(int32_t price);
  void LeaveToMap();
  game::Board* board() const;

  void LayOutOffers();

  bool _isStarted = false;
  // The layout as built, which LayOutOffers starts from each time.
  std::vector<std::pair<engine::Transform*, float>> builtY_;
  float builtHeight_ = 0;
  bool waitingForVideo_ = false;
  bool leaving_ = false;
  int32_t level_ = 0;
};

}  // namespace popups
