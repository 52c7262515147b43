/*
 * Sets up the review prompt and the native pop-ups and links them to the popup layer through
 * hooks, so a win popup's review check reaches the prompt without knowing it.
 */
#include "app/rate_us_wiring.h"

#include "native_popups/mobile_native_popups_controller.h"
#include "popups/call_outs.h"
#include "popups/native/native_dialog_stand_in.h"
#include "popups/player_texts.h"
#include "progress/rate_us/rate_us_popup_controller.h"

namespace app {

void CreateRateUsAndNativePopups() {
  native_popups::MobileNativePopupsController::instance();
  progress::RateUsPopupController::instance();
  popups::UseNativeDialogStandIn();
  // The controller is looked up at each call and a null one is skipped. Any ratingCheck other than
  // 0 counts as true.
  popups::CallOuts::instance().showReviewCheck = [](int32_t ratingCheck, float delay) {
    if (auto* rateUs = progress::RateUsPopupController::instance())
      rateUs->ShowReviewCheck(ratingCheck != 0, delay);
  };
}

void ShowSampleNativePopup() {
  using popups::PlayerText;
  if (auto* popups = native_popups::MobileNativePopupsController::instance())
    popups->ShowDialog(PlayerText("txt_one_more_chance"), PlayerText("txt_no_video"),
                       PlayerText("txt_retry_video"), PlayerText("txt_no_thanks"), {}, {}, {});
}

}  // namespace app
