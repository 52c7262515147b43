/*
 * Converts one green piece from kind to kind on a tiny board and checks that the same piece still
 * stands in its cell afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render.h"
#include "game/breakers/breaker_fixture.h"

namespace game::testing {
namespace {

// A conversion keeps the piece where it is, undestroyed, with the new kind's picture.
TEST_F(BreakerTest, InPlaceConversionsKeepThePieceAndChangeItsKindAndPicture) {
  Board& board = StartBreakerBoard({{"g o", "o g"}});
  engine::Ref<Item> piece = At(0, 0);
  std::set<ITEM_TYPE> lines;
  // The line breaker comes out as a row or a column, so both must turn up within 40 tries; going
  // back to the plain kind makes each try start alike.
  for (int k = 0; k < 40; ++k) {
    piece->ChangeKindInPlace(ITEM_TYPE::COOKIE_2);
    piece->ChangeToColRowBreaker();
    lines.insert(piece->type);
  }
  EXPECT_EQ(lines,
            (std::set<ITEM_TYPE>{ITEM_TYPE::COOKIE_2_ROW_BREAKER, ITEM_TYPE::COOKIE_2_COLUMN_BREAKER}));
  piece->ChangeToBombBreaker();
  EXPECT_EQ(piece->type, ITEM_TYPE::COOKIE_2_BOMB_BREAKER);
  piece->ChangeToXBreaker();
  EXPECT_EQ(piece->type, ITEM_TYPE::COOKIE_2_X_BREAKER);
  EXPECT_EQ(piece->color, 2);
  // Kept from the X breaker, because the rainbow must show a different picture.
  std::string xPicture = piece->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite;
  piece->ChangeToRainbow();
  EXPECT_EQ(piece->type, ITEM_TYPE::COOKIE_RAINBOW);
  EXPECT_EQ(piece->color, 0);
  EXPECT_NE(piece->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite, xPicture);
  EXPECT_EQ(At(0, 0), piece.get());
  EXPECT_FALSE(piece->destroying);
  EXPECT_EQ(board.destroyingItems, 0);
}

}  // namespace
}  // namespace game::testing
