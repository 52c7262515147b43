#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/http.h"
#include "engine/network.h"
#include "engine/time.h"
#include "kit/kit_test.h"
#include "support/devserver_process.h"
#include "support/resources_environment.h"

namespace backend_test {

// A headless world (frames wait for transfers, so answers land in the next frame) with the
// network online and short time-outs, and a devserver for the test when it asks for one.
class BackendTest : public kit_test::KitTest {
 protected:
  BackendTest() {
    engine::Network::SetScripted(true);
    engine::HttpClientOptions options;
    options.connectTimeoutSeconds = 2;
    options.stallTimeoutSeconds = 0.3;
    engine::Http::Configure(options);
  }
  ~BackendTest() override { engine::Http::Configure({}); }

  test_support::DevserverProcess& StartServer(std::string script = {}, bool tls = false) {
    server_ = std::make_unique<test_support::DevserverProcess>(
        CRUMBLIX_DEVSERVER_BINARY, test_support::DevserverOptions{std::move(script), tls, {}});
    return *server_;
  }

  // Steps frames until `done` holds, at most `seconds` of simulated time; true if it held.
  bool StepUntil(const std::function<bool()>& done, double seconds = 60) {
    int64_t until = engine::Time::unscaledTicks() + engine::SecondsToTicks(seconds);
    while (!done()) {
      if (engine::Time::unscaledTicks() >= until) return false;
      world_.Step();
    }
    return true;
  }
  void StepFor(double seconds) {
    int64_t until = engine::Time::unscaledTicks() + engine::SecondsToTicks(seconds);
    while (engine::Time::unscaledTicks() < until) world_.Step();
  }
  size_t RequestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : server_->Requests()) count += request.value("path", "") == path;
    return count;
  }

  std::unique_ptr<test_support::DevserverProcess> server_;
};

// What a request's callbacks saw.
struct Outcome {
  int successes = 0;
  int failures = 0;
  std::string body;
  double endedAt = -1;  // simulated seconds

  bool ended() const { return successes + failures > 0; }
  std::function<void(const std::string&)> OnSuccess() {
    return [this](const std::string& text) {
      ++successes;
      body = text;
      endedAt = engine::Time::unscaledTime();
    };
  }
  std::function<void()> OnFail() {
    return [this] {
      ++failures;
      endedAt = engine::Time::unscaledTime();
    };
  }
};

}  // namespace backend_test
