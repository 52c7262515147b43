/*
 * Pins down where a typed read from the static store gets its answer: a set value first, then the
 * key's callback, then its default. Mistakes surface as exceptions, both for a type that differs
 * from the stored one and for a second callback on one key.
 */
#include "kit/public_values.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

namespace {

class PublicValuesTest : public ::testing::Test {
 protected:
  // The store is static and outlives each test, so it is emptied on both sides.
  PublicValuesTest() { PublicValues::Clear(); }
  ~PublicValuesTest() override { PublicValues::Clear(); }
};

TEST_F(PublicValuesTest, SetValueWinsOverCallbackWhichWinsOverDefault) {
  EXPECT_EQ(PublicValues::Get<int>("n"), std::nullopt);
  PublicValues::SetDefault("n", 1);
  EXPECT_EQ(PublicValues::Get<int>("n"), 1);
  PublicValues::Add("n", [] { return std::any(2); });
  EXPECT_EQ(PublicValues::Get<int>("n"), 2);
  EXPECT_FALSE(PublicValues::HasKey("n")) << "callbacks and defaults do not count";
  PublicValues::Set("n", 3);
  EXPECT_EQ(PublicValues::Get<int>("n"), 3);
  EXPECT_TRUE(PublicValues::HasKey("n"));
  // Reads past the set 3 to the callback's 2, so a higher source hides the lower ones without
  // erasing them.
  EXPECT_EQ(PublicValues::GetByDelegate<int>("n"), 2);
  EXPECT_EQ(PublicValues::GetDefault<int>("n"), 1);
}

TEST_F(PublicValuesTest, GetWithADefaultRecordsItFirst) {
  EXPECT_EQ(PublicValues::Get<std::string>("host", "a.org"), "a.org");
  EXPECT_EQ(PublicValues::GetDefault<std::string>("host"), "a.org");
  PublicValues::Set("host", "b.org");  // a literal is kept as a text
  EXPECT_EQ(PublicValues::Get<std::string>("host", "c.org"), "b.org");
  EXPECT_EQ(PublicValues::GetDefault<std::string>("host"), "c.org");
}

TEST_F(PublicValuesTest, WrongTypeAndSecondCallbackAreErrors) {
  PublicValues::Set("n", 3);
  // The stored int is not converted to float.
  EXPECT_THROW(PublicValues::Get<float>("n"), std::bad_any_cast);
  PublicValues::Add("cb", [] { return std::any(std::string("x")); });
  EXPECT_THROW(PublicValues::GetByDelegate<int>("cb"), std::bad_any_cast);
  EXPECT_THROW(PublicValues::Add("cb", [] { return std::any(1); }), std::invalid_argument);
}

}  // namespace
