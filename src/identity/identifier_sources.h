#pragma once

#include <functional>
#include <string>

namespace identity {

// The device and store services that hand out identifiers (on a phone: the maker's Android
// plugin, the launch intent and the store's install referrer). Each answer comes on the main
// thread, possibly frames later: a value, or a failure with its message.
class IdentifierSources {
 public:
  using Answer = std::function<void(bool ok, const std::string& valueOrError)>;

  virtual ~IdentifierSources() = default;
  virtual void GetGaid(Answer answer) = 0;
  virtual void GetAppSetId(Answer answer) = 0;
  // The companion app's value under "key.userId".
  virtual void GetContentValue(Answer answer) = 0;
  // The referrer text of the store install (a query string).
  virtual void GetInstallReferrer(Answer answer) = 0;
  // The "installationLink" of the launch; empty when the launch carried none.
  virtual std::string InstallationLink() = 0;
};

// Identifiers from outside are cut to this length before anything keeps or sends them.
inline constexpr size_t kMaxIdentifierLength = 256;
std::string BoundedIdentifier(std::string text);

}  // namespace identity
