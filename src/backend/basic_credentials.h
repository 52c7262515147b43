#pragma once

#include <string>

namespace backend {

// A user name and password for HTTP Basic authentication.
struct BasicCredentials {
  std::string user;
  std::string password;

  // Basic authentication is used only when both are given.
  bool usable() const { return !user.empty() && !password.empty(); }
};

}  // namespace backend
