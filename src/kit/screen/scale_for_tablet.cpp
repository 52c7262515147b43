/*
 * Multiplies the object's existing local scale by a factor in Awake when the screen counts as a
 * tablet, with the answer shared by all instances until ForgetTablet clears it.
 */
#include "kit/screen/scale_for_tablet.h"

#include "engine/game_object.h"
#include "kit/screen/screen_fitting.h"

namespace NimboKit {

bool ScaleForTablet::IsTablet() {
  if (!_isTablet) _isTablet = screen_fitting::IsTablet(screen_fitting::CurrentScreen());
  return *_isTablet;
}

void ScaleForTablet::Awake() {
  if (!IsTablet()) return;
  engine::Vector3& local = transform().localScale;
  local = {local.x * scale, local.y * scale, local.z * scale};
}

}  // namespace NimboKit
