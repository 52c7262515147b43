#pragma once

#include <gtest/gtest.h>

#include "engine/resources.h"

namespace crumblix_test {

// Every test of a binary that includes this reads the game's own resources (the configuration
// bundle) unless it points the root elsewhere for a while.
class ResourcesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES); }
};

inline ::testing::Environment* const resourcesEnvironment =
    ::testing::AddGlobalTestEnvironment(new ResourcesEnvironment);

}  // namespace crumblix_test
