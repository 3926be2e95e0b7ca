/*
 * Checks through a table which player owns each board and who counts as seated, for one machine,
 * where the turn decides, and for both roles of an internet game, where the seat does.
 */
#include <gtest/gtest.h>

#include "game/Seating.h"
#include "support/Position.h"

namespace kw::test {
namespace {

TEST(Seating, BoardsFollowThePlayerOnTurnAtOneMachineAndTheRoleOnTheInternet) {
  struct Row {
    const char* what;
    int localSeat;  // 0 at one machine, a loaded internet game and one without a role included
    int onTurn;
    int ownerOf1, ownerOf2, seated;
  };
  const Row rows[] = {
      {"one machine, player 1 on turn", 0, 1, 1, 2, 1},
      {"one machine, player 2 on turn", 0, 2, 1, 2, 2},
      {"host, the joiner on turn", 1, 2, 2, 1, 1},
      {"joiner, the host on turn", 2, 1, 1, 2, 2},
  };
  for (const Row& row : rows) {
    const Match match = Position().Turn(row.onTurn);
    EXPECT_EQ(BoardOwner(1, row.localSeat), row.ownerOf1) << row.what;
    EXPECT_EQ(BoardOwner(2, row.localSeat), row.ownerOf2) << row.what;
    EXPECT_EQ(SeatedPlayer(match, row.localSeat), row.seated) << row.what;
    // BoardOf must undo BoardOwner: with seat 1, board 1 is player 2's, so BoardOf(2, 1) has to be
    // 1.
    for (int p = 1; p <= 2; ++p)
      EXPECT_EQ(BoardOwner(BoardOf(p, row.localSeat), row.localSeat), p) << row.what;
  }
}

}  // namespace
}  // namespace kw::test
