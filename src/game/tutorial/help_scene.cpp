#include "game/tutorial/help_scene.h"

namespace GameHelp {

Help* BuildHelp(game::Board&, engine::Canvas&) {
  return nullptr;
}

}  // namespace GameHelp
