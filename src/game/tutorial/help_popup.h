#pragma once

// One tutorial overlay: animates its arrow and handles its "next" and "skip" buttons and its mask.
// While a finger is down on any of them, Configure::touchIsSwallowed keeps the board from taking
// the touch.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

namespace GameHelp {

class HelpPopup : public engine::Component {
 public:
  engine::Ref<engine::Image> arrow;  // may be empty
  bool isSetSize = false;            // stretch to fill the parent one frame after starting

  void Start() override;

  void NextButtonDown();
  void NextButtonUp();
  void SkipButtonDown();
  void SkipButtonUp();
  void MaskDown();
  void MaskUp();

 private:
  engine::Routine FillParentNextFrame();
};

// How far the arrow travels in each loop, in canvas units: one world unit of the main camera.
float ArrowTravel();

}  // namespace GameHelp
