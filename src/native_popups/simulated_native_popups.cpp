/*
 * Answers native boxes without a platform, from a scripted list first and then by a fallback rule.
 * FromSection fills the list and the rule; Show takes the next answer, or leaves the box in open_
 * for Press or Dismiss when the rule is to wait. Answer is where every path ends: it logs the
 * outcome and calls one of the two callbacks.
 */
#include "native_popups/simulated_native_popups.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "engine/outside_json.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"
#include "kit/services_script.h"

namespace native_popups {

namespace {

constexpr double kLongestAnswerSeconds = 3600;
// Exclusive bound: accepted indexes are 0 to 15, however many buttons the box will have.
constexpr int kMostButtons = 16;

void Log(const std::string& line) {
  NimboLogger::Log("NativePopup: " + line);
}

std::string Described(const NativePopupRequest& request) {
  return fmt::format("{} \"{}\" [{}]", KindName(request.kind), request.title,
                     fmt::join(request.buttons, " | "));
}

}  // namespace

const char* KindName(NativePopupRequest::Kind kind) {
  switch (kind) {
    case NativePopupRequest::Kind::Message:
      return "message";
    case NativePopupRequest::Kind::Dialog:
      return "dialog";
    case NativePopupRequest::Kind::Custom:
      return "custom";
    case NativePopupRequest::Kind::Rate:
      return "rate";
  }
  // Only a value outside the enum gets here.
  return "message";
}

SimulatedNativePopups SimulatedNativePopups::FromSection(const nlohmann::json& section,
                                                         std::vector<std::string>* problems) {
  SimulatedNativePopups popups;
  auto problem = [&](const std::string& what) { NimboKit::AddSectionProblem(problems, kSection, what); };
  if (auto otherwise = section.find("otherwise"); otherwise != section.end()) {
    std::string value = otherwise->is_string() ? otherwise->get<std::string>() : "";
    if (value == "wait" || value == "first" || value == "dismiss") {
      popups.otherwise_ = value == "wait"    ? Otherwise::Wait
                          : value == "first" ? Otherwise::First
                                             : Otherwise::Dismiss;
    } else {
      problem("otherwise needs \"wait\", \"first\" or \"dismiss\", got " +
              engine::DescribeJsonValue(*otherwise));
    }
  }
  auto answers = section.find("answers");
  if (answers == section.end()) return popups;
  if (!answers->is_array()) {
    problem("answers needs a list, got " + engine::DescribeJsonValue(*answers));
    return popups;
  }
  for (const auto& each : *answers) {
    // The struct keyword is needed because the member function Answer hides the type of that name.
    struct Answer answer;
    auto button = each.is_object() ? each.find("button") : each.end();
    bool dismiss = each.is_object() && each.value("dismiss", false);
    // A valid button wins over "dismiss": {"button": 1, "dismiss": true} presses button 1, while
    // button 16 with "dismiss": true is a plain dismissal and reports no problem.
    if (button != each.end() && button->is_number_integer() && button->get<int64_t>() >= 0 &&
        button->get<int64_t>() < kMostButtons) {
      answer.button = button->get<int>();
    } else if (!dismiss) {
      problem("each answer needs \"button\" (0 to 15) or \"dismiss\": true, got " +
              engine::DescribeJsonValue(each));
      continue;
    }
    auto after = each.find("afterSeconds");
    if (after != each.end()) {
      if (after->is_number() && after->get<double>() >= 0 && after->get<double>() <= kLongestAnswerSeconds) {
        answer.afterSeconds = after->get<float>();
      } else {
        // The answer itself is kept with a delay of 0, so the answers after it still meet the same
        // boxes.
        problem("afterSeconds needs seconds from 0 to 3600, got " + engine::DescribeJsonValue(*after));
      }
    }
    popups.answers_.push_back(answer);
  }
  return popups;
}

void SimulatedNativePopups::Show(const NativePopupRequest& request, std::function<void(int button)> onButton,
                                 std::function<void()> onDismiss) {
  ++shown_;
  Log("show " + Described(request));
  Open open{request, std::move(onButton), std::move(onDismiss)};
  if (!answers_.empty()) {
    struct Answer answer = answers_.front();
    answers_.pop_front();
    auto shared = std::make_shared<Open>(std::move(open));
    // The callback holds a bare this, so the service must still exist when the delay ends.
    Coroutines::ActionDelayed([this, shared, answer] { Answer(std::move(*shared), answer.button); },
                              answer.afterSeconds);
    return;
  }
  if (otherwise_ == Otherwise::Wait) {
    // There is room for one waiting box; another Show would replace it and its callbacks would
    // never run, so boxes must come one at a time.
    open_ = std::move(open);
    if (onWaiting) onWaiting(&open_->request);
    return;
  }
  auto shared = std::make_shared<Open>(std::move(open));
  // An empty optional means dismissed; 0 becomes a dismissal too if the box has no buttons.
  std::optional<int> button = otherwise_ == Otherwise::First ? std::optional<int>(0) : std::nullopt;
  Coroutines::ActionDelayed([this, shared, button] { Answer(std::move(*shared), button); });
}

// A button the box does not have counts as a dismissal, as a platform would never offer it.
void SimulatedNativePopups::Answer(Open open, std::optional<int> button) {
  // With the buttons Yes and No, a scripted 2 is reset here and onDismiss runs.
  if (button && *button >= static_cast<int>(open.request.buttons.size())) button.reset();
  if (button) {
    Log(fmt::format("pressed \"{}\"", open.request.buttons[static_cast<size_t>(*button)]));
    if (open.onButton) open.onButton(*button);
  } else {
    Log("dismissed");
    if (open.onDismiss) open.onDismiss();
  }
}

bool SimulatedNativePopups::Press(int button) {
  // Unlike a scripted answer, a bad index is refused and the box goes on waiting.
  if (!open_ || button < 0 || button >= static_cast<int>(open_->request.buttons.size())) return false;
  Open open = std::move(*open_);
  // Cleared before Answer, whose callback may show another box that then takes the place in open_.
  open_.reset();
  if (onWaiting) onWaiting(nullptr);
  Answer(std::move(open), button);
  return true;
}

bool SimulatedNativePopups::Dismiss() {
  if (!open_) return false;
  Open open = std::move(*open_);
  open_.reset();
  if (onWaiting) onWaiting(nullptr);
  Answer(std::move(open), std::nullopt);
  return true;
}

void SimulatedStorePage::OpenStorePage(const std::string& url) {
  ++opened_;
  lastUrl_ = url;
  NimboLogger::Log("StorePage: open " + url);
}

}  // namespace native_popups
