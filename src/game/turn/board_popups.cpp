/*
 * Opens popups by name and closes them after a fixed time, in routines that wait between the
 * steps. OpenPopup tells the hook and then the opener component found by PopupOpenerField, while
 * closing goes by the object name of the opened copy. StartTargetPopup keeps the board busy, gives
 * it to the player at its end and may then start the extra moves popup.
 */
#include <array>
#include <string>

#include "engine/random.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/turn/popup_interfaces.h"

// The popups the board opens during a level: the objectives at the start, the five extra moves,
// and the praise after a long cascade.

namespace game {

namespace {

// In seconds. The objectives sequence takes 0.5 + 1 + 0.5, so about 2 seconds pass before the
// player may swap.
constexpr float kBeforeTargetPopup = 0.5f;
constexpr float kPopupShown = 1.0f;
constexpr float kAfterTargetPopup = 0.5f;

struct Praise {
  const char* opener;
  const char* objectName;
  const char* clip;
};
// By the drawn number 0, 1, 2; the clip names are the audio manager's, spelling included.
constexpr std::array<Praise, 3> kPraises = {{{"amazingPopup", "AmazingPopup(Clone)", "amazing"},
                                             {"excellentPopup", "ExcellentPopup(Clone)", "exellent"},
                                             {"greatPopup", "GreatPopup(Clone)", "great"}}};

}  // namespace

engine::Ref<engine::Component>* Board::PopupOpenerField(std::string_view popup) {
  std::pair<std::string_view, engine::Ref<engine::Component>*> fields[] = {
      {"targetPopup", &targetPopup},
      {"completedPopup", &completedPopup},
      {"winPopup", &winPopup},
      {"losePopup", &losePopup},
      {"noMatchesPopup", &noMatchesPopup},
      {"plus5MovesPopup", &plus5MovesPopup},
      {"amazingPopup", &amazingPopup},
      {"excellentPopup", &excellentPopup},
      {"greatPopup", &greatPopup}};
  for (auto& [name, field] : fields) {
    if (name == popup) return field;
  }
  return nullptr;
}

void Board::OpenPopup(std::string_view popup) {
  if (hooks.openPopup) hooks.openPopup(popup);
  engine::Ref<engine::Component>* field = PopupOpenerField(popup);
  // An unknown name, an empty field and a component that is no opener all end up as null here, and
  // then only the hook hears of the popup.
  if (auto* opener = field ? dynamic_cast<PopupOpenerBase*>(field->get()) : nullptr) opener->OpenPopup();
}

engine::Routine Board::StartTargetPopup() {
  BusyHold busy = HoldBusy();
  SetState(GAME_STATE::OPENING_POPUP);
  co_await engine::WaitForSeconds{kBeforeTargetPopup};
  PlaySound("PopupTargetAudio");
  OpenPopup("targetPopup");
  co_await engine::WaitForSeconds{kPopupShown};
  ClosePopupNamed("TargetPopup(Clone)");
  co_await engine::WaitForSeconds{kAfterTargetPopup};
  SetState(GAME_STATE::WAITING_USER_SWAP);
  ShowTutorialOrHint();
  if (Configure::instance().beginFiveMoves) StartCoroutine(Plus5MovesPopup());
}

void Board::TargetPopup() {
  StartCoroutine(StartTargetPopup());
}

engine::Routine Board::Plus5MovesPopup() {
  // Cleared before the popup opens, so the next objectives popup does not bring it up again unless
  // the flag is set anew.
  Configure::instance().beginFiveMoves = false;
  OpenPopup("plus5MovesPopup");
  co_await engine::WaitForSeconds{kPopupShown};
  ClosePopupNamed("Plus5MovesPopup(Clone)");
}

void Board::ShowInspiringPopup() {
  int32_t encouraging = engine::Random::Shared().Range(0, static_cast<int>(kPraises.size()));
  const Praise& praise = kPraises[static_cast<size_t>(encouraging)];
  StartCoroutine(InspiringPopup(praise.opener, encouraging));
  PlaySound(praise.clip);
}

// The opener's name is taken by value because the routine may still need it after
// ShowInspiringPopup has returned. `encouraging` must be an index into kPraises, as it picks the
// object name to close.
engine::Routine Board::InspiringPopup(std::string popupOpener, int32_t encouraging) {
  // While an earlier praise holds the flag, a new one opens a frame later instead of at once.
  if (showingInspiringPopup) {
    co_await engine::NextFrame{};
    OpenPopup(popupOpener);
  } else {
    showingInspiringPopup = true;
    OpenPopup(popupOpener);
  }
  co_await engine::WaitForSeconds{kPopupShown};
  ClosePopupNamed(kPraises[static_cast<size_t>(encouraging)].objectName);
  co_await engine::WaitForSeconds{kPopupShown};
  showingInspiringPopup = false;
}

}  // namespace game
