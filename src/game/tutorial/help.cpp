#include "game/tutorial/help.h"

#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "game/tutorial/help_steps.h"
#include "game/tutorial/help_templates.h"
#include "progress/game_data.h"

namespace GameHelp {

Help* Help::instance = nullptr;
bool Help::isShowAlways = false;

namespace {

int32_t CurrentLevel() {
  return game::LevelLoader::instance().level;
}

int32_t StoredOpenedLevel() {
  return game::TheGameData().GetOpendedLevel();
}

}  // namespace

Help::~Help() {
  // A world that goes away frees its objects without their hooks.
  if (instance == this) instance = nullptr;
}

void Help::Awake() {
  if (instance && instance != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
}

void Help::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Help::Start() {
  isShowAlways = true;
  // No finger can rest on an overlay of a scene that has just begun.
  game::Configure::instance().touchIsSwallowed = false;
  if (onMap) return;
  if (HasPlayTutorial(CurrentLevel())) {
    help = true;
  } else {
    SelfDisactive();
  }
}

void Help::Show() {
  int32_t level = CurrentLevel();
  if (!isShowAlways && StoredOpenedLevel() > level) {
    SelfDisactive();
    return;
  }
  std::optional<HelpStep> shown = StepToShow(level, step);
  if (!shown) return;
  current = CreateOverlay(shown->templateName, &transform());
  step = shown->step;
}

void Help::ShowOnMap(int32_t chosenLevel) {
  if (!isShowAlways && StoredOpenedLevel() > chosenLevel) return;
  std::string overlay = MapStep(chosenLevel);
  if (overlay.empty() || step != 0) return;
  step = 1;
  transform().SetAsLastSibling();
  current = CreateOverlay(overlay, &transform());
}

void Help::Hide() {
  int32_t level = CurrentLevel();
  if (IsOneOf(level, {1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 18, 25}) && current) current->SetActive(false);
  if (IsOneOf(level, {6, 9, 16, 31, 61, 76}) || (IsOneOf(level, {7, 12, 15, 18, 25}) && step == 2)) {
    End();
    return;
  }
  // The board tutorials end with the player's move on their last overlay: left running, the
  // tutorial would show nothing more and keep the idle hint and the no-move reshuffle away.
  if (help && IsOneOf(level, {1, 2, 3, 4, 5}) && step > 0 && !StepToShow(level, step)) End();
}

void Help::HideOnSwapBack() {
  if (IsOneOf(CurrentLevel(), {2, 3})) End();
}

void Help::SelfDisactive() {
  if (engine::GameObject* boardObject = engine::GameObject::Find("Board")) {
    if (auto* board = boardObject->GetComponent<game::Board>()) board->Hint();
  }
  help = false;
  gameObject()->SetActive(false);
}

void Help::ShowBoosterStep(int32_t level) {
  std::string overlay = BoosterStep(level);
  if (overlay.empty()) return;
  current = CreateOverlay(overlay, &transform());
  step = 2;
}

void Help::End() {
  step = 0;
  SelfDisactive();
}

engine::GameObject* Help::ShownOverlay() const {
  engine::GameObject* shown = current.get();
  return shown && shown->activeSelf() && !shown->isDestroyed() ? shown : nullptr;
}

void Help::AttachTo(game::Board& board) {
  // Once the tutorial has ended the board's calls reach nothing.
  auto running = [] { return instance && instance->help ? instance : nullptr; };
  board.hooks.tutorialStep = [running]() -> std::optional<int32_t> {
    if (Help* tutorial = running()) return tutorial->step;
    return std::nullopt;
  };
  board.hooks.showTutorial = [running] {
    if (Help* tutorial = running()) tutorial->Show();
  };
  board.hooks.hideTutorial = [running] {
    if (Help* tutorial = running()) tutorial->Hide();
  };
  board.hooks.tutorialSwapUndone = [running] {
    if (Help* tutorial = running()) tutorial->HideOnSwapBack();
  };
}

}  // namespace GameHelp
