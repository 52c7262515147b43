#include <gtest/gtest.h>

#include "engine/resources.h"

namespace {

// Every kit test reads the game's own resources (the configuration bundle) unless it points
// the root elsewhere for a while.
class KitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new KitEnvironment);

}  // namespace
