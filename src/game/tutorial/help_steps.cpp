/*
 * Holds the tutorial's script as constant tables and answers lookups on them. Help passes its
 * level and last shown step to StepToShow and stores the step it gets back, which is the key for
 * the next lookup. Second steps brought by a button, a booster or the map have tables of their
 * own, keyed by level alone. The lookups keep no state, so progress lives entirely in Help.
 */
#include "game/tutorial/help_steps.h"

#include <algorithm>
#include <cctype>

#include "game/configure.h"

namespace GameHelp {

namespace {

using game::Configure;

// One transition: on `level`, once `afterStep` was shown last, `step` comes next. The name is a
// function pointer so that the table can be constexpr; the string is built only for the matching
// row.
struct ShownStep {
  int32_t level, afterStep, step;
  std::string (*templateName)();
};

// The board tutorials advance one overlay per settled board; the others show their first step only.
constexpr ShownStep kShownSteps[] = {
    {1, 0, 1, &Configure::Level1Step1},   {1, 2, 3, &Configure::Level1Step3},
    {2, 0, 1, &Configure::Level2Step1},   {2, 1, 2, &Configure::Level2Step2},
    {2, 2, 3, &Configure::Level2Step3},   {3, 0, 1, &Configure::Level3Step1},
    {3, 1, 2, &Configure::Level3Step2},   {3, 2, 3, &Configure::Level3Step3},
    {3, 3, 4, &Configure::Level3Step4},   {3, 4, 5, &Configure::Level3Step5},
    {4, 0, 1, &Configure::Level4Step1},   {4, 1, 2, &Configure::Level4Step2},
    {4, 2, 3, &Configure::Level4Step3},   {5, 0, 1, &Configure::Level5Step1},
    {5, 1, 2, &Configure::Level5Step2},   {6, 0, 1, &Configure::Level6Step1},
    {7, 0, 1, &Configure::Level7Step1},   {9, 0, 1, &Configure::Level9Step1},
    {12, 0, 1, &Configure::Level12Step1}, {13, 0, 1, &Configure::Level13Step1},
    {15, 0, 1, &Configure::Level15Step1}, {16, 0, 1, &Configure::Level16Step1},
    {18, 0, 1, &Configure::Level18Step1}, {25, 0, 1, &Configure::Level25Step1},
    {31, 0, 1, &Configure::Level31Step1}, {61, 0, 1, &Configure::Level61Step1},
    {76, 0, 1, &Configure::Level76Step1},
};

struct LevelStep {
  int32_t level;
  std::string (*templateName)();
};

constexpr LevelStep kNextButtonSteps[] = {{1, &Configure::Level1Step2}, {13, &Configure::Level13Step2}};
constexpr LevelStep kBoosterSteps[] = {{7, &Configure::Level7Step2},
                                       {12, &Configure::Level12Step2},
                                       {15, &Configure::Level15Step2},
                                       {18, &Configure::Level18Step2},
                                       {25, &Configure::Level25Step2}};
constexpr LevelStep kMapSteps[] = {{10, &Configure::Level10BeginStep1},
                                   {20, &Configure::Level20BeginStep1},
                                   {23, &Configure::Level23BeginStep1}};

template <size_t N>
std::string StepOf(const LevelStep (&steps)[N], int32_t level) {
  // The first match wins, so a level should appear once per table. An empty result means no
  // overlay, which callers test with empty().
  for (const LevelStep& entry : steps) {
    if (entry.level == level) return entry.templateName();
  }
  return {};
}

}  // namespace

std::optional<HelpStep> StepToShow(int32_t level, int32_t step) {
  // Level 1 goes 0 to 1 here, the next button sets 2, and 2 gives 3. Steps 1 and 3 have no row:
  // Help::Show then leaves things as they are, and Help::Hide ends the tutorial on levels 1 to 5.
  for (const ShownStep& shown : kShownSteps) {
    if (shown.level == level && shown.afterStep == step) return HelpStep{shown.step, shown.templateName()};
  }
  return std::nullopt;
}

bool HasPlayTutorial(int32_t level) {
  // Keep this list equal to the levels that have an afterStep 0 row above; a level without one
  // would run a tutorial that has nothing to show first. Levels 10, 20 and 23 have overlays on the
  // map only.
  return IsOneOf(level, {1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 15, 16, 18, 25, 31, 61, 76});
}

std::string NextButtonStep(int32_t level) {
  return StepOf(kNextButtonSteps, level);
}
std::string BoosterStep(int32_t level) {
  return StepOf(kBoosterSteps, level);
}
std::string MapStep(int32_t level) {
  return StepOf(kMapSteps, level);
}

std::string OverlayObjectName(std::string_view templateName) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  std::string_view last = templateName.substr(templateName.rfind('/') + 1);
  std::string name;
  for (size_t k = 0; k < last.size(); ++k) {
    char c = last[k];
    // The cast matters because isdigit is undefined for negative char values.
    bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    bool wordStart = std::isupper(static_cast<unsigned char>(c)) != 0;
    bool previousDigit = k > 0 && std::isdigit(static_cast<unsigned char>(last[k - 1])) != 0;
    // Only the first digit of a run gets a space, so 10 stays together. Panel texts are looked up
    // by this spaced name, so changing the spacing affects them too.
    if (k > 0 && ((digit && !previousDigit) || wordStart)) name += ' ';
    name += c;
  }
  return name;
}

bool IsOneOf(int32_t level, std::initializer_list<int32_t> levels) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace GameHelp
