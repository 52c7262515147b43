#pragma once

namespace NimboKit {

// Common base of every settings object, so the bundle can own objects of classes it does not
// know. A settings object has an identity (handed-out references stay valid), so it is
// neither copied nor moved.
class SettingsBase {
 public:
  SettingsBase() = default;
  virtual ~SettingsBase() = default;
  SettingsBase(const SettingsBase&) = delete;
  SettingsBase& operator=(const SettingsBase&) = delete;
};

}  // namespace NimboKit
