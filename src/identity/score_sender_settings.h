#pragma once

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

namespace identity {

// The score senders' authored values, from the bundle section "scoreSenderSettings".
class ScoreSenderSettings : public SerializableSettings<ScoreSenderSettings> {
 public:
  static constexpr const char* kFieldName = "scoreSenderSettings";

  float _cooldown = 10;              // seconds between two cooldown submissions
  bool _isIgnoreOnCooldown = false;  // inside the cooldown: drop (true) or keep (false) the points
  float throttleTime = 1;            // seconds between two requests, unless the remote value says other
  bool isLog = false;                // write the senders' log lines

  void Read(NimboKit::SettingsReader& reader);

  // The values of the bundle, or the authored defaults while no bundle can be loaded.
  struct Values {
    float _cooldown = 10;
    bool _isIgnoreOnCooldown = false;
    float throttleTime = 1;
    bool isLog = false;
  };
  static Values Current();
};

}  // namespace identity
