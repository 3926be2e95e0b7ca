#include <gtest/gtest.h>

#include "game/Seating.h"

namespace kw {
namespace {

TEST(Seating, BoardsFollowThePlayerOnTurnAtOneMachineAndTheRoleOnTheInternet) {
  struct Row {
    const char* what;
    Binding binding;
    int role;
    int currentPlayer;
    bool internet;
    int ownerOf1, ownerOf2, seated;
  };
  const Row rows[] = {
      {"one machine, player 1 on turn", Binding::Local, 0, 1, false, 1, 2, 1},
      {"one machine, player 2 on turn", Binding::Local, 0, 2, false, 1, 2, 2},
      {"host", Binding::Internet, 1, 2, true, 2, 1, 1},
      {"joiner", Binding::Internet, 2, 1, true, 1, 2, 2},
      {"internet handlers, no role yet", Binding::Internet, 0, 2, false, 1, 2, 2},
      {"a role left from an internet game, local handlers", Binding::Local, 1, 2, false, 1, 2, 2},
  };
  for (const Row& row : rows) {
    GameState s;
    s.BoardBinding = row.binding;
    s.Role = static_cast<InternetRole>(row.role);
    s.CurrentPlayer = row.currentPlayer;
    EXPECT_EQ(InternetSeats(s), row.internet) << row.what;
    EXPECT_EQ(BoardOwner(s, 1), row.ownerOf1) << row.what;
    EXPECT_EQ(BoardOwner(s, 2), row.ownerOf2) << row.what;
    EXPECT_EQ(SeatedPlayer(s), row.seated) << row.what;
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(BoardOwner(s, BoardOf(s, p)), p) << row.what;
  }
}

}  // namespace
}  // namespace kw
