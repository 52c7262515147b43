// Grants that a crash interrupts between the preference store and the progress file.

#include "progress/shop/coin_grants.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "progress/shop/shop_fixture.h"

namespace progress::shop {
namespace {

// Leaves on disk what a crash would leave, starts the game again and checks that coins are added
// at most once. A note in the preferences holds the balance before a grant and the amount, so the
// next start can tell from the saved balance whether the coins arrived. Finished transactions are
// remembered by id in a list of limited length.
class CoinGrantsTest : public ShopTest {};

TEST_F(CoinGrantsTest, AnInterruptedGrantIsFinishedOnceAtTheNextStart) {
  struct Case {
    const char* what;
    int32_t balance;  // what the progress file holds at the crash
    int32_t after;
  };
  // The note says: 100 before, 50 to add.
  const Case cases[] = {{"crash before the coins were saved", 100, 150},
                        {"crash after the coins were saved", 150, 150}};
  // A balance of 100 equals the noted one, so 50 are added; 150 already contains them, so only the
  // note goes.
  for (const Case& each : cases) {
    data_->SavePlayerCoin(each.balance);
    engine::PlayerPrefs::SetString(CoinGrants::kNoteKey,
                                   nlohmann::json{{"before", 100}, {"amount", 50}}.dump());
    engine::PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(Coins(), each.after) << each.what;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(CoinGrants::kNoteKey)) << each.what;
    Restart();
    EXPECT_EQ(Coins(), each.after) << each.what << ", second start";
  }
}

TEST_F(CoinGrantsTest, AnUnreadableNoteIsDroppedWithoutCoins) {
  data_->SavePlayerCoin(7);
  engine::PlayerPrefs::SetString(CoinGrants::kNoteKey, "{not json");
  engine::PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(Coins(), 7);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(CoinGrants::kNoteKey));
}

TEST_F(CoinGrantsTest, ATransactionIsGrantedOnceAndTheListStaysBounded) {
  EXPECT_TRUE(CoinGrants::Grant("T-1", 10));
  EXPECT_TRUE(CoinGrants::WasGranted("T-1"));
  EXPECT_FALSE(CoinGrants::WasGranted("T-2"));
  // These ids fill the list by themselves and push T-1 out. Grants of 0 are recorded too but leave
  // the balance at 10.
  for (size_t k = 0; k < CoinGrants::kKeptTransactions; ++k) CoinGrants::Grant("F-" + std::to_string(k), 0);
  EXPECT_FALSE(CoinGrants::WasGranted("T-1")) << "the oldest falls out";
  EXPECT_TRUE(CoinGrants::WasGranted("F-" + std::to_string(CoinGrants::kKeptTransactions - 1)));
  EXPECT_EQ(Coins(), 10);
}

}  // namespace
}  // namespace progress::shop
