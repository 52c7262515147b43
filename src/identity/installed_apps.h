#pragma once

#include <string>

namespace identity {

// The device's package manager as far as the game asks it: whether an app has a launch
// intent, and starting that intent.
class InstalledApps {
 public:
  virtual ~InstalledApps() = default;
  virtual bool HasLaunchIntent(const std::string& bundleId) = 0;
  // False when the intent could not be started.
  virtual bool StartLaunchIntent(const std::string& bundleId) = 0;
};

}  // namespace identity
