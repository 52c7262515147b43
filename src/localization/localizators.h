#pragma once

// Components that translate a text or a picture of the scene by their key when they start and
// whenever the language changes.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "localization/language_controller.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace NimboLocalization {

class ComponentLocalizator : public engine::Component {
 public:
  std::string _key;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void Translate(SystemLanguage lang) = 0;

 private:
  void Subscribe();
  LanguageController::ListenerId listener_ = 0;
};

class TextLocalizator : public ComponentLocalizator {
 public:
  // Values for the "{0}", "{1}" ... of the text, kept so that a language change formats them again.
  std::vector<std::string> arguments;

  void Translate(SystemLanguage lang) override;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& value) = 0;
};

class ImageLocalizator : public ComponentLocalizator {
 public:
  void Translate(SystemLanguage lang) override;
  virtual void setSprite(const std::string& sprite) = 0;
};

class TextUILocalizator : public TextLocalizator {
 public:
  engine::Ref<engine::Text> _t;
  std::string text() const override;
  void setText(const std::string& value) override;

 private:
  engine::Text* Target();
};

class ImageUILocalizator : public ImageLocalizator {
 public:
  engine::Ref<engine::Image> _img;
  void setSprite(const std::string& sprite) override;
};

class SpriteLocalizator : public ImageLocalizator {
 public:
  engine::Ref<engine::SpriteRenderer> _sr;
  void setSprite(const std::string& sprite) override;
};

// "{0}", "{1}" ... of the pattern replaced by the arguments.
std::string FormatArguments(const std::string& pattern, const std::vector<std::string>& arguments);
// The names of the object's ancestors from the top down and its own, joined by "/".
std::string ObjectPath(const engine::GameObject& object);

// Puts the key's text on `text` now and keeps it translated (a localizer on its object).
TextUILocalizator* LocalizeText(engine::Text& text, std::string key, std::vector<std::string> arguments = {});

}  // namespace NimboLocalization
