#pragma once

#include <optional>
#include <string>

namespace social {

// A picture the game holds while running: its file bytes (PNG or JPEG, checked to decode) and
// the name it is drawn by (engine/runtime_pictures.h).
struct Picture {
  std::string bytes;
  std::string name;
};

// The logged-in player of this run.
struct FacebookUser {
  std::string id;                 // the user id of the login's access token
  std::optional<Picture> avatar;  // none when the picture did not arrive whole
};

}  // namespace social
