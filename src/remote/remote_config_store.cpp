/*
 * Keeps the activated remote values in one JSON file between runs. Load checks the file's size,
 * reads it, parses it and takes the texts under "values"; Save writes the same form back. A file
 * Load refuses is logged by path and reason, and the caller gets an empty map.
 */
#include "remote/remote_config_store.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/files.h"
#include "engine/outside_json.h"
#include "kit/nimbo_logger.h"

namespace {

constexpr size_t kMaxBytes = 4 * 1024 * 1024;

void LogIgnored(const std::filesystem::path& file, const std::string& why) {
  NimboLogger::LogError("RemoteConfigStore: " + file.string() + " is ignored: " + why);
}

}  // namespace

std::filesystem::path RemoteConfigStore::DefaultFile() {
  return engine::DataFolder::Path() / "remote_config.json";
}

std::map<std::string, std::string> RemoteConfigStore::Load() const {
  std::map<std::string, std::string> values;
  std::error_code failure;
  if (!std::filesystem::exists(file_, failure)) return values;
  uintmax_t size = std::filesystem::file_size(file_, failure);
  // Checked before reading, so an oversized file is never loaded into memory. On an error
  // file_size gives the largest uintmax_t, so `failure` decides which reason is logged.
  if (failure || size > kMaxBytes) {
    LogIgnored(file_,
               failure ? "it cannot be read" : "it is larger than " + std::to_string(kMaxBytes) + " bytes");
    return values;
  }
  std::optional<std::string> text = engine::files::ReadFile(file_);
  if (!text) {
    LogIgnored(file_, "it cannot be read");
    return values;
  }
  std::string reason;
  std::optional<nlohmann::json> parsed =
      engine::ParseOutsideJson(*text, &reason, engine::OutsideJsonLimits{.maxBytes = kMaxBytes});
  if (!parsed) {
    LogIgnored(file_, reason);
    return values;
  }
  auto found = parsed->is_object() ? parsed->find("values") : parsed->end();
  if (found == parsed->end() || !found->is_object()) {
    LogIgnored(file_, "it has no object \"values\"");
    return values;
  }
  for (const auto& [key, value] : found->items()) {
    if (!value.is_string()) {
      LogIgnored(file_, "a value is " + engine::DescribeJsonValue(value) + ", not a text");
      // Returns a fresh empty map rather than `values`, which may already hold earlier entries:
      // the file counts as a whole or not at all.
      return {};
    }
    values[key] = value.get<std::string>();
  }
  return values;
}

bool RemoteConfigStore::Save(const std::map<std::string, std::string>& values) const {
  // The inner pair makes an object, so one value is written as {"values": {"hint_delay": "3"}},
  // the form Load looks for.
  nlohmann::json document = {{"values", values}};
  return engine::files::WriteFileAtomically(file_, document.dump(2) + "\n");
}
