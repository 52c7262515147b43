/*
 * Turns pop-up requests into calls on a replaceable box service and keeps the boxes from
 * overlapping. The Show methods pack texts and callbacks for Request, which wraps them in one
 * deferred show for Enqueue to run or queue. The service's answer comes back through Closed, which
 * runs the caller's action and starts FreeAfterSpacing; that releases isShowingNow and lets
 * CheckQueue take the next entry. isShowingNow and the services are static, while the queue and
 * timeShow belong to the controller.
 */
#include "native_popups/mobile_native_popups_controller.h"

#include <utility>

#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "kit/services_script.h"
#include "native_popups/simulated_native_popups.h"
#include "native_popups/store_page_settings.h"

namespace native_popups {

namespace {

struct Services {
  std::shared_ptr<NativePopupsService> popups;
  std::shared_ptr<StorePageService> store;
};

Services& Current() {
  static Services services;
  return services;
}

// Unscaled time keeps the spacing in step with WaitForSecondsRealtime, whatever the game's time
// scale.
float RunTime() {
  return engine::Time::unscaledTime();
}

}  // namespace

void MobileNativePopupsController::SetServices(std::shared_ptr<NativePopupsService> popups,
                                               std::shared_ptr<StorePageService> store) {
  // Both are replaced together, and a null argument brings back the simulated service at its next
  // use.
  Current() = {std::move(popups), std::move(store)};
}

NativePopupsService& MobileNativePopupsController::popupsService() {
  Services& services = Current();
  // The script is read only when the service is created here, so its problems are logged then and
  // not on each call.
  if (!services.popups) {
    std::vector<std::string> problems;
    services.popups = std::make_shared<SimulatedNativePopups>(SimulatedNativePopups::FromSection(
        NimboKit::ServicesScript::Current().Section(SimulatedNativePopups::kSection), &problems));
    for (const std::string& problem : problems) NimboLogger::LogError("services script: " + problem);
  }
  return *services.popups;
}

StorePageService& MobileNativePopupsController::storePage() {
  Services& services = Current();
  if (!services.store) services.store = std::make_shared<SimulatedStorePage>();
  return *services.store;
}

std::string MobileNativePopupsController::playStoreUrl() {
  return "https://play.google.com/store/apps/details?id=" + StorePageSettings::PackageName();
}

// A controller of an earlier world may have left its pop-up marked as showing.
void MobileNativePopupsController::AwakeSingleton() {
  isShowingNow = false;
}

void MobileNativePopupsController::ShowMessage(const std::string& title, const std::string& message,
                                               const std::string& btText, std::function<void()> onAction,
                                               std::function<void()> onDismiss) {
  Request({NativePopupRequest::Kind::Message, title, message, {btText}}, {std::move(onAction)},
          std::move(onDismiss));
}

void MobileNativePopupsController::ShowDialog(const std::string& title, const std::string& message,
                                              const std::string& btOne, const std::string& btTwo,
                                              std::function<void()> onActionFirst,
                                              std::function<void()> onActionSecond,
                                              std::function<void()> onDismiss) {
  Request({NativePopupRequest::Kind::Dialog, title, message, {btOne, btTwo}},
          {std::move(onActionFirst), std::move(onActionSecond)}, std::move(onDismiss));
}

void MobileNativePopupsController::ShowCustom(const std::string& title, const std::string& message,
                                              std::vector<NativePopupAction> actions,
                                              std::function<void()> onDismiss) {
  NativePopupRequest request{NativePopupRequest::Kind::Custom, title, message, {}};
  std::vector<std::function<void()>> calls;
  // Button texts and actions go into parallel lists, because the service reports only an index:
  // button 1 runs calls[1].
  for (NativePopupAction& each : actions) {
    request.buttons.push_back(each.buttonText);
    calls.push_back(std::move(each.action));
  }
  Request(std::move(request), std::move(calls), std::move(onDismiss));
}

void MobileNativePopupsController::ShowRate(const std::string& title, const std::string& message,
                                            const std::string& btRate, const std::string& btCancell,
                                            const std::string& btLater, std::function<void()> onRate,
                                            std::function<void()> onCancelled,
                                            std::function<void()> onLater) {
  // Rating opens the game's store page, as the platform's rate dialog does.
  auto rate = [onRate = std::move(onRate)] {
    storePage().OpenStorePage(playStoreUrl());
    if (onRate) onRate();
  };
  // ShowRate takes no dismiss callback, so a dismissal is only logged, but it still passes through
  // Closed and frees the queue.
  auto dismissed = [] { NimboLogger::Log("rate us dialog dismissed!"); };
  Request({NativePopupRequest::Kind::Rate, title, message, {btRate, btCancell, btLater}},
          {rate, std::move(onCancelled), std::move(onLater)}, dismissed);
}

void MobileNativePopupsController::Request(NativePopupRequest request,
                                           std::vector<std::function<void()>> actions,
                                           std::function<void()> onDismiss) {
  engine::Ref<MobileNativePopupsController> self(this);
  // A std::function must be copyable, and the shared pointers let its copies use one set of
  // callbacks instead of duplicating them.
  auto shared = std::make_shared<std::vector<std::function<void()>>>(std::move(actions));
  auto dismiss = std::make_shared<std::function<void()>>(std::move(onDismiss));
  Enqueue([self, request = std::move(request), shared, dismiss] {
    popupsService().Show(
        request,
        [self, shared](int button) {
          // An index without an action, such as 2 with two actions, becomes an empty function, so
          // Closed still runs and the queue is not left blocked.
          std::function<void()> none;
          const auto& action = button >= 0 && static_cast<size_t>(button) < shared->size()
                                   ? (*shared)[static_cast<size_t>(button)]
                                   : none;
          if (MobileNativePopupsController* controller = self.get()) controller->Closed(action);
        },
        [self, dismiss] {
          if (MobileNativePopupsController* controller = self.get()) controller->Closed(*dismiss);
        });
  });
}

void MobileNativePopupsController::Enqueue(ShowAction show) {
  // timeShow starts at -1000, so the first request on a fresh controller passes the spacing test:
  // at 0 s the difference is 1000.
  if (!isShowingNow && RunTime() - timeShow > kSpacingSeconds) {
    // Set before show(), so a request made from inside it is queued.
    isShowingNow = true;
    timeShow = RunTime();
    show();
  } else {
    _msgQueue.push_back(std::move(show));
  }
}

void MobileNativePopupsController::Closed(const std::function<void()>& action) {
  // The action runs while isShowingNow is still set, so a pop-up it requests waits in the queue
  // instead of opening at once.
  if (action) action();
  timeShow = RunTime();
  StartCoroutine(FreeAfterSpacing());
}

engine::Routine MobileNativePopupsController::FreeAfterSpacing() {
  co_await engine::WaitForSecondsRealtime{kSpacingSeconds};
  isShowingNow = false;
  // A running CheckQueue sees the cleared flag itself; a second one would compete for the same
  // queue.
  if (!checking_) StartCoroutine(CheckQueue());
}

engine::Routine MobileNativePopupsController::CheckQueue() {
  checking_ = true;
  while (!_msgQueue.empty()) {
    // The flag stays set until FreeAfterSpacing clears it, so this polls every 0.3 s while a box
    // is up.
    if (isShowingNow) {
      co_await engine::WaitForSecondsRealtime{kSpacingSeconds};
      continue;
    }
    float since = RunTime() - timeShow;
    if (since <= kSpacingSeconds) {
      co_await engine::WaitForSecondsRealtime{since + 0.1f};
      continue;
    }
    ShowAction show = std::move(_msgQueue.front());
    _msgQueue.pop_front();
    isShowingNow = true;
    timeShow = RunTime();
    show();
  }
  // Reached only with an empty queue; later entries are picked up by the loop that the next
  // FreeAfterSpacing starts.
  checking_ = false;
}

}  // namespace native_popups
