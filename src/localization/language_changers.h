#pragma once

// The two language pickers: a button that steps through the offered languages, and a drop-down
// list of them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "localization/language_controller.h"
#include "localization/language_scriptable.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace NimboLocalization {

class LanguageChangerButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _text;
  std::optional<LanguageScriptable> _lang;  // none: the shipped "EnabledLanguages"
  int CurIndex = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Steps to the next offered language, after the last to the first.
  void Click();

 private:
  void UpdateDisplay();
  LanguageController::ListenerId listener_ = 0;
};

// The options are the offered languages in order; choosing option i selects language i. The
// shown caption and the open list are drawn by whoever builds it, told through the callbacks.
class LanguageChangerDropdown : public engine::Component {
 public:
  std::vector<std::string> options;
  int value = -1;
  engine::Ref<engine::Text> captionText;
  // Called when the list should show or hide.
  std::function<void(bool shown)> onListShown;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Toggle();
  void Choose(int option);
  bool listShown() const { return listShown_; }

 private:
  void Refresh();
  void ShowList(bool shown);
  bool listShown_ = false;
  LanguageController::ListenerId listener_ = 0;
};

// The names a language picker shows: the offered languages' own names, in offer order.
std::vector<std::string> EnabledLanguageNames();
int SelectedLanguageIndex();

}  // namespace NimboLocalization
