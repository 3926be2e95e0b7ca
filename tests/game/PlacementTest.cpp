/*
 * Plays the placing of ships by hand as a player does it: choose a ship by its button, click an
 * anchor cell, then click one of the end points offered. Between the two clicks the placement is
 * pending and the end points are marked on the board itself, so the tests read the offer from the
 * cell states. The table tests go through many positions with one fixture and reset the game
 * before each. The rest covers restarting, cancelling, the status texts, a lost connection and a
 * whole fleet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/ShipLines.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

// This text follows a ship laid by hand as well as a pending placement that was cancelled by a
// ship button.
constexpr const char* kPlacedText =
    "Click on the menu to place your ship(s).  Select Done when finished.";

// A multi-player game in player 1's placement, clicks going through the board handler.
class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    // A later reset in a test keeps the kind and the names set here, so the tests can reset freely
    // and still expect "Anna" in the status.
    g.ResetGame();
    g.match().SetKind(GameKind::MultiPlayer);
    g.match().SetName(1, "Anna");
    g.match().SetName(2, "Carl");
  }
  void Click(int c, int r) { g.OnBoardClick(Control::Board1, CellX(c), CellY(r)); }
  void Place(Control button, int c1, int r1, int c2, int r2) {
    // The ship has to be chosen first: a click with none chosen only asks for one and sets no
    // anchor.
    g.placement().Choose(button);
    Click(c1, r1);
    Click(c2, r2);
  }
  std::set<Cell> Candidates(int player = 1) { return CellsWithState(g, player, kCandidate); }
  // The ship laid by a click on the end point: it runs from the anchor, whichever end that is.
  void ExpectLaidFrom(Cell anchor, Cell end, int type) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Candidates().count(end)) << "an end point on offer";
    Click(end.first, end.second);
    const TCell& cell = g.match().cell(1, anchor.first, anchor.second);
    EXPECT_EQ(cell.ShipType, type);
    // Cells compare by column, then by row. The two ends share one of these, so the lesser is the
    // left or the top end: anchor (5, 5) with end (1, 5) must start at (1, 5).
    EXPECT_EQ(Cell(cell.StartCol, cell.StartRow), std::min(anchor, end));
    EXPECT_EQ(Cell(cell.EndCol, cell.EndRow), std::max(anchor, end));
  }

  Harness h;
  Game& g = h.game;
};

struct CandidateCase {
  const char* name;
  int type;
  Cell anchor;
  std::vector<ShipAt> ships;  // already on the board
  std::vector<Cell> misses;   // shots do not block a ship
  std::set<Cell> expected;
};

TEST_F(Placement, CandidatesAreTheFreeEndsOfEachDirectionOnTheGrid) {
  // An end lies the ship's span away from the anchor. For span 4 at (6, 5) that gives columns 2
  // and 10 and rows 1 and 9, and column 10 is dropped. The Destroyer on (7, 5) blocks the way from
  // (5, 5) to (9, 5) though the end itself is free. An end that was a miss is offered too, and its
  // mark then replaces the miss.
  const CandidateCase cases[] = {
      {"corner, span 1", kDestroyer, {0, 0}, {}, {}, {{1, 0}, {0, 1}}},
      {"middle, span 4", kAircraftCarrier, {5, 5}, {}, {}, {{1, 5}, {9, 5}, {5, 1}, {5, 9}}},
      {"column 10 is off the grid", kAircraftCarrier, {6, 5}, {}, {}, {{2, 5}, {6, 1}, {6, 9}}},
      {"a ship across the path blocks the free end behind it",
       kAircraftCarrier,
       {5, 5},
       {{kDestroyer, 7, 4, 7, 5}},
       {},
       {{1, 5}, {5, 1}, {5, 9}}},
      {"ships beside the path or diagonal to it do not block",
       kAircraftCarrier,
       {5, 5},
       {{kDestroyer, 6, 4, 7, 4}, {kCarrier, 0, 6, 0, 8}, {kSubmarine, 6, 0, 8, 0}},
       {},
       {{1, 5}, {9, 5}, {5, 1}, {5, 9}}},
      {"a miss on the path does not block",
       kAircraftCarrier,
       {5, 5},
       {},
       {{7, 5}, {9, 5}},
       {{1, 5}, {9, 5}, {5, 1}, {5, 9}}},
      {"ends on column 0 and row 0 are offered",
       kAircraftCarrier,
       {4, 4},
       {},
       {},
       {{0, 4}, {8, 4}, {4, 0}, {4, 8}}},
      {"ends on the last column and the last row are offered",
       kAircraftCarrier,
       {5, 5},
       {},
       {},
       {{1, 5}, {9, 5}, {5, 1}, {5, 9}}},
      {"from the corner at column 9, row 9", kKeelwar, {9, 9}, {}, {}, {{6, 9}, {9, 6}}},
      {"every way blocked or off the grid",
       kKeelwar,
       {0, 0},
       {{kDestroyer, 0, 2, 0, 3}, {kCarrier, 2, 0, 4, 0}},
       {},
       {}},
  };
  for (const CandidateCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    g.ResetGame();
    for (const ShipAt& ship : tc.ships) PutShip(g, 1, ship);
    // Shooter 0 belongs to no player, so the miss is marked without touching a tally.
    for (const Cell& miss : tc.misses) g.match().Fire(1, miss.first, miss.second, 0);
    g.placement().Choose(kShipButtons[FleetSlot(tc.type)]);
    Click(tc.anchor.first, tc.anchor.second);
    EXPECT_EQ(Candidates(), tc.expected);
    // The placement is pending even when no end can be offered, as in the last case; the player
    // then has to click another cell or cancel.
    EXPECT_TRUE(g.placement().pending());
    EXPECT_TRUE(Candidates(2).empty());
    // The first expected cell is the one furthest left, then furthest up. From the middle of the
    // grid it lies before the anchor, so the ends have to be swapped when the ship is laid.
    if (!tc.expected.empty()) ExpectLaidFrom(tc.anchor, *tc.expected.begin(), tc.type);
  }
}

// The far end is offered only when the whole line to it is free, that end included; a ship
// laid from it never overlaps another.
TEST_F(Placement, AnEndIsOfferedOnlyWhenTheLineToItHoldsNoShip) {
  for (const ShipLine& line : ShipLines()) {
    SCOPED_TRACE(line.what);
    g.ResetGame();
    PutShip(g, 1, line.existing);
    const Cell far = FarEnd(line);
    g.placement().Choose(kShipButtons[FleetSlot(line.type)]);
    Click(line.first.first, line.first.second);
    EXPECT_EQ(Candidates().count(far), line.fits ? 1u : 0u);

    // The far cell is clicked whether or not it was offered. If it was not, the click may start
    // again there or do nothing, but it must not lay a ship.
    Click(far.first, far.second);
    for (const Cell& cell : CellsOf(line.existing))
      EXPECT_EQ(g.match().cell(1, cell.first, cell.second).ShipType, line.existing.type);
    const ShipAt laid = LaidShip(line);
    // Cells are gathered by type alone, so each line needs an existing ship of a type other than
    // the one being placed.
    std::set<Cell> cellsOfType;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (g.match().cell(1, c, r).ShipType == line.type) cellsOfType.emplace(c, r);
    if (line.fits) {
      const std::vector<Cell> cells = CellsOf(laid);
      EXPECT_EQ(cellsOfType, std::set<Cell>(cells.begin(), cells.end()));
      // The far end carried the candidate mark until the click; once the ship is laid it must be
      // untouched again.
      EXPECT_EQ(g.match().cell(1, far.first, far.second),
                (TCell{static_cast<std::uint8_t>(line.type), kUntouched, laid.c1, laid.r1, laid.c2,
                       laid.r2}));
    } else {
      EXPECT_TRUE(cellsOfType.empty()) << "no ship is laid over another";
    }
  }
}

TEST_F(Placement, ClickingACandidatePlacesTheShipAndClearsTheMarks) {
  g.placement().Choose(Control::DestroyerButton);
  Click(0, 0);
  EXPECT_EQ(h.ui.status(), "Anna select the end point for your Destroyer.");
  Click(1, 0);

  // Both cells hold the same record: the type, state 0, start (0, 0) and end (1, 0).
  for (int c : {0, 1}) EXPECT_EQ(g.match().cell(1, c, 0), (TCell{kDestroyer, 0, 0, 0, 1, 0}));
  EXPECT_TRUE(Candidates().empty());
  EXPECT_EQ(h.ui.status(), kPlacedText);
  EXPECT_FALSE(g.placement().pending());
  EXPECT_EQ(g.placement().chosen(), 0);
  EXPECT_TRUE(g.placement().placed(kFleetTypes[FleetSlot(kDestroyer)]));
  EXPECT_FALSE(h.ui.isEnabled(Control::DestroyerButton));

  // The next ship needs its own button.
  Click(5, 5);
  EXPECT_EQ(h.ui.status(), "Anna you must select a ship first!");
  EXPECT_FALSE(g.placement().pending());
  EXPECT_TRUE(Candidates().empty());
}

TEST_F(Placement, TheTopOrLeftEndIsTheStartWhicheverEndIsClickedFirst) {
  struct Case {
    Control button;
    int type;
    Cell first, second;
    TCell expected;
  };
  const Case cases[] = {
      {Control::KeelwarButton, kKeelwar, {3, 5}, {3, 2}, {kKeelwar, 0, 3, 2, 3, 5}},
      {Control::KeelwarButton, kKeelwar, {3, 2}, {3, 5}, {kKeelwar, 0, 3, 2, 3, 5}},
      {Control::AircraftCarrierButton,
       kAircraftCarrier,
       {5, 7},
       {1, 7},
       {kAircraftCarrier, 0, 1, 7, 5, 7}},
      {Control::AircraftCarrierButton,
       kAircraftCarrier,
       {1, 7},
       {5, 7},
       {kAircraftCarrier, 0, 1, 7, 5, 7}},
  };
  for (const Case& tc : cases) {
    g.ResetGame();
    Place(tc.button, tc.first.first, tc.first.second, tc.second.first, tc.second.second);
    // The expected record already holds both ends, which is enough to list the cells the ship must
    // cover.
    const ShipAt ship{tc.type, tc.expected.StartCol, tc.expected.StartRow, tc.expected.EndCol,
                      tc.expected.EndRow};
    for (const Cell& cell : CellsOf(ship))
      EXPECT_EQ(g.match().cell(1, cell.first, cell.second), tc.expected);
    // Counting over the whole board catches stray cells that the loop above would not see: the
    // Aircraft Carrier's span of 4 allows exactly five.
    int cells = 0;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) cells += g.match().cell(1, c, r).ShipType != 0;
    EXPECT_EQ(cells, ShipSpan(tc.type) + 1);
  }
}

TEST_F(Placement, ClickingAnotherEmptyCellOrTheAnchorStartsAgainThere) {
  g.placement().Choose(Control::DestroyerButton);
  Click(0, 0);
  // The ends offered around (0, 0) must go when the anchor moves; only the four neighbours of (5,
  // 5) may remain.
  Click(5, 5);  // not a candidate
  EXPECT_EQ(Candidates(), (std::set<Cell>{{4, 5}, {6, 5}, {5, 4}, {5, 6}}));
  // The anchor cell holds no ship until the end point is clicked, so it counts as an empty cell
  // and gives the same offer again.
  Click(5, 5);  // the anchor itself
  EXPECT_TRUE(g.placement().pending());
  EXPECT_EQ(Candidates(), (std::set<Cell>{{4, 5}, {6, 5}, {5, 4}, {5, 6}}));
  EXPECT_EQ(g.match().cell(1, 5, 5).ShipType, 0);
  ExpectLaidFrom({5, 5}, {6, 5}, kDestroyer);
}

TEST_F(Placement, AClickOnAShipCellChangesNothingEvenWhilePending) {
  PutShip(g, 1, {kCarrier, 2, 2, 4, 2});
  g.placement().Choose(Control::DestroyerButton);
  // The Carrier lies on row 2 just above this anchor, so (3, 2) is not an end point, and the click
  // on it below hits a ship cell.
  Click(3, 3);
  const Boards before = g.match().boards();
  Click(3, 2);
  // The boards include the candidate marks, so this also shows that the offer stays as it was.
  EXPECT_EQ(g.match().boards(), before);
  EXPECT_TRUE(g.placement().pending());
  ExpectLaidFrom({3, 3}, {3, 4}, kDestroyer);
}

TEST_F(Placement, AShipButtonWhilePendingOnlyCancels) {
  g.match().MarkCandidates(2, {0, 0}, 1);  // marks on either board go
  ASSERT_FALSE(Candidates(2).empty());
  g.placement().Choose(Control::DestroyerButton);
  Click(4, 4);
  // Forgets what was drawn for the anchor click, so that anything erased afterwards comes from the
  // cancel.
  h.ui.ClearDrawing();
  g.placement().Choose(Control::KeelwarButton);

  EXPECT_FALSE(g.placement().pending());
  EXPECT_TRUE(Candidates(1).empty());
  EXPECT_TRUE(Candidates(2).empty());
  // The second button is used up by the cancel: the Keelwar is not chosen, and the Destroyer can
  // be anchored again without another press.
  EXPECT_EQ(g.placement().chosen(), kDestroyer);
  EXPECT_FALSE(h.ui.erased.empty()) << "the cancel repaints";

  Click(0, 0);  // still the Destroyer
  EXPECT_EQ(h.ui.status(), "Anna select the end point for your Destroyer.");
  EXPECT_EQ(Candidates(), (std::set<Cell>{{1, 0}, {0, 1}}));
}

// Once no end point is wanted any more, the status no longer asks for one: it says what to do
// next, in each game where a player places by hand.
TEST_F(Placement, TheStatusSaysWhatToDoNextOnceNoEndPointIsWanted) {
  struct Row {
    const char* what;
    std::function<void(Game&)> then;
    const char* status;
  } rows[] = {
      {"the ship's button pressed again",
       [](Game& game) { game.placement().Choose(Control::DestroyerButton); }, kPlacedText},
      {"another ship's button pressed",
       [](Game& game) { game.placement().Choose(Control::CarrierButton); }, kPlacedText},
      {"Place for me", [](Game& game) { game.placement().PlaceForMe(); },
       "All your ships are placed.  Press Done Placing."},
  };
  for (GameKind kind : {GameKind::SinglePlayer, GameKind::MultiPlayer})
    for (const Row& row : rows) {
      SCOPED_TRACE(row.what);
      // Each row needs an empty board and no choice left over; the row that places the whole fleet
      // would otherwise leave ships under the next clicks.
      g.ResetGame();
      g.match().SetKind(kind);
      g.placement().Choose(Control::DestroyerButton);
      Click(4, 4);
      // Makes sure the request for an end point was really showing before the step that has to
      // replace it.
      ASSERT_EQ(h.ui.status(), "Anna select the end point for your Destroyer.");
      row.then(g);
      EXPECT_EQ(h.ui.status(), row.status);
    }
}

TEST_F(Placement, ShipButtonsDoNothingWhileDisconnected) {
  // A send that fails is what marks the connection as lost, even in a game that is not played over
  // the internet.
  g.internet().Send("a message the closed connection cannot take");
  ASSERT_TRUE(g.internet().disconnected());
  g.placement().Choose(Control::CarrierButton);
  EXPECT_EQ(g.placement().chosen(), 0);
  // Once the problem is cleared the same press works, so the lost connection alone held it back.
  g.internet().ClearProblem();
  g.placement().Choose(Control::CarrierButton);
  EXPECT_EQ(g.placement().chosen(), kCarrier);
}

TEST_F(Placement, AWholeFleetByHandDisablesEveryButtonOnce) {
  // Drops the calls logged during set-up, so that the count at the end covers only the placing.
  h.log.clear();
  for (const ShipAt& ship : kFleetA)
    Place(kShipButtons[FleetSlot(ship.type)], ship.c1, ship.r1, ship.c2, ship.r2);
  EXPECT_TRUE(g.placement().AllPlaced());
  for (const ShipAt& ship : kFleetA)
    for (const Cell& cell : CellsOf(ship))
      EXPECT_EQ(g.match().cell(1, cell.first, cell.second).ShipType, ship.type);
  // Five calls for five ships: the log would also show a button that was disabled twice.
  EXPECT_EQ(h.Only("disable").size(), 5u);
}

}  // namespace
}  // namespace kw::test
