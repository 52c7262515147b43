/*
 * Sends messages to the engine's debug log after one shared check and one shared prefixing step.
 * The settings are asked for on each call, not cached here, and the line is built only when it
 * will be written.
 */
#include "kit/nimbo_logger.h"

#include <exception>
#include <string>

#include "engine/debug.h"
#include "kit/nimbo_logger_settings.h"

bool NimboLogger::ShouldWrite(bool isSensitiveData, bool isForced) {
  // Defaults come first because NimboLoggerSettings::i() may throw; both then stay in force
  // together.
  bool isLog = NimboLoggerSettings::kDefaultIsLog;
  bool isLogSensitiveData = NimboLoggerSettings::kDefaultIsLogSensitiveData;
  try {
    const NimboLoggerSettings& settings = NimboLoggerSettings::i();
    isLog = settings.isLog;
    isLogSensitiveData = settings.IsLogSensitiveData;
  } catch (const std::exception&) {
    // No bundle: the loader has logged why; logging itself must not fail because of it.
  }
  return (isForced || isLog) && !(isSensitiveData && !isLogSensitiveData);
}

namespace {
// A sensitive "x" becomes "###[!]x"; no space is added before the message.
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
