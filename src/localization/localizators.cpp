/*
 * Keeps texts and pictures of scene objects in the selected language. The base component registers
 * one listener and passes the language to Translate at Start and at every change; the text and
 * image classes look up their key there and hand the result to setText or setSprite. The concrete
 * classes find the component to write to on their own object when first needed and remember it.
 */
#include "localization/localizators.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/transform.h"
#include "kit/nimbo_logger.h"
#include "localization/localization_controller.h"

namespace NimboLocalization {

// Reached from both Awake and Start; a nonzero listener_ means already registered, so the second
// call does nothing.
void ComponentLocalizator::Subscribe() {
  if (listener_ != 0) return;
  // The world may end without destroying its objects one by one: a freed localizer is skipped.
  listener_ = LanguageController::AddOnLanguageChanged([self = engine::Ref<ComponentLocalizator>(this)] {
    if (self) self->Translate(LanguageController::languageSelected());
  });
}

void ComponentLocalizator::Awake() {
  Subscribe();
}

// Awake doesn't translate, so a key assigned between the two calls is still the one used here.
void ComponentLocalizator::Start() {
  Subscribe();
  Translate(LanguageController::languageSelected());
}

void ComponentLocalizator::OnDestroy() {
  if (listener_ != 0) LanguageController::RemoveOnLanguageChanged(listener_);
  // Back to zero, so a repeated call removes nothing twice.
  listener_ = 0;
}

void TextLocalizator::Translate(SystemLanguage lang) {
  // With the key in neither language the lookup would return an empty text and blank the target;
  // returning early keeps what is shown.
  if (!LocalizationController::IsExist(_key, lang) &&
      !LocalizationController::IsExist(_key, LanguageController::languageDefault())) {
    NimboLogger::LogError(
        "[Localizator]: No translation for key " + _key + " at path: " + ObjectPath(*gameObject()), false,
        true);
    return;
  }
  setText(FormatArguments(LocalizationController::GetLocalizedString(_key, lang), arguments));
}

void ImageLocalizator::Translate(SystemLanguage lang) {
  // Without a picture the current one stays.
  if (std::optional<std::string> sprite = LocalizationController::GetLocalizedSprite(_key, lang))
    setSprite(*sprite);
}

engine::Text* TextUILocalizator::Target() {
  if (!_t) _t = gameObject()->GetComponent<engine::Text>();
  return _t.get();
}

std::string TextUILocalizator::text() const {
  // The cast is needed because Target() may fill the cached reference _t.
  engine::Text* target = const_cast<TextUILocalizator*>(this)->Target();
  return target ? target->text : std::string();
}

void TextUILocalizator::setText(const std::string& value) {
  if (engine::Text* target = Target()) target->text = value;
}

void ImageUILocalizator::setSprite(const std::string& sprite) {
  if (!_img) _img = gameObject()->GetComponent<engine::Image>();
  if (_img) _img->sprite = sprite;
}

void SpriteLocalizator::setSprite(const std::string& sprite) {
  if (!_sr) _sr = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (_sr) _sr->sprite = sprite;
}

// Makes a single pass, so braces inside an inserted argument aren't expanded. "{0} of {1}" with 3
// and 10 gives "3 of 10", while "{2}" with two arguments stays as written. Only one-digit
// placeholders are recognised.
std::string FormatArguments(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' &&
                       pattern[at + 1] >= '0' && pattern[at + 1] <= '9';
    // arguments.size() serves as "no argument": it fails the test below just like an index that is
    // too high.
    auto index = placeholder ? static_cast<size_t>(pattern[at + 1] - '0') : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
      // Skips the digit and closing brace; the loop's own step passes the opening one.
      at += 2;
    } else {
      text.push_back(pattern[at]);
    }
  }
  return text;
}

std::string ObjectPath(const engine::GameObject& object) {
  std::string path;
  // Climbs from the object to its root, putting each name in front.
  for (const engine::Transform* at = &object.transform(); at; at = at->parent()) {
    path = path.empty() ? at->gameObject()->name : at->gameObject()->name + "/" + path;
  }
  return path;
}

TextUILocalizator* LocalizeText(engine::Text& text, std::string key, std::vector<std::string> arguments) {
  auto* localizator = text.gameObject()->AddComponent<TextUILocalizator>();
  localizator->_key = std::move(key);
  localizator->arguments = std::move(arguments);
  // Set before translating, so the text goes to this very component rather than to one searched
  // for on the object.
  localizator->_t = &text;
  localizator->Translate(LanguageController::languageSelected());
  return localizator;
}

}  // namespace NimboLocalization
