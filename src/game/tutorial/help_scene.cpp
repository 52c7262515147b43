#include "game/tutorial/help_scene.h"

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_templates.h"

namespace GameHelp {

Help* BuildHelp(game::Board& board, engine::Canvas& canvas) {
  RegisterHelpTemplates();
  // At the canvas origin, so that overlays lay out in canvas units.
  engine::GameObject* object = engine::GameObject::Create("Help", &canvas.transform());
  object->transform().localPosition = engine::Vector3::zero();
  auto* help = object->AddComponent<Help>();
  if (Help::instance != help) return Help::instance;  // the scene already had its tutorial
  Help::AttachTo(board);
  return help;
}

}  // namespace GameHelp
