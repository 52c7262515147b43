/*
 * Fills the backend's host fields from settings, or overwrites them all with a single server's
 * address.
 */
#include "backend/backend_hosts.h"

void BackendHostsSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("gameBackend", gameBackend);
  reader.Read("userBackend", userBackend);
  reader.Read("storageHost", storageHost);
  reader.Read("appHostingHost", appHostingHost);
  reader.Read("geolocationHost", geolocationHost);
  reader.Read("forwardingServer", forwardingServer);
  reader.Read("remoteConfigHost", remoteConfigHost);
  reader.Read("graphHost", graphHost);
  reader.Read("sharingServer", sharingServer);
}

void BackendHostsSettings::PointAllAt(std::string_view base) {
  // Trailing slashes go first, to keep the no-trailing-slash form: a base ending in "//" loses
  // both, and one made only of slashes becomes empty.
  std::string host(base);
  while (!host.empty() && host.back() == '/') host.pop_back();
  // Lists the same nine fields as Read; a new host must be added to both, or it would keep its old
  // address here.
  for (std::string* field : {&gameBackend, &userBackend, &storageHost, &appHostingHost, &geolocationHost,
                             &forwardingServer, &remoteConfigHost, &graphHost, &sharingServer})
    *field = host;
}
