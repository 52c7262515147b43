#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/object.h"
#include "identity/i_score_sender.h"
#include "remote/action_event.h"

namespace engine {
class GameObject;
}

namespace social {

// The map's own login button: shown only once this run's remote values allow it and no login
// was counted on this device; a login through it is counted and reported to the partner
// backend as the "fb_login" statistic.
class PSFacebookLoginButton : public engine::Component {
 public:
  static constexpr const char* kRemoteKey = "facebook_login_button_enable";

  // Where the button's statistic goes (the run's statistics sender); given by the wiring.
  static inline std::function<void(const identity::CustomStats& stats, bool isNewRecord)> submitCustomStats;

  engine::Ref<engine::GameObject> bt;
  bool isStarted = false;
  bool remoteStateDefault = true;

  void Login();
  void Show();
  void Hide();
  bool State() const;
  void SetState(bool active);
  void CheckEnable();
  void ActivateApp();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void FindButton();

  ActionEvent::Token loginToken_ = 0;
};

}  // namespace social
