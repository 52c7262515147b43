/*
 * Starts the change with the values the component holds at that moment.
 */
#include "popups/scene_transition.h"

#include "popups/transition.h"

namespace popups {

void SceneTransition::PerformTransition() {
  Transition::LoadLevel(scene, duration, color, 0);
}

}  // namespace popups
