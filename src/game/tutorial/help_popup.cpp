/*
 * Runs one overlay from its start to the release of a button. Start sets the arrow bobbing and, a
 * frame later, stretches the overlay over its parent. A press on a control blocks board touches
 * through the shared Configure flag, and the matching release unblocks them. The release handlers
 * then move the scene's Help on: next swaps in the second overlay, skip ends the tutorial.
 */
#include "game/tutorial/help_popup.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_steps.h"
#include "game/tutorial/help_templates.h"

namespace GameHelp {

namespace {

constexpr float kArrowLoopSeconds = 1.5f;

void SwallowTouches(bool swallow) {
  game::Configure::instance().touchIsSwallowed = swallow;
}

void Bob(engine::Transform& pointer) {
  engine::Vector3 end = pointer.localPosition;
  end.y -= ArrowTravel();
  // Minus one loops without end; Restart jumps back to the start height instead of travelling up.
  engine::tween::LocalMove(pointer, end, kArrowLoopSeconds).SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace

float ArrowTravel() {
  engine::Camera* camera = engine::Camera::main();
  float worldHeight = camera && camera->orthographicSize > 0 ? 2 * camera->orthographicSize : 0;
  // Without a camera (the map's overlays in tests) the play scene's framing is assumed.
  constexpr float kPlaySceneUnitsPerWorldUnit = 56.25f;
  // With orthographicSize 5 the view is 10 units high, so 960 canvas units give a travel of 96.
  return worldHeight > 0 ? engine::Canvas::kReferenceHeight / worldHeight : kPlaySceneUnitsPerWorldUnit;
}

void HelpPopup::Start() {
  int32_t level = game::LevelLoader::instance().level;
  if (arrow && IsOneOf(level, {1, 2, 3, 4, 5, 6, 7, 10, 12, 15, 18, 20, 23, 25})) {
    engine::Transform& pointer = arrow->transform();
    Bob(pointer);
    // The oven booster's second step points at both pieces it swaps.
    if (level == 25 && Help::instance && Help::instance->step == 2 && pointer.parent()) {
      // The overlay builder adds the second arrow right after the first, so it is the next
      // sibling; the bounds check covers an overlay whose arrow is the last child.
      int index = pointer.GetSiblingIndex() + 1;
      const auto& siblings = pointer.parent()->children();
      if (index < static_cast<int>(siblings.size())) Bob(*siblings[static_cast<size_t>(index)]);
    }
  }
  if (isSetSize) StartCoroutine(FillParentNextFrame());
  transform().localPosition = engine::Vector3::zero();
}

engine::Routine HelpPopup::FillParentNextFrame() {
  co_await engine::NextFrame{};
  auto* own = gameObject()->GetComponent<engine::UIElement>();
  if (!own) co_return;
  engine::Transform* parent = transform().parent();
  auto* outer = parent ? parent->gameObject()->GetComponent<engine::UIElement>() : nullptr;
  own->size = outer ? outer->size
                    : engine::Vector2{engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
}

void HelpPopup::NextButtonDown() {
  SwallowTouches(true);
}
void HelpPopup::SkipButtonDown() {
  SwallowTouches(true);
}
void HelpPopup::MaskDown() {
  SwallowTouches(true);
}

void HelpPopup::NextButtonUp() {
  SwallowTouches(false);
  Help* help = Help::instance;
  int32_t level = game::LevelLoader::instance().level;
  // The flag is cleared before this return, or the board would stay blocked. A repeated release
  // finds step 2 and creates nothing.
  if (!help || !IsOneOf(level, {1, 13}) || help->step != 1) return;
  engine::GameObject* next = CreateOverlay(NextButtonStep(level), transform().parent());
  help->step = 2;
  help->current = next;
  gameObject()->SetActive(false);
}

void HelpPopup::SkipButtonUp() {
  SwallowTouches(false);
  if (Help* help = Help::instance) {
    // Help::End is private, so its two steps are repeated here.
    help->step = 0;
    help->SelfDisactive();
  }
}

void HelpPopup::MaskUp() {
  SwallowTouches(false);
}

}  // namespace GameHelp
