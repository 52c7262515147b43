#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "backend/basic_credentials.h"

namespace devserver {

// The game's own backend credentials, read from the settings bundle in the resources folder
// (Configs/ConfigScriptableContainer.json). Nothing, with the reason in `error`, when the
// bundle is missing or holds none.
std::optional<backend::BasicCredentials> BundleCredentials(const std::filesystem::path& resources,
                                                           std::string* error);

}  // namespace devserver
