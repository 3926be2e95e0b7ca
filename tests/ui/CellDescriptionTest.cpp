#include <gtest/gtest.h>

#include "ui/CellDescription.h"

namespace kw {
namespace {

TEST(CellDescription, NamesColumnsByLetterAndRowsFromOne) {
  EXPECT_EQ(CellName(0, 0), "A1");
  EXPECT_EQ(CellName(2, 4), "C5");
  EXPECT_EQ(CellName(9, 9), "J10");
}

// Board 1 holds a Carrier at F2..F4, board 2 a Destroyer at C5..D5; a few shots on each.
GameState Sample(GameKind gameType) {
  GameState s;
  s.GameType = gameType;
  s.PlayerNames = {"", "Anna", gameType == GameKind::SinglePlayer ? "Battle Bob" : "Carl"};
  s.PlacingPhase = false;
  s.Playing = true;
  for (int row = 1; row <= 3; ++row) s.Board(1, 5, row) = {kCarrier, kUntouched, 5, 1, 5, 3};
  for (int column = 2; column <= 3; ++column)
    s.Board(2, column, 4) = {kDestroyer, kUntouched, 2, 4, 3, 4};
  s.Board(1, 5, 2).State = kHit;
  s.Board(1, 0, 0).State = kMiss;
  s.Board(2, 2, 4).State = kHit;
  s.Board(2, 9, 9).State = kMiss;
  return s;
}

TEST(CellDescription, TellsOnlyWhatTheScreenShows) {
  struct Case {
    const char* what;
    GameKind gameType;
    int current;
    bool over, handOver;
    int board, column, row;
    const char* expected;
  };
  const Case cases[] = {
      // Against Battle Bob: the own fleet is named, his never until the end.
      {"own ship", GameKind::SinglePlayer, 1, false, false, 1, 5, 1, "F2, your Carrier"},
      {"own ship hit", GameKind::SinglePlayer, 1, false, false, 1, 5, 2, "F3, your Carrier, hit"},
      {"own water", GameKind::SinglePlayer, 1, false, false, 1, 4, 4, "E5, water"},
      {"own miss", GameKind::SinglePlayer, 1, false, false, 1, 0, 0, "A1, miss"},
      {"Bob's hidden ship", GameKind::SinglePlayer, 1, false, false, 2, 3, 4, "D5, unknown"},
      {"Bob's hidden ship hit", GameKind::SinglePlayer, 1, false, false, 2, 2, 4, "C5, hit"},
      {"Bob's water", GameKind::SinglePlayer, 1, false, false, 2, 0, 0, "A1, unknown"},
      {"Bob on turn: still the human's view", GameKind::SinglePlayer, 2, false, false, 1, 5, 1,
       "F2, your Carrier"},
      {"Bob on turn: his fleet still hidden", GameKind::SinglePlayer, 2, false, false, 2, 3, 4,
       "D5, unknown"},
      {"the end shows Bob's fleet", GameKind::SinglePlayer, 1, true, false, 2, 3, 4,
       "D5, Battle Bobs Destroyer"},
      {"a miss", GameKind::SinglePlayer, 1, false, false, 2, 9, 9, "J10, miss"},
      // At one machine the view is the player's on turn.
      {"player 2's own ship", GameKind::MultiPlayer, 2, false, false, 2, 3, 4,
       "D5, your Destroyer"},
      {"player 2 sees no ship of player 1", GameKind::MultiPlayer, 2, false, false, 1, 5, 1,
       "F2, unknown"},
      {"player 1 sees no ship of player 2", GameKind::MultiPlayer, 1, false, false, 2, 3, 4,
       "D5, unknown"},
      {"hand-over: no fleet at all", GameKind::MultiPlayer, 1, false, true, 1, 5, 1, "F2, unknown"},
      {"hand-over: hits still show", GameKind::MultiPlayer, 1, false, true, 1, 5, 2, "F3, hit"},
      {"the end, player 2's fleet seen by 1", GameKind::MultiPlayer, 1, true, false, 2, 2, 4,
       "C5, Carls Destroyer, hit"},
  };
  for (const Case& c : cases) {
    GameState s = Sample(c.gameType);
    s.CurrentPlayer = c.current;
    s.Opponent = 3 - c.current;
    s.GameOver = c.over;
    s.handOverShowing = c.handOver;
    EXPECT_EQ(DescribeCell(s, c.board, c.column, c.row), c.expected) << c.what;
  }
}

TEST(CellDescription, AnInternetGameNamesOnlyTheLocalFleet) {
  // The local fleet is on board 2 on both machines.
  for (int role : {1, 2}) {
    GameState s = Sample(GameKind::Internet);
    s.BoardBinding = Binding::Internet;
    s.Role = static_cast<InternetRole>(role);
    s.CurrentPlayer = 3 - role;  // the opponent's turn changes nothing
    EXPECT_EQ(DescribeCell(s, 2, 3, 4), "D5, your Destroyer") << role;
    EXPECT_EQ(DescribeCell(s, 1, 5, 1), "F2, unknown") << role;
    EXPECT_EQ(DescribeCell(s, 1, 5, 2), "F3, hit") << role;
  }
}

TEST(CellDescription, PlacingShowsTheOfferedEndPoints) {
  GameState s = Sample(GameKind::SinglePlayer);
  s.PlacingPhase = true;
  s.Playing = false;
  s.Board(1, 7, 7).State = kCandidate;
  EXPECT_EQ(DescribeCell(s, 1, 7, 7), "H8, end point");
}

}  // namespace
}  // namespace kw
