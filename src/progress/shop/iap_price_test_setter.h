#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Text;
}

namespace progress::shop {

// A label showing the store's price text of one product, asked again every 0.3 s until the
// store has answered it.
class IAPPriceTestSetter : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 0.3f;

  std::string id;
  engine::Ref<engine::Text> _text;

  void Start() override;

 private:
  engine::Routine SetWhenKnown();
};

}  // namespace progress::shop
