#pragma once

#include <string_view>

#include "backend/basic_credentials.h"

namespace devserver {

// Whether an Authorization header value is Basic authentication with exactly these
// credentials.
bool MatchesBasicAuth(std::string_view headerValue, const backend::BasicCredentials& credentials);

}  // namespace devserver
