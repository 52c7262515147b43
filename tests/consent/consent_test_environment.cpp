#include <gtest/gtest.h>

#include "engine/resources.h"

namespace {

// The consent settings and the logger's switches come from the game's own configuration bundle.
class ConsentEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ConsentEnvironment);

}  // namespace
