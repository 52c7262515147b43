#pragma once

// The simulated store's own confirmation sheet: the product, its price, Buy and Cancel. It is the
// store's, not the game's: it lies over everything and tells the store once what the player
// chose (a sheet destroyed without a choice, by a scene change, counts as Cancel).

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "progress/shop/store/store_billing.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace progress::shop {

class StoreSheet : public engine::Component {
 public:
  engine::Ref<engine::Text> title, price, terms;
  std::function<void(bool buy)> decided;

  void Fill(const Product& product);
  void Choose(bool buy);
  void OnDestroy() override;

 private:
  bool done_ = false;
};

engine::GameObject* BuildStoreSheet(engine::Transform* parent);
void RegisterStoreSheetTemplate();
// Shows the sheet over the current scene's canvas.
void ShowStoreSheet(const Product& product, std::function<void(bool buy)> decided);

}  // namespace progress::shop
