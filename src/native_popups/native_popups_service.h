#pragma once

#include <functional>
#include <string>
#include <vector>

namespace native_popups {

// One native message box as the platform is asked to show it.
struct NativePopupRequest {
  enum class Kind { Message, Dialog, Custom, Rate };
  Kind kind = Kind::Message;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // in the order they are offered
};

const char* KindName(NativePopupRequest::Kind kind);

// The platform's native message boxes. Show puts one box on screen; exactly one of the two
// callbacks follows, on the main thread, when the player presses a button (its index in
// `buttons`) or dismisses the box.
class NativePopupsService {
 public:
  virtual ~NativePopupsService() = default;
  virtual void Show(const NativePopupRequest& request, std::function<void(int button)> onButton,
                    std::function<void()> onDismiss) = 0;
};

// The store's page of an app (the rate dialog's "rate" and the review prompt's fallback).
class StorePageService {
 public:
  virtual ~StorePageService() = default;
  virtual void OpenStorePage(const std::string& url) = 0;
};

}  // namespace native_popups
