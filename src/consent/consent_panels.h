#pragma once

#include <functional>

#include "consent/gdpr_data.h"

namespace NimboUserConsent {

// Where the in-house provider shows its two dialogs (the game's popups, or a test's stand-in).
class ConsentPanels {
 public:
  using OnConsent = std::function<void(bool isAds, bool isAnalytics)>;
  using OnPage = std::function<void(int page)>;
  using OnDoNotSell = std::function<void(bool optedOut)>;

  virtual ~ConsentPanels() = default;
  // The consent dialog with its two switches; `onConsent` once, when the player accepts.
  virtual void ShowGdprPanel(const GdprData& texts, OnConsent onConsent, OnPage onPage) = 0;
  // The do-not-sell dialog, its switch at `currentState`; `onChange` on every toggle.
  virtual void ShowCppaPanel(bool currentState, OnDoNotSell onChange) = 0;
};

}  // namespace NimboUserConsent
