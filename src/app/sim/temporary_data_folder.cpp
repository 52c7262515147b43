/*
 * Creates a uniquely named data folder for one run and ties its removal to the object's lifetime.
 */
#include "app/sim/temporary_data_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include "engine/files.h"

namespace app {

std::optional<std::string> TemporaryDataFolder::Create() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return "no temporary folder for the data: " + error.message();
  std::string pattern = (base / "crumblix-sim-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so `pattern` holds the real name afterwards. path_
  // is set only on success, which leaves the destructor nothing to remove after a failure.
  if (::mkdtemp(pattern.data()) == nullptr)
    return "could not create a temporary data folder in " + base.string() + ": " + std::strerror(errno);
  path_ = pattern;
  engine::DataFolder::SetPath(path_);
  return std::nullopt;
}

TemporaryDataFolder::~TemporaryDataFolder() {
  if (path_.empty()) return;
  // The engine is pointed away before its folder disappears. The error_code overload keeps a
  // failed removal from throwing out of the destructor.
  engine::DataFolder::SetPath({});
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace app
