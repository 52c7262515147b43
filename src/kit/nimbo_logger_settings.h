#pragma once

// Switches of the kit logger, from the configuration bundle.
struct NimboLoggerSettings {
  bool isLog = true;
  bool IsLogSensitiveData = false;
  // The settings object of the logger (the kit's settings accessor).
  static NimboLoggerSettings& i();
};
