// The social login of a crumblix-sim session against a real crumblix-devserver (standing in for
// the social network's graph host): coins and the backend report of a login, the profile picture
// stored and shown, a broken download that keeps the old picture, what survives a restart, the
// share from the win popup and the remote switch of the login button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "png_image.h"
#include "sim_play.h"
#include "support/devserver_process.h"

namespace e2e {
namespace {

using nlohmann::json;

// Both ways to log in, the button on the map and the one in the shop, pay this same amount.
constexpr int kLoginCoins = 100;
const std::string kDump = R"({"op":"dump"})";
const std::string kRestart = R"({"op":"restart"})";
// A session starts at the splash. Waiting 10 s first puts the game on the map with the remote
// values applied before the first tap or dump that needs them.
const std::string kSettle = R"({"op":"wait","seconds":10})";

std::string Tap(const std::string& object) {
  return json{{"op", "tap"}, {"object", object}}.dump();
}
std::string Wait(double seconds) {
  return json{{"op", "wait"}, {"seconds", seconds}}.dump();
}

// The session with consent given, the backend on `server`, the login button's remote switch and
// the services script `services`.
ProgramResult RunSocial(const ScratchFolder& scratch, const test_support::DevserverProcess& server,
                        const std::vector<std::string>& script, bool buttonSwitch = true,
                        const json& services = json::object()) {
  std::string servicesFile = scratch / "services.json";
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // simulator starts.
  std::ofstream(servicesFile) << services.dump();
  return RunSession(
      scratch, script,
      {"--backend", server.url(), "--consent", "accept-all", "--services", servicesFile, "--set",
       std::string("remote.facebook_login_button_enable=") + (buttonSwitch ? "true" : "false")});
}

// The states the script's dumps printed (not the final one).
std::vector<json> Dumps(const std::string& out) {
  // The state printed at the end of a session has the status "done" and a dump has "running", so
  // the status tells them apart.
  std::vector<json> dumps;
  for (const json& line : StateLines(out))
    if (line.value("status", "") == "running") dumps.push_back(line);
  return dumps;
}

// Reads the event list inside one state. Tests pass the final state, whose list also holds the
// calls made before a restart.
std::vector<json> SocialCalls(const json& state, const std::string& call) {
  std::vector<json> calls;
  for (const json& entry : EventsOf(state, "service"))
    if (entry.value("service", "") == "social" && entry.value("call", "") == call) calls.push_back(entry);
  return calls;
}

std::vector<json> FbLoginReports(const test_support::DevserverProcess& server) {
  std::vector<json> found;
  // The test for "report" has to come before the lookup: indexing a const json object with a
  // missing key is undefined behaviour, and not each request carries a report.
  for (const json& request : server.Requests())
    if (request.value("path", "") == "/webhooks/game-score" && request.contains("report") &&
        request["report"].value("type", "") == "fb_login")
      found.push_back(request);
  return found;
}

// Compares with the plain user id, because the server lists the path already decoded: "user 7+x"
// is found under that very text.
int PictureRequests(const test_support::DevserverProcess& server, const std::string& userId) {
  int count = 0;
  for (const json& request : server.Requests())
    if (request.value("path", "") == "/" + userId + "/picture") ++count;
  return count;
}

// Gives an empty string when the file cannot be opened, so a caller that needs the content has to
// check for that. Binary mode keeps the bytes exact for comparing pictures.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SimSocial, ButtonLoginPaysOnceIsReportedOnceAndHidesTheButtonForGood) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-social-button");
  // The dumps fall before the login, after it, with the shop opened, and after the restart. The
  // last tap aims at the button that should be hidden by then.
  ProgramResult run = RunSocial(scratch, server,
                                {kSettle, kDump, Tap("FacebookLogin"), Wait(3), kDump, Tap("CoinButton"),
                                 kDump, kRestart, Wait(5), kDump, Tap("FacebookLogin")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 4u) << run.out;
  EXPECT_TRUE(dumps[0]["social"]["map"]["loginButtonShown"]);
  // The payment is measured from this balance, so the test does not depend on what a new player
  // starts with.
  const int coins = dumps[0]["progress"]["coins"];
  // Logged in through the button: counted, paid, reported, hidden; no picture on this path.
  EXPECT_EQ(dumps[1]["social"]["loginsCount"], 1);
  EXPECT_EQ(dumps[1]["progress"]["coins"], coins + kLoginCoins);
  EXPECT_FALSE(dumps[1]["social"]["map"]["loginButtonShown"]);
  EXPECT_TRUE(dumps[1]["social"]["loggedIn"]);
  EXPECT_EQ(dumps[1]["shop"]["loginCoinsGiven"], true) << dumps[1]["shop"].dump();
  // The next run: the count stays and the button stays hidden; the SDK's login does not.
  EXPECT_EQ(dumps[3]["social"]["loginsCount"], 1);
  EXPECT_FALSE(dumps[3]["social"]["loggedIn"]);
  EXPECT_FALSE(dumps[3]["social"]["map"]["loginButtonShown"]);
  EXPECT_EQ(dumps[3]["progress"]["coins"], coins + kLoginCoins);
  json last = FinalState(run.out);
  ASSERT_EQ(SocialCalls(last, "login").size(), 1u) << "the hidden button cannot be tapped";
  // The map's button asks for no permissions, while the shop login in the next test asks for two.
  EXPECT_TRUE(SocialCalls(last, "login")[0]["permissions"].empty());
  std::vector<json> reports = FbLoginReports(server);
  // The server runs through both runs of the game, so a second report sent after the restart would
  // be counted here too.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["report"]["is_new_record"], "True");
  EXPECT_EQ(reports[0]["verdict"], "signature verified");
  EXPECT_EQ(run.out.find("sim-token"), std::string::npos);
  EXPECT_EQ(run.err.find("sim-token"), std::string::npos) << "the access token is never logged";
}

TEST(SimSocial, ShopLoginStoresAndShowsThePictureWhichOutlivesTheLoggedInUser) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-social-shop");
  ProgramResult run = RunSocial(
      scratch, server,
      {kSettle, kDump, Tap("CoinButton"), Tap("FbLoginButton"), Wait(3), kDump, kRestart, Wait(5), kDump},
      true, {{"social", {{"userId", "user 7+x"}}}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> all = Dumps(run.out);
  ASSERT_EQ(all.size(), 3u) << run.out;
  EXPECT_FALSE(all[0]["social"]["pictureStored"]);
  const int coins = all[0]["progress"]["coins"];
  // Leaves out the dump before the login. The two that remain lie on either side of the restart
  // and must agree on everything that is saved; the differences are checked after the loop.
  std::vector<json> dumps(all.begin() + 1, all.end());
  for (const json& dump : dumps) {
    EXPECT_EQ(dump["progress"]["coins"], coins + kLoginCoins);
    EXPECT_EQ(dump["social"]["loginsCount"], 1);
    EXPECT_TRUE(dump["social"]["alreadyLoggedIn"]);
    EXPECT_TRUE(dump["social"]["pictureStored"]);
    EXPECT_TRUE(dump["social"]["map"]["pictureShown"]);
    EXPECT_FALSE(dump["social"]["map"]["loginButtonShown"]);
  }
  EXPECT_TRUE(dumps[0]["social"]["loggedUser"]);
  EXPECT_FALSE(dumps[1]["social"]["loggedUser"]) << "a new run starts logged out";
  EXPECT_FALSE(dumps[1]["social"]["loggedIn"]);
  // The user id is one encoded path segment; the read permissions are asked.
  EXPECT_EQ(PictureRequests(server, "user 7+x"), 1);
  std::vector<json> logins = SocialCalls(FinalState(run.out), "login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0]["permissions"], json::array({"public_profile", "email"}));
  EXPECT_TRUE(FbLoginReports(server).empty()) << "only the login button reports";

  // The map shows the stored picture (the stand-in's blue ground with a face) in a new run.
  std::string picture = scratch / "map.png";
  // This run gets neither a backend nor a services file, only the data folder, so the picture on
  // the map can come from nowhere else.
  ProgramResult shot = RunProgram(kSim, {"--data-dir", scratch / "data", "screenshot", "--scene", "MapScene",
                                         "--out", picture, "--width", "540", "--height", "960"});
  ASSERT_EQ(shot.exitCode, 0) << shot.err;
  std::string error;
  std::optional<PngImage> image = ReadPng(picture, &error);
  ASSERT_TRUE(image) << error;
  int ground = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      PngImage::Pixel p = image->At(x, y);
      // Counts strong blues: (30, 120, 220) passes, while no grey can, since red must stay below
      // 60 and blue above 180.
      if (p.r < 60 && p.b > 180 && p.g >= 80 && p.g <= 200) ++ground;
    }
  // About 0.2 % of the 540 x 960 pixels asked for: enough to rule out a few stray pixels, without
  // tying the test to the exact size of the picture.
  EXPECT_GT(ground, 1000);
}

TEST(SimSocial, ABrokenPictureDownloadKeepsTheStoredPicture) {
  struct Case {
    const char* name;
    const char* answer;  // the devserver's answer to the login's picture; empty: the stand-in's picture
    bool replaced;
  };
  // The first case is the control, where the old picture must give way. The others fail in
  // different places: an error status, a dropped connection, and an answer that arrives but is no
  // picture.
  const Case cases[] = {
      {"whole picture", "", true},
      {"server error", R"({"status": 500})", false},
      {"cut short", R"({"drop": true})", false},
      {"no picture", R"({"body": "<html>not a picture</html>"})", false},
  };
  // A picture left in the data folder (say, by an earlier installation).
  const std::string old = FileText(std::string(CRUMBLIX_TEST_RESOURCES) + "/tileset/obstacles/cage_1.png");
  // If the resource were missing, the comparisons with the old picture below would be made against
  // an empty string.
  ASSERT_FALSE(old.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty answer gives an empty script. Otherwise the answer is set for the picture path of
    // user 100001, for example {"paths": {"/100001/picture": {"status": 500}}}.
    std::string script = *c.answer ? std::string(R"({"paths": {"/100001/picture": )") + c.answer + "}}" : "";
    test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY,
                                          test_support::DevserverOptions().WithScript(script));
    // The distance of c from the start of the array is the case's index, 0 to 3, and gives each
    // case its own folder. It works only while c is a reference into the array, not a copy.
    ScratchFolder scratch(std::string("sim-social-broken-") + std::to_string(&c - cases));
    // The old picture is put in place before the game has ever run, and opening a file for writing
    // does not create its folder.
    std::filesystem::create_directories(scratch / "data");
    std::ofstream(scratch / "data/profilepic.gd", std::ios::binary) << old;
    ProgramResult run =
        RunSocial(scratch, server, {kSettle, kDump, Tap("CoinButton"), Tap("FbLoginButton"), Wait(5), kDump});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<json> dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    // Shows that the login really met the scripted answer; without a request the old picture would
    // stay for the wrong reason.
    EXPECT_GE(PictureRequests(server, "100001"), 1);
    // The login completes, counts and pays either way; only a whole picture is stored and shown.
    EXPECT_EQ(dumps[1]["social"]["loginsCount"], 1);
    EXPECT_TRUE(dumps[1]["social"]["alreadyLoggedIn"]);
    EXPECT_EQ(dumps[1]["progress"]["coins"], dumps[0]["progress"]["coins"].get<int>() + kLoginCoins);
    // True in all four cases, since the old file counts as stored as well. What is shown and the
    // bytes of the file tell the cases apart.
    EXPECT_TRUE(dumps[1]["social"]["pictureStored"]);
    EXPECT_EQ(dumps[1]["social"]["map"]["pictureShown"], c.replaced);
    std::string stored = FileText(scratch / "data/profilepic.gd");
    // After a whole download the bytes must differ from the old picture; after each failed one
    // they must be identical.
    EXPECT_EQ(stored == old, !c.replaced);
    // A PNG file has these letters in bytes 1 to 3. Had the web page been saved instead, they
    // would read "htm".
    EXPECT_EQ(stored.substr(1, 3), "PNG");
  }
}

TEST(SimSocial, ShareFromTheWinPopupCarriesTheLevelsResult) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-social-share");
  ProgramResult run = RunSocial(scratch, server,
                                {kSettle, Tap("Level1"), Tap("PlayButton"), R"({"op":"autoplay"})", Wait(6),
                                 Tap("ShareButton"), Wait(1), kDump});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  json last = FinalState(run.out);
  std::vector<json> shares = SocialCalls(last, "shareLink");
  ASSERT_EQ(shares.size(), 1u) << run.out;
  // Stars are kept under the level number as text. A level that was not won gives 0, which fails
  // the next check before the sentence is compared.
  int stars = last["progress"]["stars"].value("1", 0);
  EXPECT_GE(stars, 1);
  EXPECT_EQ(shares[0]["description"],
            "I am on a roll! I earned " + std::to_string(stars) +
                " stars when completing level 1 in Crumblix! Play for free and see how "
                "you measure up!");
  EXPECT_EQ(shares[0]["title"], "Checkout my score!");
  EXPECT_EQ(shares[0]["contentAddress"], server.url() + "/sharing/share.php");
}

TEST(SimSocial, TheButtonWaitsHiddenForTheRemoteValues) {
  ScratchFolder scratch("sim-social-late-remote");
  std::string servicesFile = scratch / "services.json";
  // The remote values arrive late: four fetches fail, retried 5, 10, 20 and 40 s apart.
  std::ofstream(servicesFile)
      << R"({"remoteConfig": {"values": {"facebook_login_button_enable": true}, "fetchFailures": 4}})";
  // Calls RunSession directly because RunSocial would set the switch on the command line, and here
  // it has to come from the fetch. The retries add up to 5 + 10 + 20 + 40 = 75 s, well inside the
  // 120 s wait.
  ProgramResult run =
      RunSession(scratch, {kDump, Wait(120), kDump}, {"--consent", "accept-all", "--services", servicesFile});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  // Without this check a hidden button could simply mean that the map was not open yet.
  EXPECT_EQ(dumps[0]["scene"], "MapScene");
  EXPECT_FALSE(dumps[0]["social"]["map"]["loginButtonShown"]);
  EXPECT_TRUE(dumps[1]["social"]["map"]["loginButtonShown"]);
}

TEST(SimSocial, WithTheRemoteSwitchOffTheButtonNeverShows) {
  test_support::DevserverProcess server(CRUMBLIX_DEVSERVER_BINARY);
  ScratchFolder scratch("sim-social-switch-off");
  // The first dump comes before the wait to catch a button that shows briefly before the remote
  // value is known. The tap has to find nothing to press.
  ProgramResult run = RunSocial(
      scratch, server, {kDump, kSettle, kDump, Tap("FacebookLogin"), kRestart, Wait(5), kDump}, false);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const json& dump : Dumps(run.out)) {
    if (dump["social"]["map"].is_null()) continue;  // not on the map yet
    EXPECT_FALSE(dump["social"]["map"]["loginButtonShown"]);
  }
  EXPECT_TRUE(SocialCalls(FinalState(run.out), "login").empty());
  EXPECT_EQ(FinalState(run.out)["social"]["loginsCount"], 0);
}

}  // namespace
}  // namespace e2e
