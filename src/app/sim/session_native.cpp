/*
 * Answers the native box that waits for the player and turns the live state of sound, the rating
 * prompt and the native boxes into JSON. Nothing is cached here: the functions read the scene's
 * components, their services and the player prefs at the moment of the call. The rating and
 * native-box sections are null when their component is not found in the scene. Figures kept by the
 * simulated services are reached through a dynamic_cast, so with another service in place they
 * fall back to zero or null.
 */
#include "app/sim/session_native.h"

#include "engine/audio.h"
#include "engine/player_prefs.h"
#include "kit/date_time_text.h"
#include "kit/scene_search.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "native_popups/simulated_native_popups.h"
#include "popups/audio/audio_switches.h"
#include "popups/audio/background_music.h"
#include "progress/rate_us/inapp_reviews_controller.h"
#include "progress/rate_us/rate_us_popup_controller.h"
#include "progress/rate_us/simulated_in_app_review.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// Null when the service in use is not the simulated one, so callers have to check before using it.
native_popups::SimulatedNativePopups* SimulatedPopups() {
  return dynamic_cast<native_popups::SimulatedNativePopups*>(
      &native_popups::MobileNativePopupsController::popupsService());
}

}  // namespace

std::optional<std::string> AnswerNativePopup(int button) {
  native_popups::SimulatedNativePopups* popups = SimulatedPopups();
  if (!popups || !popups->open()) return "no native pop-up waits for an answer";
  // Any negative number dismisses, not just -1, and the button count is not consulted.
  if (button < 0) {
    popups->Dismiss();
    return std::nullopt;
  }
  // The refusal counts the buttons of the box that is still open, so a refused press must leave it
  // open.
  if (!popups->Press(button))
    return "the native pop-up has " + std::to_string(popups->open()->buttons.size()) + " buttons";
  return std::nullopt;
}

ordered_json SoundState() {
  // Stays null unless both the music component and its audio source exist.
  ordered_json music = nullptr;
  if (auto* player = NimboKit::FindActiveComponent<popups::BackgroundMusic>())
    if (engine::AudioSource* source = player->m_audioSource.get())
      music = {{"clip", source->clip}, {"volume", source->volume}, {"playing", source->isPlaying()}};
  return {{"sound_on", engine::PlayerPrefs::GetInt(popups::kSoundOnKey)},
          {"music_on", engine::PlayerPrefs::GetInt(popups::kMusicOnKey)},
          {"listenerVolume", engine::AudioListener::volume()},
          {"music", music}};
}

ordered_json RateUsState() {
  using progress::RateUsPopupController;
  auto* rateUs = NimboKit::FindActiveComponent<RateUsPopupController>();
  if (!rateUs) return nullptr;
  auto* review = dynamic_cast<progress::SimulatedInAppReview*>(&progress::InappReviewsController::service());
  auto* store = dynamic_cast<native_popups::SimulatedStorePage*>(
      &native_popups::MobileNativePopupsController::storePage());
  // Null tells "no percent stored yet" apart from a stored 0.
  ordered_json percent = nullptr;
  if (engine::PlayerPrefs::HasKey(RateUsPopupController::kPercentKey))
    percent = RateUsPopupController::userRateUsPercent();
  return {{"eventsCounter", rateUs->EventsCounter()},
          {"alreadyRated", RateUsPopupController::isAlreadyRated()},
          {"percent", percent},
          {"nextTimeShow", NimboKit::FormatDateTime(rateUs->nextTimeShow)},
          {"reviewsShown", review ? review->shown() : 0},
          {"storePagesOpened", store ? store->opened() : 0}};
}

ordered_json NativePopupsState() {
  auto* controller = NimboKit::FindActiveComponent<native_popups::MobileNativePopupsController>();
  if (!controller) return nullptr;
  ordered_json open = nullptr;
  if (native_popups::SimulatedNativePopups* popups = SimulatedPopups(); popups && popups->open()) {
    const native_popups::NativePopupRequest& request = *popups->open();
    open = {{"kind", native_popups::KindName(request.kind)},
            {"title", request.title},
            {"message", request.message},
            {"buttons", request.buttons}};
  }
  return {{"showing", native_popups::MobileNativePopupsController::isShowingNow},
          {"queued", controller->queued()},
          {"open", open}};
}

}  // namespace app
