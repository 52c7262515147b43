#pragma once

#include <optional>
#include <string>

#include "backend/basic_credentials.h"

namespace backend {

// The kit's backend credentials, deciphered from the loaded bundle's "nimboWebRequestSettings"
// (with the scrambler's key phrase of "cryptographyHelperSettings"). Empty credentials when
// they are missing or cannot be deciphered (logged without the texts).
BasicCredentials KitCredentials();

// The same from a bundle's text (for the local backend, which checks what the game sends).
// Nothing, with the reason in `error`, when they are missing or cannot be deciphered.
std::optional<BasicCredentials> KitCredentialsFromBundle(const std::string& bundleJsonText,
                                                         std::string* error);

}  // namespace backend
