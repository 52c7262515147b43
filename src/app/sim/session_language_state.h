#pragma once

// The session's "language" section: the selected language and every text on screen.

#include <nlohmann/json.hpp>

namespace app {

nlohmann::ordered_json LanguageStateJson();

}  // namespace app
