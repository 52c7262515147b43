/*
 * Holds the fixed table of tutorial overlays, one row per template in level order, and hands it
 * out as a read-only span. The table has static storage, so the span and the names in it stay
 * valid for the whole run.
 */
#include "game/tutorial/overlay_layout.h"

namespace GameHelp {

namespace {

using enum OverlayFocus;

// Rows leave out trailing fields that keep their defaults: {"Level1Step2", Swap} has neither a
// "Next" button nor a second arrow. "Level25Step2" has to spell out `false` for next in order to
// reach secondArrow.
constexpr OverlayLayout kLayouts[] = {
    {"Level1Step1", Objectives, true},
    {"Level1Step2", Swap},
    {"Level1Step3", Board},
    {"Level2Step1", Swap},
    {"Level2Step2", Swap},
    {"Level2Step3", Board},
    {"Level3Step1", Swap},
    {"Level3Step2", Swap},
    {"Level3Step3", Swap},
    {"Level3Step4", Swap},
    {"Level3Step5", Board},
    {"Level4Step1", Swap},
    {"Level4Step2", Swap},
    {"Level4Step3", Board},
    {"Level5Step1", Swap},
    {"Level5Step2", Board},
    {"Level6Step1", Swap},
    {"Level7Step1", Boosters},
    {"Level7Step2", Board},
    {"Level9Step1", Board},
    {"Level10BeginStep1", LevelPopup},
    {"Level12Step1", Boosters},
    {"Level12Step2", Board},
    {"Level13Step1", Objectives, true},
    {"Level13Step2", Panel},
    {"Level15Step1", Boosters},
    {"Level15Step2", Board},
    {"Level16Step1", Board},
    {"Level18Step1", Boosters},
    {"Level18Step2", Board},
    {"Level20BeginStep1", LevelPopup},
    {"Level23BeginStep1", LevelPopup},
    {"Level25Step1", Boosters},
    {"Level25Step2", Board, false, true},
    {"Level31Step1", Board},
    {"Level61Step1", Board},
    {"Level76Step1", Board},
};

}  // namespace

std::span<const OverlayLayout> OverlayLayouts() {
  return kLayouts;
}

}  // namespace GameHelp
