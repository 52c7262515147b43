#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/object.h"
#include "remote/action_event.h"
#include "social/facebook_user.h"

namespace engine {
class GameObject;
}

namespace social {

// The map's social part: shows the stored profile picture, keeps the login offer hidden once
// a login was made on this device, saves the picture of each new login and shows the banner.
class fbmanager : public engine::Component {
 public:
  static constexpr const char* kAlreadyLoggedInKey = "AlreadyLoggedIn";

  static fbmanager* Instance() { return instance_.get(); }
  static bool AlreadyLoggedIn();

  std::optional<Picture> playertexture;
  engine::Ref<engine::GameObject> LoginBtn;

  void Login();
  // The stored picture into playertexture (left as it was when there is none).
  void LoadTextureToFile();
  // Stores `texture` as the profile picture; false when it could not be written.
  bool SaveTextureToFile(const Picture& texture);
  void HideLoginBtn();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnLoginSuccess();

  bool started_ = false;
  bool subscribed_ = false;
  ActionEvent::Token initToken_ = 0, failedToken_ = 0, successToken_ = 0;
  static inline engine::Ref<fbmanager> instance_;
};

}  // namespace social
