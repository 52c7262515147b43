#include "game/tutorial/help_templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/board/board.h"
#include "game/board/node.h"
#include "game/board/play_scene.h"
#include "game/board/tutorial_swap_gate.h"
#include "game/boosters/booster_bar.h"
#include "game/tutorial/help_popup.h"
#include "game/tutorial/help_steps.h"
#include "game/tutorial/help_texts.h"
#include "game/tutorial/overlay_layout.h"
#include "game/ui/interface_parts.h"
#include "localization/localizators.h"

namespace GameHelp {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::Transform;
using engine::Vector2;

const std::string kTemplateFolder = "Prefabs/PlayScene/Help/";

// Canvas units, origin at the centre of the 540 x 960 screen, y up. The mask reaches far past the
// reference screen so that wider windows are dimmed too.
constexpr Rect kMaskArea{-1500, -1500, 3000, 3000};
// A control's words by their localization key, with the English ones for a table that lacks it.
struct ControlLabel {
  std::string_view key;
  std::string_view english;
};
constexpr ControlLabel kGoOnControl{"txt_tutorial_got_it", kGoOnLabel};
constexpr ControlLabel kSkipControl{"txt_tutorial_skip", "Skip"};
constexpr ControlLabel kNextControl{"txt_tutorial_next", "Next"};
constexpr Color kDim = Color::FromHex(0x1c0b26, 0.7f);
constexpr Color kRim = Color::FromHex(0x5b2a0e);
constexpr Color kFace = Color::FromHex(0xfff1dc);
constexpr Color kInk = Color::FromHex(0x5b2a0e);
constexpr Vector2 kPanelSize{500, 190};
constexpr float kPanelRim = 6;
constexpr float kPanelCorner = 28;
constexpr float kPanelTopY = 368;
constexpr float kPanelBottomY = -368;
constexpr Vector2 kTextSize{456, 104};
constexpr float kTextY = 34;
constexpr float kFontSize = 25;
constexpr Vector2 kButtonSize{170, 54};
constexpr Vector2 kGoOnButtonSize{220, 58};
constexpr Color kMutedButton = Color::FromHex(0xb4bdb0);
constexpr float kButtonsY = -56;
constexpr float kButtonsApart = 110;
constexpr Vector2 kArrowSize{50, 66};
constexpr float kArrowGap = 4;              // between the arrow's tip and what it points at
constexpr float kObjectiveBarBottom = 257;  // the play interface's objective bar
// The play interface's header (the top bar over the objective bar), when its objects are not found.
constexpr Rect kHeaderArea{-266, kObjectiveBarBottom, 532, 480 - kObjectiveBarBottom};
constexpr float kHoleMargin = 4;
// Where the map's level popup lies.
constexpr Rect kLevelPopupArea{-240, -300, 480, 600};
// Levels from this one on show the booster bar under the board: panels keep clear of it.
constexpr int32_t kFirstBoosterLevel = 7;

struct OverlayName {
  int32_t level = 0, step = 0;
};

OverlayName ParseName(std::string_view name) {
  OverlayName parsed;
  std::string text(name);
  if (std::sscanf(text.c_str(), "Level%dStep%d", &parsed.level, &parsed.step) == 2) return parsed;
  std::sscanf(text.c_str(), "Level%dBeginStep%d", &parsed.level, &parsed.step);
  return parsed;
}

Vector2 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

Vector2 WorldToCanvas(engine::Vector3 world) {
  return engine::ScreenToCanvas(game::WorldToScreen(world));
}

game::Board* SceneBoard() {
  GameObject* object = GameObject::Find("Board");
  return object ? object->GetComponent<game::Board>() : nullptr;
}

// The canvas rectangle around the cells (all of the board's cells when `orders` is empty).
std::optional<Rect> CellsOnCanvas(const game::Board& board, const std::vector<int32_t>& orders) {
  float half = game::Board::NodeSize() / 2;
  std::optional<Rect> box;
  for (const game::Node* node : board.nodes) {
    if (!node || !node->tile) continue;
    if (!orders.empty() && std::find(orders.begin(), orders.end(), node->OrderOnBoard()) == orders.end())
      continue;
    engine::Vector3 centre = node->Position();
    Vector2 low = WorldToCanvas({centre.x - half, centre.y - half, 0});
    Vector2 high = WorldToCanvas({centre.x + half, centre.y + half, 0});
    if (!box) {
      box = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
      continue;
    }
    float x0 = std::min(box->x, low.x), y0 = std::min(box->y, low.y);
    float x1 = std::max(box->x + box->width, high.x), y1 = std::max(box->y + box->height, high.y);
    box = Rect{x0, y0, x1 - x0, y1 - y0};
  }
  if (box)
    *box = Rect{box->x - kHoleMargin, box->y - kHoleMargin, box->width + 2 * kHoleMargin,
                box->height + 2 * kHoleMargin};
  return box;
}

GameObject* Placed(std::string_view name, Transform& parent, Vector2 position) {
  return game::AddChild(std::string(name), parent, position);
}

// A plain rectangle of one colour.
Image* AddImage(std::string_view name, Transform& parent, Vector2 size, Vector2 position, Color color) {
  Image* image = game::AddImage(std::string(name), parent, "", size, position);
  image->color = color;
  return image;
}

// A button whose press and release go to the overlay's handlers.
engine::Button* AddPressHandlers(GameObject& object, Vector2 size, HelpPopup& popup,
                                 void (HelpPopup::*down)(), void (HelpPopup::*up)()) {
  auto* button = object.AddComponent<engine::Button>();
  button->size = size;
  engine::Ref<HelpPopup> owner = &popup;
  button->onPointerDown.push_back([owner, down] {
    if (HelpPopup* target = owner.get()) (target->*down)();
  });
  button->onPointerUp.push_back([owner, up] {
    if (HelpPopup* target = owner.get()) (target->*up)();
  });
  return button;
}

void AddMaskPiece(Transform& mask, std::string_view name, Rect area, HelpPopup& popup) {
  if (area.width <= 0 || area.height <= 0) return;
  Vector2 size{area.width, area.height};
  Image* piece = AddImage(name, mask, size, Centre(area), kDim);
  AddPressHandlers(*piece->gameObject(), size, popup, &HelpPopup::MaskDown, &HelpPopup::MaskUp);
}

// Dims everything but the hole; a press on the dimmed part is swallowed.
void AddMask(Transform& root, HelpPopup& popup, std::optional<Rect> hole) {
  Transform& mask = Placed(kMaskName, root, {0, 0})->transform();
  const Rect& all = kMaskArea;
  if (!hole) {
    AddMaskPiece(mask, "Full", all, popup);
    return;
  }
  float left = hole->x, right = hole->x + hole->width, bottom = hole->y, top = hole->y + hole->height;
  float allRight = all.x + all.width, allTop = all.y + all.height;
  AddMaskPiece(mask, "Top", {all.x, top, all.width, allTop - top}, popup);
  AddMaskPiece(mask, "Bottom", {all.x, all.y, all.width, bottom - all.y}, popup);
  AddMaskPiece(mask, "Left", {all.x, bottom, left - all.x, hole->height}, popup);
  AddMaskPiece(mask, "Right", {right, bottom, allRight - right, hole->height}, popup);
}

engine::Text* AddLabel(Transform& parent, const std::string& words, float fontSize, Vector2 size, Color color,
                       Color outline) {
  auto* text = Placed("Label", parent, {0, 0})->AddComponent<engine::Text>();
  text->text = words;
  text->fontSize = fontSize;
  text->size = size;
  text->color = color;
  text->outlineColor = outline;
  text->bold = true;
  return text;
}

// A button of the panel; one that only skips is drawn muted, the way on in full colour.
void AddControl(Transform& panel, std::string_view name, const ControlLabel& label, float x, bool muted,
                HelpPopup& popup, void (HelpPopup::*down)(), void (HelpPopup::*up)()) {
  Vector2 size = muted || name != kSkipButtonName ? kButtonSize : kGoOnButtonSize;
  GameObject* object = Placed(name, panel, {x, kButtonsY});
  auto* picture = object->AddComponent<Image>();
  picture->sprite = "Pictures/UI/Button";
  picture->size = size;
  if (muted) picture->color = kMutedButton;
  AddPressHandlers(*object, size, popup, down, up);
  engine::Text* text = AddLabel(object->transform(), std::string(label.english), 26, size,
                                Color::FromHex(0xfff8ec), Color::FromHex(0x1f5a18));
  NimboLocalization::LocalizeText(*text, std::string(label.key));
}

// The rounded panel with the instruction text and the buttons; it swallows presses like the mask.
// After a tip that leaves the player to play (`goesOn`), the skip button is the way on and says
// so; it ends the tutorial all the same.
void AddPanel(Transform& root, HelpPopup& popup, std::string_view overlayName, float y, bool next,
              bool goesOn) {
  Image* rim = AddImage("Panel", root, kPanelSize, {0, y}, kRim);
  rim->cornerRadius = kPanelCorner;
  AddPressHandlers(*rim->gameObject(), kPanelSize, popup, &HelpPopup::MaskDown, &HelpPopup::MaskUp);
  Transform& panel = rim->transform();
  Image* face =
      AddImage("Face", panel, {kPanelSize.x - 2 * kPanelRim, kPanelSize.y - 2 * kPanelRim}, {0, 0}, kFace);
  face->cornerRadius = kPanelCorner - kPanelRim;
  auto* text = Placed("Text", panel, {0, kTextY})->AddComponent<engine::Text>();
  text->text = TutorialText(overlayName);
  text->fontSize = kFontSize;
  text->size = kTextSize;
  text->color = kInk;
  NimboLocalization::LocalizeText(*text, TutorialTextKey(overlayName));
  float skipX = next ? -kButtonsApart : 0;
  AddControl(panel, kSkipButtonName, goesOn ? kGoOnControl : kSkipControl, skipX, !goesOn, popup,
             &HelpPopup::SkipButtonDown, &HelpPopup::SkipButtonUp);
  if (next)
    AddControl(panel, kNextButtonName, kNextControl, kButtonsApart, false, popup, &HelpPopup::NextButtonDown,
               &HelpPopup::NextButtonUp);
}

// An arrow whose tip touches `tip`, pointing down (or up), standing off by one loop's travel so
// that its downward bob ends at the tip.
Image* AddArrow(Transform& root, std::string_view name, Vector2 tip, bool pointsUp) {
  float travel = ArrowTravel();
  float offset = kArrowGap + kArrowSize.y / 2;
  Vector2 centre = pointsUp ? Vector2{tip.x, tip.y - offset} : Vector2{tip.x, tip.y + offset + travel};
  Image* arrow = AddImage(name, root, kArrowSize, centre, Color::white());
  arrow->sprite = std::string(kArrowPicture);
  if (pointsUp) arrow->transform().localEulerZ = 180;
  return arrow;
}

// The button of the booster that this level brings in, when the bar shows it.
std::optional<Rect> NewBoosterButton(int32_t level) {
  game::Booster* bar = game::Booster::instance;
  if (!bar) return std::nullopt;
  for (game::BOOSTER_TYPE type : {game::BOOSTER_TYPE::SINGLE_BREAKER, game::BOOSTER_TYPE::ROW_BREAKER,
                                  game::BOOSTER_TYPE::COLUMN_BREAKER, game::BOOSTER_TYPE::RAINBOW_BREAKER,
                                  game::BOOSTER_TYPE::OVEN_BREAKER}) {
    engine::Button* button = game::Booster::UnlockLevel(type) == level ? bar->ButtonOf(type) : nullptr;
    if (button && button->gameObject()->activeInHierarchy()) return button->CanvasRect();
  }
  return std::nullopt;
}

// The canvas rectangle of the play interface's header: the top bar and the objective bar.
Rect HeaderOnCanvas() {
  std::optional<Rect> header;
  for (const char* part : {"Top Bar", "Target Bar"}) {
    GameObject* object = GameObject::Find(part);
    Image* image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) continue;
    Rect r = image->CanvasRect();
    if (!header) {
      header = r;
      continue;
    }
    float x0 = std::min(header->x, r.x), y0 = std::min(header->y, r.y);
    float x1 = std::max(header->x + header->width, r.x + r.width);
    float y1 = std::max(header->y + header->height, r.y + r.height);
    header = Rect{x0, y0, x1 - x0, y1 - y0};
  }
  if (!header) return kHeaderArea;
  return Rect{header->x - kHoleMargin, header->y - kHoleMargin, header->width + 2 * kHoleMargin,
              header->height + 2 * kHoleMargin};
}

struct Focus {
  std::optional<Rect> hole;
  std::optional<Vector2> arrowTip;
  bool arrowUp = false;
};

Focus FocusOf(const OverlayLayout& layout, OverlayName name, const game::Board* board) {
  Focus focus;
  std::optional<Rect> wholeBoard = board ? CellsOnCanvas(*board, {}) : std::nullopt;
  switch (layout.focus) {
    case OverlayFocus::Swap: {
      auto pair = game::TutorialShownSwap(name.level, name.step);
      if (board && pair) focus.hole = CellsOnCanvas(*board, {pair->first, pair->second});
      if (!focus.hole) focus.hole = wholeBoard;  // a board of another shape: leave it all open
      if (focus.hole) focus.arrowTip = Vector2{Centre(*focus.hole).x, focus.hole->y + focus.hole->height};
      break;
    }
    case OverlayFocus::Board:
      focus.hole = wholeBoard;
      if (layout.secondArrow && wholeBoard) focus.arrowTip = Centre(*wholeBoard);
      break;
    case OverlayFocus::Objectives:
      // The level's name, moves and objectives stay undimmed; the arrow points up at the goals.
      focus.hole = HeaderOnCanvas();
      focus.arrowTip = Vector2{0, focus.hole->y};
      focus.arrowUp = true;
      break;
    case OverlayFocus::Boosters:
      focus.arrowTip = Vector2{0, wholeBoard ? wholeBoard->y - 40 : -320};
      if (std::optional<Rect> button = NewBoosterButton(name.level))
        focus.arrowTip = Vector2{button->x + button->width / 2, button->y + button->height};
      break;
    case OverlayFocus::LevelPopup:
      // The popup stays open to taps: choosing a start-of-level booster ends this tutorial.
      focus.hole = kLevelPopupArea;
      focus.arrowTip = Vector2{0, kLevelPopupArea.y + kLevelPopupArea.height / 3};
      break;
    case OverlayFocus::Panel:
      break;
  }
  return focus;
}

// Each panel lies away from what its step shows: in the middle of the screen (over the dimmed
// board) for the header and the booster bar; below or above the board for steps on the board.
float PanelY(const OverlayLayout& layout, OverlayName name, const Focus& focus) {
  if (layout.focus == OverlayFocus::Objectives || layout.focus == OverlayFocus::Panel ||
      layout.focus == OverlayFocus::Boosters)
    return 0;
  // Below the board there is room only while no booster bar is shown; above it the top bar
  // lies under the overlay.
  bool roomBelow = name.level < kFirstBoosterLevel && layout.focus != OverlayFocus::LevelPopup;
  if (roomBelow && focus.hole && Centre(*focus.hole).y > -100) return kPanelBottomY;
  return kPanelTopY;
}

GameObject* BuildOverlay(const OverlayLayout& layout, Transform* parent) {
  std::string objectName = OverlayObjectName(layout.name);
  OverlayName name = ParseName(layout.name);
  GameObject* root = GameObject::Create(objectName, parent);
  auto* area = root->AddComponent<engine::UIElement>();
  area->raycastTarget = false;
  auto* popup = root->AddComponent<HelpPopup>();
  popup->isSetSize = true;
  Focus focus = FocusOf(layout, name, SceneBoard());
  AddMask(root->transform(), *popup, focus.hole);
  bool goesOn = layout.focus == OverlayFocus::Board || layout.focus == OverlayFocus::Panel;
  AddPanel(root->transform(), *popup, objectName, PanelY(layout, name, focus), layout.next, goesOn);
  if (focus.arrowTip) {
    popup->arrow = AddArrow(root->transform(), "Arrow", *focus.arrowTip, focus.arrowUp);
    if (layout.secondArrow) {
      Vector2 beside{focus.arrowTip->x + game::Board::NodeSize() * ArrowTravel(), focus.arrowTip->y};
      AddArrow(root->transform(), "Arrow 2", beside, focus.arrowUp);
    }
  }
  return root;
}

}  // namespace

void RegisterHelpTemplates() {
  for (const OverlayLayout& layout : OverlayLayouts()) {
    engine::Resources::RegisterTemplate(
        kTemplateFolder + std::string(layout.name),
        [&layout](Transform* parent) { return BuildOverlay(layout, parent); });
  }
}

GameObject* CreateOverlay(const std::string& templateName, Transform* parent) {
  GameObject* overlay = engine::Resources::Instantiate(templateName, parent);
  if (!overlay) {
    engine::Debug::LogError(fmt::format("Tutorial: no overlay template \"{}\"", templateName));
    return nullptr;
  }
  overlay->name = OverlayObjectName(templateName);
  overlay->transform().localScale = engine::Vector3::one();
  return overlay;
}

engine::Button* OverlayControl(GameObject& overlay, std::string_view control) {
  if (control != "next" && control != "skip" && control != "mask") return nullptr;
  std::string_view wanted = control == "next"   ? kNextButtonName
                            : control == "skip" ? kSkipButtonName
                                                : kMaskName;
  for (engine::Button* button : overlay.GetComponentsInChildren<engine::Button>()) {
    GameObject* object = button->gameObject();
    Transform* parent = object->transform().parent();
    bool maskPiece = parent && parent->gameObject()->name == kMaskName;
    if (wanted == kMaskName ? maskPiece : object->name == wanted) return button;
  }
  return nullptr;
}

std::optional<Vector2> ControlPressPoint(GameObject& overlay, std::string_view control) {
  engine::Button* wanted = OverlayControl(overlay, control);
  if (!wanted) return std::nullopt;
  // Every piece of the mask will do.
  std::vector<engine::Button*> candidates;
  for (engine::Button* button : overlay.GetComponentsInChildren<engine::Button>()) {
    Transform* parent = button->transform().parent();
    bool maskPiece = parent && parent->gameObject()->name == kMaskName;
    if (button == wanted || (control == "mask" && maskPiece)) candidates.push_back(button);
  }
  // The part of each candidate on the reference screen, tried at its centre and near its corners.
  constexpr Rect kScreen{-engine::Canvas::kReferenceWidth / 2, -engine::Canvas::kReferenceHeight / 2,
                         engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};
  constexpr float kInset = 12;
  for (engine::Button* button : candidates) {
    Rect r = button->CanvasRect();
    float x0 = std::max(r.x, kScreen.x), y0 = std::max(r.y, kScreen.y);
    float x1 = std::min(r.x + r.width, kScreen.x + kScreen.width);
    float y1 = std::min(r.y + r.height, kScreen.y + kScreen.height);
    if (x1 - x0 < 2 * kInset || y1 - y0 < 2 * kInset) continue;
    const Vector2 tries[] = {{(x0 + x1) / 2, (y0 + y1) / 2},
                             {x0 + kInset, y0 + kInset},
                             {x1 - kInset, y0 + kInset},
                             {x0 + kInset, y1 - kInset},
                             {x1 - kInset, y1 - kInset}};
    for (Vector2 point : tries) {
      engine::UIElement* hit = engine::RaycastUI(point);
      if (hit && hit->gameObject()->GetComponentInParent<engine::Button>() == button) return point;
    }
  }
  return std::nullopt;
}

}  // namespace GameHelp
