/*
 * Reports the selected language and the texts found in the current world that could need
 * translating, so that a script can see what the player would read.
 */
#include "app/sim/session_language_state.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "localization/language_controller.h"
#include "localization/system_language.h"

namespace app {

namespace {

// Numbers and counters ("12", "5/5") read the same in every language.
bool HasWords(const std::string& text) {
  // Any byte from 0x80 up belongs to a non-ASCII UTF-8 character and counts as a word, so Cyrillic
  // or Chinese text passes while "5/5" does not. The cast matters because isalpha is undefined for
  // negative values.
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || std::isalpha(byte)) return true;
  }
  return false;
}

}  // namespace

nlohmann::ordered_json LanguageStateJson() {
  using NimboLocalization::LanguageController;
  NimboLocalization::SystemLanguage selected = LanguageController::languageSelected();
  std::vector<std::string> texts;
  // Texts keep the order of the world's objects, and repeated ones are listed again.
  for (const auto& object : engine::World::Current().objects()) {
    if (object->isDestroyed() || !object->activeInHierarchy()) continue;
    auto* text = object->GetComponent<engine::Text>();
    if (text && text->enabled() && HasWords(text->text)) texts.push_back(text->text);
  }
  return {{"selected", NimboLocalization::LanguageName(selected)},
          {"number", static_cast<int>(selected)},
          {"texts", texts}};
}

}  // namespace app
