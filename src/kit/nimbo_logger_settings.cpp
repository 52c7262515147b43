#include "kit/nimbo_logger_settings.h"

// Replaced by the configuration bundle lookup once the settings container exists.
NimboLoggerSettings& NimboLoggerSettings::i() {
  static NimboLoggerSettings settings;
  return settings;
}
