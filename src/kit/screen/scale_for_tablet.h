#pragma once

#include <optional>

#include "engine/component.h"

namespace NimboKit {

// Shrinks its object on tablets: tablet-shaped screens of low density.
class ScaleForTablet : public engine::Component {
 public:
  float scale = 0.75f;

  void Awake() override;

  // Worked out on the first question and kept for the run.
  static bool IsTablet();
  // Tests and a resized window ask again.
  static void ForgetTablet() { _isTablet.reset(); }

 private:
  static inline std::optional<bool> _isTablet;
};

}  // namespace NimboKit
