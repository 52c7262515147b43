#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "kit/singleton_mono.h"
#include "native_popups/native_popups_service.h"

namespace native_popups {

// One button of a custom pop-up.
struct NativePopupAction {
  std::string buttonText;
  std::function<void()> action;
};

// Shows the platform's native message boxes one at a time: a request while one is on screen,
// or within 0.3 s of the last one closing, waits in the queue and follows 0.3 s (to about
// 0.4 s) after the box before it closed. Each action is called when its button is pressed,
// onDismiss when the box is dismissed without one; any of them may be empty.
class MobileNativePopupsController : public SingletonMono<MobileNativePopupsController> {
 public:
  static constexpr const char* kName = "MobileNativePopupsController";
  static constexpr float kSpacingSeconds = 0.3f;

  // The platform's boxes and store page; the simulated ones (steered by the services script)
  // until something else is set.
  static void SetServices(std::shared_ptr<NativePopupsService> popups,
                          std::shared_ptr<StorePageService> store);
  static NativePopupsService& popupsService();
  static StorePageService& storePage();
  // The game's page in the store, which the rate dialog opens.
  static std::string playStoreUrl();

  void ShowMessage(const std::string& title, const std::string& message, const std::string& btText,
                   std::function<void()> onAction, std::function<void()> onDismiss);
  void ShowDialog(const std::string& title, const std::string& message, const std::string& btOne,
                  const std::string& btTwo, std::function<void()> onActionFirst,
                  std::function<void()> onActionSecond, std::function<void()> onDismiss);
  void ShowCustom(const std::string& title, const std::string& message,
                  std::vector<NativePopupAction> actions, std::function<void()> onDismiss);
  void ShowRate(const std::string& title, const std::string& message, const std::string& btRate,
                const std::string& btCancell, const std::string& btLater, std::function<void()> onRate,
                std::function<void()> onCancelled, std::function<void()> onLater);

  size_t queued() const { return _msgQueue.size(); }

  // A pop-up is on screen.
  static inline bool isShowingNow = false;
  // Engine run time of the last show or close.
  float timeShow = -1000;

 protected:
  void AwakeSingleton() override;

 private:
  using ShowAction = std::function<void()>;
  void Request(NativePopupRequest request, std::vector<std::function<void()>> actions,
               std::function<void()> onDismiss);
  void Enqueue(ShowAction show);
  void Closed(const std::function<void()>& action);
  engine::Routine FreeAfterSpacing();
  engine::Routine CheckQueue();

  std::deque<ShowAction> _msgQueue;
  bool checking_ = false;
};

}  // namespace native_popups
