#pragma once

// The board opens its popups through openers and closes them by their object names; the popups
// themselves live in a layer above the game. These are the two faces of them the board knows.

#include <string_view>

#include "engine/component.h"

namespace game {

// Opens one popup (set on the board's opener fields: targetPopup, winPopup, ...).
class PopupOpenerBase : public engine::Component {
 public:
  virtual void OpenPopup() = 0;
};

// An open popup that can close itself with its own animation.
class PopupBase : public engine::Component {
 public:
  virtual void Close() = 0;
};

// Closes the active object with this name ("TargetPopup(Clone)") if there is one: through its
// popup component, else by removing the object.
void ClosePopupNamed(std::string_view objectName);

}  // namespace game
