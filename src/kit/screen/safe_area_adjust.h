#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "kit/screen/screen_fitting.h"

namespace engine {
class Canvas;
class UIElement;
}  // namespace engine

namespace NimboKit {

// Insets a full-screen panel (a UIElement directly under its canvas) by the screen's safe-area
// margins, keeping the banner strip at the bottom clear. The panel's children lie inside the
// safe area when they keep to the panel's rectangle.
class SafeAreaAdjust : public engine::Component {
 public:
  using SafeOffsets = screen_fitting::SafeOffsets;

  bool isTriggerOthers = false;
  bool isDoNotAdjustSelf = false;
  // The enclosing canvas; found among the parents when it starts if not set.
  engine::Ref<engine::Canvas> parentRectTransform;
  bool isSafeAreaApplied = false;

  void Start() override;
  // A desktop window changes shape: the panel follows it.
  void Update() override;

  void ApplySafeArea(bool isForced = false);
  SafeOffsets GetOffsets() const;
  // Adjusts every panel of the loaded scenes, inactive ones included.
  static void TriggerOthers(bool isForced);

 private:
  void Apply();
  engine::UIElement* OwnRectangle() const;

  int appliedWidth_ = 0;
  int appliedHeight_ = 0;
  engine::ScreenInsets appliedInsets_;
  float appliedBanner_ = 0;
};

}  // namespace NimboKit
