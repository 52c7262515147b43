#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/partner_sdks.h"
#include "kit/singleton_mono.h"
#include "remote/action_event.h"
#include "social/facebook_user.h"

namespace social {

// The social login of the shop (and of the map's offers): logs in with the read permissions,
// fetches the player's 100 x 100 picture and tells its subscribers. One per process, kept
// across scenes.
class MFacebookController : public SingletonMono<MFacebookController> {
 public:
  static constexpr const char* kName = "MFacebookController";
  static constexpr const char* kLoginsCountKey = "facebook_logins_count";

  // Fetches a user's picture: `done` gets the body of a whole answer, or nothing on failure.
  using PictureFetch = std::function<void(const std::string& userId, int size,
                                          std::function<void(std::optional<std::string> bytes)> done)>;

  // The SDK and the picture fetch the next controller uses (set before the first instance());
  // without a fetch the graph host of the backend settings is asked.
  static void SetCollaborators(std::shared_ptr<AdNetworks::SocialSdk> sdk, PictureFetch fetch = {});
  // The controller when one lives (never creates one).
  static MFacebookController* Live() { return live_.get(); }

  ActionEvent onInitializationSuccess;
  ActionEvent onLoginFailed;
  ActionEvent onLoginSuccess;
  std::optional<FacebookUser> loggedUser;

  bool isLoggedIn() const;
  static int32_t successfullLoginsCount();
  static void SetSuccessfullLoginsCount(int32_t count);

  void Login();

  AdNetworks::SocialSdk* sdk() const { return sdk_.get(); }

 protected:
  void AwakeSingleton() override;

 private:
  void OnLoginAnswer(const AdNetworks::SocialLoginResult& result);
  void DownloadPicture(const std::string& userId, int size);
  void FinishLogin(const std::string& userId, std::optional<std::string> bytes);

  std::shared_ptr<AdNetworks::SocialSdk> sdk_;
  PictureFetch fetch_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  static inline engine::Ref<MFacebookController> live_;
  static inline std::shared_ptr<AdNetworks::SocialSdk> nextSdk_;
  static inline PictureFetch nextFetch_;
};

}  // namespace social
