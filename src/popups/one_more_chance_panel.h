#pragma once

// The countdown panel that offers one more chance for a rewarded video: it fades in, counts down
// `timeWait` seconds on a ring and a number, and counts as "game over" when time runs out.

#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace popups {

// The alpha of everything drawn under one object, as one value (what a canvas group does).
class FadeGroup {
 public:
  FadeGroup() = default;
  explicit FadeGroup(engine::GameObject* root) : root_(root) {}
  void SetAlpha(float alpha);
  // Buttons under it take taps or not.
  void SetInteractable(bool interactable);

 private:
  void Remember();
  engine::Ref<engine::GameObject> root_;
  std::vector<std::pair<engine::Ref<engine::Component>, float>> parts_;
  bool remembered_ = false;
};

class OneMoreChancePanel : public engine::Component {
 public:
  engine::Ref<engine::Image> _imageCounter;
  engine::Ref<engine::Text> _textCounter;
  float timeWait = 8;
  float timerPerCounter = 0.75f;
  engine::Ref<engine::GameObject> _panelGroup, _panelInternalGroup;
  bool _isTransition = true;
  float _transition1 = 0.5f;
  float _transition2 = 0.2f;
  bool _isCounting = false;

  void Show();
  void Hide();
  bool isShown() const;
  void OnOneMoreChanceButtonClick();
  void OnGameOverButtonClick();

  void Awake() override;

 private:
  engine::Routine FadeInAndCount();
  void ShowCount(float elapsed);

  FadeGroup outer_, inner_;
  engine::Coroutine counting_;
};

// The panel's objects under `parent` (hidden), with the two buttons "OneMoreChanceButton" and
// "GameOverButton".
OneMoreChancePanel* BuildOneMoreChancePanel(engine::Transform& parent);

}  // namespace popups
