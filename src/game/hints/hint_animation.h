#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace game {

class Item;

// The hint's shake on one piece (the tween the board calls "HintAnimation"), added to a piece's
// object the first time it is hinted. Stopping it also stops the turn back to upright.
class HintAnimation : public engine::Component {
 public:
  // Shakes the rotation about z by up to 50 degrees over 1 s; at the end the board's
  // OnCompleteShowHint turns the piece back.
  void Shake(Item& piece);
  void Stop();
  bool Shaking() const { return shake_.IsActive(); }
  // Turns the piece back upright over 0.2 s.
  void RotateBack();

  // The piece's animation, when it has one.
  static HintAnimation* Of(const Item& piece);
  static HintAnimation& Ensure(Item& piece);

 private:
  engine::Tween shake_;
  engine::Tween back_;
};

}  // namespace game
