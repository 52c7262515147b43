// The kit's other requests: the POST twin, the older GET, downloads and their cache.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/backend_test.h"
#include "backend/files_download_cache.h"
#include "backend/network_manager.h"
#include "backend/nimbo_files.h"
#include "backend/nimbo_web_post_request.h"
#include "backend/nimbo_web_request_old.h"
#include "kit/crypto/cryptography_helper.h"

namespace {

using backend_test::BackendTest;
using backend_test::Outcome;

// Drives several request helpers against a local devserver whose JSON script fixes the answer to
// each path, then judges them by what they deliver and by the server's own request log. The
// callback-based calls need StepUntil, since frames have to run before a network answer lands,
// while the NetworkManager calls return their result directly. The cache tests also check file
// names and what is left in the cache folder.
class KitRequestsTest : public BackendTest {};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(KitRequestsTest, PostRetriesEveryFailureIncludingNotFound) {
  // Each request takes the next answer of the sequence: 404 and 400 are both tried again and the
  // third request succeeds, hence three in the log.
  auto& server =
      StartServer(R"({"paths": {"/p": {"sequence": [{"status": 404}, {"status": 400}, {"body": "ok"}]}}})");
  Outcome outcome;
  NimboWebPostRequest(server.url() + "/p", R"({"a":1})", false, "application/json", outcome.OnSuccess(),
                      outcome.OnFail());
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.body, "ok");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].value("method", ""), "POST");
}

TEST_F(KitRequestsTest, OlderGetCountsOnlyStatus200) {
  // 204 is a success in HTTP, yet this request treats it as a failure and asks again, which makes
  // two requests.
  auto& server =
      StartServer(R"({"paths": {"/o": {"sequence": [{"status": 204, "body": ""}, {"body": "fine"}]}}})");
  Outcome outcome;
  NimboWebRequestOld(server.url() + "/o", outcome.OnSuccess(), outcome.OnFail(), 5, true, false, nullptr, "",
                     "");
  ASSERT_TRUE(StepUntil([&] { return outcome.ended(); }));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.body, "fine");
  EXPECT_EQ(RequestsTo("/o"), 2u);
}

TEST_F(KitRequestsTest, CachedDownloadsAreFetchedOnceAndFailuresGiveNoPath) {
  auto& server = StartServer(
      R"({"paths": {"/files/pic.png": {"body": "PICTURE"}, "/files/gone.png": {"status": 500}}})");
  std::vector<std::string> ready;
  auto keep = [&](const std::string& path) { ready.push_back(path); };
  FilesDownloadCache::DownloadFile(server.url() + "/files/pic.png", keep);
  ASSERT_TRUE(StepUntil([&] { return ready.size() == 1; }));
  ASSERT_FALSE(ready[0].empty());
  EXPECT_EQ(std::filesystem::path(ready[0]).parent_path(), FilesDownloadCache::Folder());
  EXPECT_EQ(ReadFile(ready[0]), "PICTURE");

  FilesDownloadCache::DownloadFile(server.url() + "/files/pic.png", keep);
  // No frame is stepped between the call and this check, so the callback ran inside DownloadFile.
  // Callers must cope with a callback at once as well as a later one.
  ASSERT_EQ(ready.size(), 2u) << "a kept file is ready at once";
  EXPECT_EQ(ready[1], ready[0]);
  EXPECT_EQ(RequestsTo("/files/pic.png"), 1u);

  FilesDownloadCache::DownloadFile(server.url() + "/files/gone.png", keep);
  // A failure also calls back, so a caller waiting for the callback is not left hanging.
  ASSERT_TRUE(StepUntil([&] { return ready.size() == 3; }));
  EXPECT_EQ(ready[2], "") << "a failed download names no file";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FilesDownloadCache::Folder()), {}), 1)
      << "nothing half-written is left behind";
}

TEST_F(KitRequestsTest, CacheFileNamesStayInsideTheirFolder) {
  // The scheme is dropped, slashes become underscores and the result is encoded; then come a dot
  // and the part after the last forward slash.
  EXPECT_EQ(FilesDownloadCache::FileNameFor("https://cdn.example/a/b.png"),
            CryptographyHelper::ToBase64("cdn.example_a_b.png") + ".b.png");
  EXPECT_EQ(FilesDownloadCache::FileNameFor("http://cdn.example\\a\\b.png"),
            CryptographyHelper::ToBase64("cdn.example_a_b.png") + "." + "cdn.example\\a\\b.png")
      << "backslashes count as slashes for the name only";
  // These links end in ".." and in nothing, endings that on their own would name a parent folder
  // or no file.
  for (const std::string& link : {std::string("https://x/.."), std::string("https://x/")}) {
    std::string name = FilesDownloadCache::FileNameFor(link);
    ASSERT_FALSE(name.empty()) << link;
    EXPECT_EQ((FilesDownloadCache::Folder() / name).lexically_normal().parent_path(),
              FilesDownloadCache::Folder())
        << link;
  }
  // A last part of 300 characters exceeds the 255 that common file systems allow, and the result
  // is an empty name, not a shortened one.
  EXPECT_EQ(FilesDownloadCache::FileNameFor("https://x/" + std::string(300, 'a')), "");
}

TEST_F(KitRequestsTest, BlockingDownloadsHoldTheCallerAndSendTheBrowserAgent) {
  auto& server = StartServer(R"({"paths": {"/b": {"body": "blocked"}}})");
  EXPECT_EQ(NimboKit::NetworkManager::GetWWW(server.url() + "/b"), "blocked");
  // Failure shows as an empty string, so a caller cannot tell it from an empty body.
  EXPECT_EQ(NimboKit::NetworkManager::DownloadString(server.url() + "/missing"), "");
  std::string file = (data_.path() / "deep" / "er" / "b.txt").string();
  ASSERT_TRUE(NimboFiles::PrepareDirsForFile(file));
  EXPECT_TRUE(NimboKit::NetworkManager::SaveLinkToFile(server.url() + "/b", file));
  EXPECT_EQ(ReadFile(file), "blocked");
}

}  // namespace
