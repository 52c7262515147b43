#pragma once

// Which tutorial overlay belongs to which level and step, and which levels have a tutorial.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace GameHelp {

struct HelpStep {
  int32_t step = 0;          // the step number the overlay stands for
  std::string templateName;  // "Prefabs/PlayScene/Help/Level1Step3"
};

// The overlay Help::Show puts up on `level` after `step` was shown last; none when it shows nothing.
std::optional<HelpStep> StepToShow(int32_t level, int32_t step);
// Levels whose play scene runs a tutorial.
bool HasPlayTutorial(int32_t level);
// The second step that the overlay's "next" button brings (levels 1 and 13), a tapped new booster
// brings (levels 7, 12, 15, 18, 25) or the map shows with a level popup (levels 10, 20, 23); empty
// for other levels.
std::string NextButtonStep(int32_t level);
std::string BoosterStep(int32_t level);
std::string MapStep(int32_t level);

// The name of an overlay object made from a template: the template's last part with spaces
// between words and numbers ("Level10BeginStep1" -> "Level 10 Begin Step 1").
std::string OverlayObjectName(std::string_view templateName);

// True when `level` is one of the listed levels.
bool IsOneOf(int32_t level, std::initializer_list<int32_t> levels);

}  // namespace GameHelp
