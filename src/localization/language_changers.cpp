/*
 * Drives two language pickers from the offered list and the stored choice that LanguageController
 * holds. A pick goes out through ChangeLanguage, and the change notice comes back to each picker's
 * listener, which reads the selected index again, so a picker also follows changes made elsewhere.
 * Awake subscribes, Start shows the first state and OnDestroy unsubscribes.
 */
#include "localization/language_changers.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/render.h"

namespace NimboLocalization {

std::vector<std::string> EnabledLanguageNames() {
  std::vector<std::string> names;
  for (SystemLanguage language : LanguageController::languagesEnabled())
    names.push_back(DisplayNameOf(language));
  return names;
}

// Gives -1 when the stored choice is not among the offered languages; callers check for it before
// indexing.
int SelectedLanguageIndex() {
  const std::vector<SystemLanguage>& enabled = LanguageController::languagesEnabled();
  auto found = std::find(enabled.begin(), enabled.end(), LanguageController::languageSelected());
  return found == enabled.end() ? -1 : static_cast<int>(found - enabled.begin());
}

void LanguageChangerButton::Awake() {
  if (!_button) _button = gameObject()->GetComponent<engine::Button>();
  if (!_lang) _lang = LanguageScriptable::Load();
  if (_button) _button->AddListener([this] { Click(); });
  // The other picker may change the language too.
  listener_ = LanguageController::AddOnLanguageChanged([self = engine::Ref<LanguageChangerButton>(this)] {
    // The checked reference reads as none once the component is freed, so a late notice does
    // nothing.
    if (!self) return;
    self->CurIndex = SelectedLanguageIndex();
    self->UpdateDisplay();
  });
}

void LanguageChangerButton::Start() {
  CurIndex = SelectedLanguageIndex();
  UpdateDisplay();
}

void LanguageChangerButton::OnDestroy() {
  LanguageController::RemoveOnLanguageChanged(listener_);
}

void LanguageChangerButton::Click() {
  const std::vector<SystemLanguage>& enabled = LanguageController::languagesEnabled();
  if (enabled.empty()) return;
  // With three languages index 2 wraps to 0, and the unset index -1 steps to 0.
  CurIndex = CurIndex + 1 >= static_cast<int>(enabled.size()) ? 0 : CurIndex + 1;
  LanguageController::ChangeLanguage(enabled[static_cast<size_t>(CurIndex)]);
  UpdateDisplay();
}

void LanguageChangerButton::UpdateDisplay() {
  const std::vector<SystemLanguage>& enabled = LanguageController::languagesEnabled();
  // An index of -1 or one past a shortened list leaves the picture and text as they were.
  if (CurIndex < 0 || CurIndex >= static_cast<int>(enabled.size()) || !_lang) return;
  const Language* record = _lang->Find(enabled[static_cast<size_t>(CurIndex)]);
  if (!record) return;
  if (_icon && !record->Sprite.empty()) _icon->sprite = record->Sprite;
  if (_text) _text->text = record->DisplayName;
}

void LanguageChangerDropdown::Awake() {
  listener_ = LanguageController::AddOnLanguageChanged([self = engine::Ref<LanguageChangerDropdown>(this)] {
    if (self) self->Refresh();
  });
}

void LanguageChangerDropdown::Start() {
  Refresh();
}

void LanguageChangerDropdown::OnDestroy() {
  LanguageController::RemoveOnLanguageChanged(listener_);
}

void LanguageChangerDropdown::Refresh() {
  options = EnabledLanguageNames();
  // The options were built from the same list in the same order, so this index fits both.
  value = SelectedLanguageIndex();
  if (captionText && value >= 0) captionText->text = options[static_cast<size_t>(value)];
}

void LanguageChangerDropdown::Toggle() {
  ShowList(!listShown_);
}

void LanguageChangerDropdown::Choose(int option) {
  // The list closes even when the option turns out to be out of range.
  ShowList(false);
  const std::vector<SystemLanguage>& enabled = LanguageController::languagesEnabled();
  if (option < 0 || option >= static_cast<int>(enabled.size())) return;
  LanguageController::ChangeLanguage(enabled[static_cast<size_t>(option)]);
}

void LanguageChangerDropdown::ShowList(bool shown) {
  // Set before the callback, so that a callback asking listShown() gets the new state.
  listShown_ = shown;
  if (onListShown) onListShown(shown);
}

}  // namespace NimboLocalization
