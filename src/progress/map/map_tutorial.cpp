/*
 * Activates the Help object before asking it for a level's steps, and does nothing without a map
 * Help.
 */
#include "progress/map/map_tutorial.h"

#include "game/tutorial/help.h"

namespace progress {

void ShowMapTutorial(int32_t chosenLevel) {
  GameHelp::Help* help = GameHelp::Help::instance;
  if (!help || !help->onMap) return;
  help->gameObject()->SetActive(true);
  help->help = true;
  help->ShowOnMap(chosenLevel);
}

}  // namespace progress
