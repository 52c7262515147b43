#pragma once

#include <optional>
#include <string>

#include "identity/identifier_sources.h"

namespace identity {

// What one simulated source answers: a value, or a failure, after a delay.
struct SimulatedIdentifier {
  std::optional<std::string> value;  // nothing: the source fails
  std::string error = "unavailable";
  double delaySeconds = 0;
};

struct SimulatedIdentifiersScript {
  SimulatedIdentifier gaid{std::string("38400000-8cf0-11bd-b23e-10b96e40000d")};
  SimulatedIdentifier appSetId{std::string("6f1c5e1a-3b4d-4e1f-9c0a-7d2b8e9f0a1b")};
  SimulatedIdentifier contentValue;  // the companion app is not installed
  SimulatedIdentifier installReferrer{std::string("utm_source=google-play&utm_medium=organic")};
  std::string installationLink;  // from --launch-link
};

// Answers from the script, each after its delay of game time (the next frame at least).
class SimulatedIdentifierSources : public IdentifierSources {
 public:
  explicit SimulatedIdentifierSources(SimulatedIdentifiersScript script) : script_(std::move(script)) {}

  void GetGaid(Answer answer) override { Later(script_.gaid, std::move(answer)); }
  void GetAppSetId(Answer answer) override { Later(script_.appSetId, std::move(answer)); }
  void GetContentValue(Answer answer) override { Later(script_.contentValue, std::move(answer)); }
  void GetInstallReferrer(Answer answer) override { Later(script_.installReferrer, std::move(answer)); }
  std::string InstallationLink() override { return script_.installationLink; }

  SimulatedIdentifiersScript& script() { return script_; }

 private:
  static void Later(const SimulatedIdentifier& source, Answer answer);

  SimulatedIdentifiersScript script_;
};

}  // namespace identity
