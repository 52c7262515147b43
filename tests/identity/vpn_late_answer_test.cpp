// A valid-user answer that comes after a return to the game replaced its check is dropped: the
// newer check decides. Frames run on while the request is out, as in the window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "backend/backend_hosts.h"
#include "engine/debug.h"
#include "engine/network.h"
#include "engine/player_prefs.h"
#include "engine/world.h"
#include "identity/vpn/vpn_checker_controller.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "support/devserver_process.h"
#include "support/scratch_folder.h"

namespace {

class VpnOnly : public identity::NetworkInterfaces {
 public:
  std::vector<std::string> Names() override { return {"lo", "wlan0", "tun0"}; }
};

// The first valid-user request is refused, but only after a while; the second is accepted at once.
constexpr const char* kScript = R"({"paths": {"/c/s": {"sequence": [
  {"delay": 1.5, "body": {"isValidUser": false}},
  {"body": {"isValidUser": true}}]}}})";

class VpnLateAnswerTest : public ::testing::Test {
 protected:
  VpnLateAnswerTest()
      : server_(CRUMBLIX_DEVSERVER_BINARY, test_support::DevserverOptions().WithScript(kScript)),
        world_(engine::WorldOptions{.stepHz = 60, .seed = 0, .settleOutsideWork = false}) {
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::Network::SetScripted(true);
    std::swap(BackendHostsSettings::i().forwardingServer, forwardingServer_);
    identity::VpnCheckerController::SetInterfaces(std::make_shared<VpnOnly>());
  }
  ~VpnLateAnswerTest() override {
    identity::VpnCheckerController::SetInterfaces(nullptr);
    std::swap(BackendHostsSettings::i().forwardingServer, forwardingServer_);
  }

  // One frame of about real length, so answers come in the frames they would on a phone.
  void Frame() {
    world_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  bool FramesUntil(const std::function<bool()>& done, int frames) {
    for (int k = 0; k < frames && !done(); ++k) Frame();
    return done();
  }

  crumblix_test::ScratchFolder data_;
  engine::LogCapture log_;
  test_support::DevserverProcess server_;
  engine::World world_;
  std::string forwardingServer_ = server_.url();  // swapped with the bundle's while the test runs
};

TEST_F(VpnLateAnswerTest, AnAnswerToTheCheckAReturnReplacedIsDropped) {
  identity::VpnCheckerController* check = identity::VpnCheckerController::instance();
  ASSERT_TRUE(FramesUntil([&] { return check->requestsSent() == 1; }, 60));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first request is at the server
  world_.SendApplicationFocus(false);
  world_.SendApplicationFocus(true);  // a return: a fresh check replaces the running one
  ASSERT_TRUE(FramesUntil([&] { return check->isTestPassed(); }, 180)) << [&] {
    std::string lines;
    for (const auto& line : log_.lines()) lines += line.text + "\n";
    return lines;
  }();
  EXPECT_EQ(check->requestsSent(), 2);
  // Well past the moment the first, refusing answer comes.
  for (int k = 0; k < 120; ++k) Frame();
  EXPECT_TRUE(check->isTestPassed());
  EXPECT_TRUE(check->_severData.isValidUser);
  EXPECT_FALSE(native_popups::MobileNativePopupsController::isShowingNow);
  EXPECT_EQ(check->requestsSent(), 2);
  size_t answered = 0;
  for (const auto& request : server_.Requests()) answered += request.value("path", "") == "/c/s";
  EXPECT_EQ(answered, 2u);  // the server did give its refusal to the first request
}

}  // namespace
