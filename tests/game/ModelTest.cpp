/*
 * Checks what a reset of the game clears and what it keeps, how the placed ships are read back
 * from a board, and how the ship buttons match the ship types. Each test builds its own harness,
 * whose log records the calls made to the user interface. The reset tests first move the state
 * away from its defaults, because a check for a default value proves nothing otherwise.
 */
#include <gtest/gtest.h>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

TEST(ResetGame, ClearsBoardsAndPhaseButKeepsKindAndNames) {
  Harness h;
  Game& g = h.game;
  StartPlaying(g, GameKind::MultiPlayer);
  // A game well under way: shots on both boards, all of fleet B and two of fleet A sunk, player
  // 2 on turn, the game over; a third placing round, every ship counted as placed, the Carrier
  // chosen and an end point pending; both internet sides done placing, the hand-over box up and
  // the connection lost.
  Match& match = g.match();
  for (const ShipAt& ship : {kFleetA[0], kFleetA[2]})
    for (const Cell& cell : CellsOf(ship)) match.Fire(1, cell.first, cell.second, 2);
  match.Fire(1, 9, 9, 2);
  for (const ShipAt& ship : kFleetB)
    for (const Cell& cell : CellsOf(ship)) match.Fire(2, cell.first, cell.second, 1);
  match.PassTurn();
  match.End();
  // The order of the next steps matters. A ship must be chosen before a cell can become its
  // anchor, and both must come before the failed send, since ship buttons do nothing while the
  // connection counts as lost.
  g.placement().ResumeRound(3);
  g.placement().MarkPlacedShips(1);
  g.placement().Choose(Control::CarrierButton);
  g.placement().PlaceBoat(1, 7, 6);
  g.internet().RestorePlacing(true, true);
  g.turns().RestoreHandOver(true);
  g.internet().Send("a message the closed connection cannot take");
  // Guards the test itself: if one of these were still at its default, the matching check after
  // the reset would pass without the reset having done anything.
  ASSERT_TRUE(g.placement().AllPlaced() && g.placement().pending() && match.over() &&
              g.internet().disconnected() && match.tally(1) != 0 && match.tally(2) != 0);
  ASSERT_EQ(g.placement().chosen(), kCarrier);

  g.ResetGame();

  for (int player = 1; player <= 2; ++player)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        ASSERT_EQ(match.cell(player, c, r), (TCell{0, 0, -1, -1, -1, -1})) << player << c << r;
  EXPECT_EQ(match.kind(), GameKind::MultiPlayer);
  EXPECT_EQ(match.name(1), "Anna");
  EXPECT_EQ(match.name(2), "Carl");
  EXPECT_TRUE(match.placing());
  EXPECT_FALSE(match.playing() || g.placement().pending() || match.over() ||
               g.turns().handOverShowing() || g.internet().disconnected() ||
               g.internet().opponentDonePlacing() || g.internet().localDonePlacing());
  EXPECT_EQ(g.placement().round(), 1);
  EXPECT_EQ(match.onTurn(), 1);
  EXPECT_EQ(match.opponent(), 2);
  EXPECT_EQ(g.placement().chosen(), 0);
  for (std::uint8_t type : kFleetTypes) EXPECT_FALSE(g.placement().placed(type)) << int(type);
  EXPECT_EQ(match.sunk(1), FleetFlags{});
  EXPECT_EQ(match.sunk(2), FleetFlags{});
  EXPECT_EQ(match.tally(1), 0);
  EXPECT_EQ(match.tally(2), 0);
}

TEST(ResetGame, EnablesTheShipButtonsDisablesPlayHidesChatAndNothingElse) {
  Harness h;
  // Buttons are set to the opposite of what the reset should leave, and the log is then emptied so
  // that it holds only the calls made by the reset.
  for (Control button : kShipButtons) h.ui.SetEnabled(button, false);
  h.ui.SetEnabled(Control::PlayButton, true);
  h.log.clear();

  h.game.ResetGame();

  // The comparison includes the order of the calls, which is that of the fleet slots, 0 to 4.
  EXPECT_EQ(h.Only("enable"),
            (std::vector<std::string>{"AircraftCarrierButton", "KeelwarButton", "CarrierButton",
                                      "SubmarineButton", "DestroyerButton"}));
  EXPECT_EQ(h.Only("disable"), std::vector<std::string>{"PlayButton"});
  EXPECT_EQ(h.Only("hide"), std::vector<std::string>{"ChatButton"});
  EXPECT_TRUE(h.Only("show").empty());
  EXPECT_TRUE(h.Only("status").empty());
  EXPECT_TRUE(h.Only("erase").empty());
}

TEST(AllShipsPlaced, IsFalseWhileAnyOneShipIsMissing) {
  Harness h;
  Game& g = h.game;
  PutFleet(g, 1, kFleetA);
  g.placement().MarkPlacedShips(1);
  EXPECT_TRUE(g.placement().AllPlaced());
  for (int missing = 0; missing < 5; ++missing) {
    // The reset empties the board and forgets the ships counted in the round before; otherwise the
    // missing ship would still count as placed.
    g.ResetGame();
    for (const ShipAt& ship : kFleetA)
      if (ship.type != kFleetTypes[missing]) PutShip(g, 1, ship);
    // The placed ships are derived from the cells of board 1, so this has to follow the laying of
    // the ships.
    g.placement().MarkPlacedShips(1);
    EXPECT_FALSE(g.placement().AllPlaced()) << "slot " << missing;
  }
}

TEST(ShipButtons, EachButtonChoosesItsShipAndIsDisabledByThatShipsSlot) {
  const std::pair<Control, int> rows[] = {{Control::AircraftCarrierButton, kAircraftCarrier},
                                          {Control::KeelwarButton, kKeelwar},
                                          {Control::CarrierButton, kCarrier},
                                          {Control::SubmarineButton, kSubmarine},
                                          {Control::DestroyerButton, kDestroyer},
                                          {Control::PlayButton, kNoShip}};
  for (const auto& [button, type] : rows) {
    EXPECT_EQ(ShipOfButton(button), type);
    // The Play button stands for no ship, and no ship has slot -1, which must not be used as an
    // index.
    if (type != kNoShip) {
      EXPECT_EQ(kShipButtons[FleetSlot(type)], button);
    }
  }
}

}  // namespace
}  // namespace kw::test
