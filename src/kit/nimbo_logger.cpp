#include "kit/nimbo_logger.h"

#include <string>

#include "engine/debug.h"
#include "kit/nimbo_logger_settings.h"

bool NimboLogger::ShouldWrite(bool isSensitiveData, bool isForced) {
  const NimboLoggerSettings& settings = NimboLoggerSettings::i();
  return (isForced || settings.isLog) && !(isSensitiveData && !settings.IsLogSensitiveData);
}

namespace {
std::string Format(std::string_view msg, bool isSensitiveData) {
  std::string line = "###";
  if (isSensitiveData) line += "[!]";
  line += msg;
  return line;
}
}  // namespace

void NimboLogger::Log(std::string_view msg, bool isSensitiveData, bool isForced) {
  if (ShouldWrite(isSensitiveData, isForced)) engine::Debug::Log(Format(msg, isSensitiveData));
}

void NimboLogger::LogError(std::string_view msg, bool isSensitiveData, bool isForced) {
  if (ShouldWrite(isSensitiveData, isForced)) engine::Debug::LogError(Format(msg, isSensitiveData));
}
