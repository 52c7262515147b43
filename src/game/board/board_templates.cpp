/*
 * Builds the objects of the board from names: each resource name is tied to a function that
 * creates the object, gives it a picture, size and drawing order, and adds its components. The
 * functions run later, whenever a copy is instantiated, so they own everything they need by value.
 * The name lists from Configure feed both registration and BoardTemplateNames. The five single
 * templates (cage, exit box, node, mask, circle) are written out in both functions and have to be
 * kept in step by hand.
 */
#include "game/board/board_templates.h"

#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "game/board/board_layers.h"
#include "game/board/cage.h"
#include "game/board/circle_effect.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/board/tile.h"
#include "game/board/tile_border_names.h"
#include "game/board/waffle.h"
#include "game/configure.h"
#include "game/item_kinds.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The text after the last slash: "Prefabs/Cookies/blue" gives "blue". Without a slash rfind
// returns npos, and npos + 1 wraps to 0, so the whole name comes back.
std::string LastPart(const std::string& name) {
  return name.substr(name.rfind('/') + 1);
}

// What a template's copies are made of; the names are worked out once, when it is registered,
// as pieces are made by the hundred in every level.
struct SpriteLook {
  // Both names come from the one template name: "Prefabs/Cookies/blue" gives the object name
  // "blue" and the picture "Pictures/Cookies/blue".
  SpriteLook(const std::string& templateName, Vector2 spriteSize, int sortingOrder)
      : objectName(LastPart(templateName)),
        picture(PictureForTemplate(templateName)),
        size(spriteSize),
        order(sortingOrder) {}
  std::string objectName;
  std::string picture;
  Vector2 size;
  int order;
};

// The renderer goes on first, before a caller adds its own components, so RegisterPiece can fetch
// it again without a null check.
GameObject* WithSprite(const SpriteLook& look, Transform* parent) {
  GameObject* object = GameObject::Create(look.objectName, parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = look.picture;
  renderer->size = look.size;
  renderer->sortingOrder = look.order;
  return object;
}

// Parts are the components added after the renderer, in the order given. With an empty list,
// Register<>, the fold expands to nothing and the object is a picture only.
template <class... Parts>
void Register(const std::string& name, Vector2 size, int order) {
  // The look is moved into the function by value because the function outlives this call.
  engine::Resources::RegisterTemplate(name, [look = SpriteLook(name, size, order)](Transform* parent) {
    GameObject* object = WithSprite(look, parent);
    (object->AddComponent<Parts>(), ...);
    return object;
  });
}

void RegisterPiece(const std::string& name) {
  using namespace board_layers;
  engine::Resources::RegisterTemplate(
      name, [look = SpriteLook(name, {kPieceSize, kPieceSize}, kItemOrder)](Transform* parent) {
        GameObject* object = WithSprite(look, parent);
        // Pieces show only over the board's cells: new ones fall in unseen from above the board.
        object->GetComponent<engine::SpriteRenderer>()->maskInteraction =
            engine::SpriteMaskInteraction::VisibleInsideMask;
        // Item sits on the same object as the collider: the touch code takes the collider under
        // the pointer and asks that object for its Item.
        object->AddComponent<Item>();
        // The touch area is the full cell, 0.96, while the picture is 0.9, so a press up to 0.03
        // outside the picture's edge still finds the piece.
        object->AddComponent<engine::BoxCollider2D>()->size = {kCellSize, kCellSize};
        return object;
      });
}

// Nodes group a cell's objects and show nothing.
void RegisterNode(const std::string& name) {
  engine::Resources::RegisterTemplate(name, [objectName = LastPart(name)](Transform* parent) {
    GameObject* object = GameObject::Create(objectName, parent);
    object->AddComponent<Node>();
    return object;
  });
}

// A cell's mask: the one-cell window through which its pieces show.
void RegisterMask(const std::string& name) {
  engine::Resources::RegisterTemplate(name, [objectName = LastPart(name)](Transform* parent) {
    GameObject* object = GameObject::Create(objectName, parent);
    // At 0.96 the window is larger than the 0.9 piece, so a piece resting at its centre is not
    // clipped.
    object->AddComponent<engine::SpriteMask>()->size = {board_layers::kCellSize, board_layers::kCellSize};
    return object;
  });
}

std::vector<std::string> PieceNames() {
  std::vector<std::string> names;
  // Here c counts colours from 1, but for chocolate it is the number of layers, so
  // kCookieColorCount also bounds the chocolates registered.
  for (int32_t c = 1; c <= kCookieColorCount; ++c) {
    for (ITEM_TYPE kind :
         {CookieOfColor(c), ColumnBreakerOfColor(c), RowBreakerOfColor(c), BombBreakerOfColor(c),
          XBreakerOfColor(c), GingerbreadOfColor(c), ChocolateOfLayers(c), RockCandyOfColor(c)}) {
      names.push_back(Configure::ItemResource(kind));
    }
  }
  names.push_back(Configure::CookieRainbow());
  names.push_back(Configure::Marshmallow());
  for (int32_t n = 1; n <= kCollectibleCount; ++n) names.push_back(Configure::Collectible(n));
  return names;
}

std::vector<std::string> TileNames() {
  return {Configure::LightTilePrefab(), Configure::DarkTilePrefab(), Configure::NoneTilePrefab()};
}

std::vector<std::string> BorderTemplateNames() {
  std::vector<std::string> names;
  std::pair<TileSide, std::string> sides[] = {{TileSide::Top, Configure::TileBorderTop()},
                                              {TileSide::Bottom, Configure::TileBorderBottom()},
                                              {TileSide::Left, Configure::TileBorderLeft()},
                                              {TileSide::Right, Configure::TileBorderRight()}};
  for (const auto& [side, prefix] : sides) {
    // Prefix and name are joined with nothing between them, so any separator has to be part of one
    // of the two.
    for (const std::string& name : BorderNames(side)) names.push_back(prefix + name);
  }
  return names;
}

std::vector<std::string> WaffleNames() {
  return {Configure::Waffle1(), Configure::Waffle2(), Configure::Waffle3()};
}

// Edge pictures are one cell square, drawn centred where the tile puts the edge: straight
// ends meet the neighbouring tile's edge at the picture's side, corners meet the other side's
// edge of the same tile.
void RegisterBorders() {
  using namespace board_layers;
  for (const std::string& name : BorderTemplateNames())
    Register<>(name, {kCellSize, kCellSize}, kBorderOrder);
}

}  // namespace

std::string PictureForTemplate(std::string_view templateName) {
  constexpr std::string_view kPlayScene = "Prefabs/PlayScene/";
  constexpr std::string_view kPrefabs = "Prefabs/";
  // The longer prefix must be tested first, since a play scene name also starts with "Prefabs/".
  // The other way round, "Prefabs/PlayScene/TileLayer/LightTile" would keep its "PlayScene/"
  // folder.
  if (templateName.starts_with(kPlayScene))
    return "Pictures/" + std::string(templateName.substr(kPlayScene.size()));
  if (templateName.starts_with(kPrefabs))
    return "Pictures/" + std::string(templateName.substr(kPrefabs.size()));
  // A name with neither prefix is kept whole behind "Pictures/".
  return "Pictures/" + std::string(templateName);
}

std::vector<std::string> BoardTemplateNames() {
  std::vector<std::string> names = PieceNames();
  for (auto list : {TileNames(), BorderTemplateNames(), WaffleNames()})
    names.insert(names.end(), list.begin(), list.end());
  // The circle's name is a string_view, so it is converted explicitly to give the braced list a
  // single element type.
  for (const std::string& name : {Configure::Cage1(), Configure::CollectibleBox(), Configure::NodePrefab(),
                                  Configure::Mask(), std::string(kCircleEffectTemplate)}) {
    names.push_back(name);
  }
  return names;
}

// Pairs each group of names with its components, size and order. A template added here also needs
// its name in BoardTemplateNames.
void RegisterBoardTemplates() {
  using namespace board_layers;
  for (const std::string& name : PieceNames()) RegisterPiece(name);
  for (const std::string& name : TileNames()) Register<Tile>(name, {kCellSize, kCellSize}, kTileOrder);
  RegisterBorders();
  for (const std::string& name : WaffleNames()) Register<Waffle>(name, {kCellSize, kCellSize}, kWaffleOrder);
  Register<Cage>(Configure::Cage1(), {kCellSize, kCellSize}, kCageOrder);
  // The exit box is a bare picture, one cell wide and half a cell (0.48) high.
  Register<>(Configure::CollectibleBox(), {kCellSize, kCellSize * 0.5f}, kBoxOrder);
  Register<CircleEffect>(std::string(kCircleEffectTemplate), {1.2f, 1.2f}, kEffectOrder);
  RegisterNode(Configure::NodePrefab());
  RegisterMask(Configure::Mask());
}

}  // namespace game
