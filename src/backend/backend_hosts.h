#pragma once

#include <string>
#include <string_view>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// The partner backend's hosts (scheme, host and optional port, no trailing slash), from the
// bundle section "backendHostsSettings". Paths are fixed by each caller.
class BackendHostsSettings : public SerializableSettings<BackendHostsSettings> {
 public:
  static constexpr const char* kFieldName = "backendHostsSettings";

  std::string gameBackend = "https://games-api.tumblewick.example";     // /get/...
  std::string userBackend = "https://users-api.tumblewick.example";     // /brightloop/...
  std::string storageHost = "https://storage.tumblewick.example";       // public files
  std::string appHostingHost = "https://apps.tumblewick.example";       // consent texts
  std::string geolocationHost = "https://geo.tumblewick.example";       // /ip-handler
  std::string forwardingServer = "https://forward.tumblewick.example";  // /c/s, score reports
  std::string remoteConfigHost = "https://remote-config.crumblix.example";
  std::string graphHost = "https://graph.social.example";        // /<user id>/picture
  std::string sharingServer = "https://share.crumblix.example";  // /sharing/share.php

  void Read(NimboKit::SettingsReader& reader);
  // Points every host at one server (a local stand-in of the backend).
  void PointAllAt(std::string_view base);
};
