#include <gtest/gtest.h>

#include "engine/resources.h"

namespace {

// The controller's and the logger's switches come from the game's own configuration bundle.
class RemoteEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new RemoteEnvironment);

}  // namespace
