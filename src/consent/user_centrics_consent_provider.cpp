/*
 * Passes consent questions to the shared UserCentricsController and raises OnConsentChanged on
 * each of its updates.
 */
#include "consent/user_centrics_consent_provider.h"

namespace NimboUserConsent {

UserCentricsConsentProvider::UserCentricsConsentProvider() {
  uc();
}

UserCentricsConsentProvider::~UserCentricsConsentProvider() {
  if (!uc_) return;
  // The _onChanged callback captures this provider, so it must not outlive it.
  uc_->_onSet = nullptr;
  uc_->_onChanged = nullptr;
}

UserCentricsController* UserCentricsConsentProvider::uc() {
  if (!uc_) {
    uc_ = UserCentricsController::instance();
    uc_->_onSet = [] {};
    uc_->_onChanged = [this] { OnConsentChanged.Raise(); };
  }
  return uc_.get();
}

}  // namespace NimboUserConsent
