#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "native_popups/native_popups_service.h"

namespace native_popups {

// The native boxes without a platform. The services script's section "nativePopups" answers
// them in order: {"answers": [{"button": 1, "afterSeconds": 0.5}, {"dismiss": true}],
// "otherwise": "wait"}; a box with no scripted answer left waits for the player ("wait", the
// default), who answers through Press or Dismiss (the window's stand-in, the sim's "native"
// operation), or is answered with its first button or dismissed at once ("first", "dismiss").
// Every show and answer is a log line, so headless runs show what the player would have seen.
class SimulatedNativePopups : public NativePopupsService {
 public:
  static constexpr const char* kSection = "nativePopups";

  struct Answer {
    std::optional<int> button;  // none: dismissed
    float afterSeconds = 0;
  };
  enum class Otherwise { Wait, First, Dismiss };

  // Reads the section; what is wrong in it goes to `problems` (and that entry is left out).
  static SimulatedNativePopups FromSection(const nlohmann::json& section, std::vector<std::string>* problems);

  void Show(const NativePopupRequest& request, std::function<void(int button)> onButton,
            std::function<void()> onDismiss) override;

  // The box waiting for the player, if any.
  const NativePopupRequest* open() const { return open_ ? &open_->request : nullptr; }
  // Answers the waiting box; false when there is none or the button does not exist.
  bool Press(int button);
  bool Dismiss();
  size_t shown() const { return shown_; }

  // Told when a box starts or stops waiting for the player (the window draws its stand-in).
  std::function<void(const NativePopupRequest* waiting)> onWaiting;

 private:
  struct Open {
    NativePopupRequest request;
    std::function<void(int)> onButton;
    std::function<void()> onDismiss;
  };
  void Answer(Open open, std::optional<int> button);

  std::deque<struct Answer> answers_;
  Otherwise otherwise_ = Otherwise::Wait;
  std::optional<Open> open_;
  size_t shown_ = 0;
};

// The store page without a store: a log line, and a count the sim shows.
class SimulatedStorePage : public StorePageService {
 public:
  void OpenStorePage(const std::string& url) override;
  size_t opened() const { return opened_; }
  const std::string& lastUrl() const { return lastUrl_; }

 private:
  size_t opened_ = 0;
  std::string lastUrl_;
};

}  // namespace native_popups
