// crumblix-devserver as the social network's graph host and sharing server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include "support/devserver_process.h"

namespace {

using test_support::DevserverProcess;

// The wanted paths have one user segment before /picture. An escaped space and plus sign still
// count as one segment, while two segments or none get a JSON 404.
TEST(DevserverSocialTest, GivesEveryUserOnePictureAndServesTheSharePage) {
  DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  httplib::Client client(server.url());
  client.set_connection_timeout(std::chrono::seconds(5));
  client.set_read_timeout(std::chrono::seconds(5));
  struct Case {
    const char* path;
    int status;
    const char* contentType;
  };
  const Case cases[] = {
      {"/100001/picture?width=100&height=100", 200, "image/png"},
      {"/user%207%2Bx/picture", 200, "image/png"},
      {"/a/b/picture", 404, "application/json"},
      {"/picture", 404, "application/json"},
      {"/sharing/share.php", 200, "text/html"},
  };
  // ASSERT_TRUE comes first because a failed transfer leaves no response to look into.
  for (const Case& c : cases) {
    auto result = client.Get(c.path);
    ASSERT_TRUE(result) << c.path;
    EXPECT_EQ(result->status, c.status) << c.path;
    EXPECT_EQ(result->get_header_value("Content-Type"), c.contentType) << c.path;
    if (std::string(c.contentType) == "image/png") {
      // A PNG opens with an eight-byte signature. The first chunk follows with a four-byte length,
      // so its type, IHDR, sits at offset 12.
      EXPECT_EQ(result->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
      EXPECT_EQ(result->body.substr(12, 4), "IHDR");
    }
  }
}

}  // namespace
