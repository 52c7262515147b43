#include "game/tutorial/help_texts.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/debug.h"
#include "engine/outside_json.h"
#include "engine/resources.h"

namespace GameHelp {

std::string TutorialTextIn(const std::string* fileText, std::string_view overlayName) {
  if (!fileText) {
    engine::Debug::LogWarning(
        fmt::format("Tutorial: no text file {}; \"{}\" shows no text", kTutorialTexts, overlayName));
    return {};
  }
  nlohmann::json texts = engine::ParseOutsideJson(*fileText).value_or(nlohmann::json());
  if (!texts.is_object()) {
    engine::Debug::LogWarning(
        fmt::format("Tutorial: {} is not a JSON object; \"{}\" shows no text", kTutorialTexts, overlayName));
    return {};
  }
  auto it = texts.find(std::string(overlayName));
  if (it == texts.end() || !it->is_string()) {
    engine::Debug::LogWarning(
        fmt::format("Tutorial: {} has no text for \"{}\"", kTutorialTexts, overlayName));
    return {};
  }
  return it->get<std::string>();
}

std::string TutorialText(std::string_view overlayName) {
  std::optional<std::string> file = engine::Resources::LoadText(kTutorialTexts);
  return TutorialTextIn(file ? &*file : nullptr, overlayName);
}

}  // namespace GameHelp
