#pragma once

#include "engine/object.h"
#include "kit/singleton_mono.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace identity {

// The dimming overlay shown while the VPN check has not passed: a half-black full-screen layer
// above everything; a tap on it checks again.
class VpnCheckerPanel : public SingletonMono<VpnCheckerPanel> {
 public:
  static constexpr const char* kName = "VpnCheckerPanel";
  static constexpr float TIME_DELAY_UPDATE = 0.5f;
  static constexpr float kFadePerSecond = 8;
  static constexpr float kShadeOpacity = 0.5f;

  // Overlay wanted (the check has not passed).
  void SetTargetState(bool shown) { _targetState = shown; }
  bool targetState() const { return _targetState; }
  // 0 hidden to 1 fully shown.
  float opacity() const { return opacity_; }
  bool visible() const;

  void Update() override;

 protected:
  void AwakeSingleton() override;

 private:
  void Apply();

  engine::GameObject* _panel = nullptr;
  engine::Image* shade_ = nullptr;
  bool _targetState = true;
  float opacity_ = 0;
  float _updTimer = 0;
};

}  // namespace identity
