#include <gtest/gtest.h>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

TEST(ResetGame, ClearsBoardsAndPhaseButKeepsKindNamesAndAnchor) {
  Harness h;
  MainLogic& g = h.game;
  StartPlaying(g, GameKind::MultiPlayer);
  GameState& s = g.s;
  s.Board(2, 4, 4).State = kHit;
  s.Board(1, 9, 9).State = kMiss;
  s.CurrentPlayer = 2;
  s.Opponent = 1;
  s.PlacingRound = 3;
  s.PlacementPending = s.GameOver = s.handOverShowing = s.Disconnected = true;
  s.OpponentDonePlacing = s.LocalDonePlacing = true;
  s.ShipPlaced = {true, true, true, true, true};
  s.Sunk[1] = {true, false, true, false, true};
  s.Sunk[2] = {true, true, true, true, true};
  s.SelectedShip = kCarrier;
  s.Tally = {0, 5, -3};
  s.AnchorCol = 7;
  s.AnchorRow = 6;

  g.ResetGame();

  for (int player = 1; player <= 2; ++player)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        ASSERT_EQ(s.Board(player, c, r), (TCell{0, 0, -1, -1, -1, -1})) << player << c << r;
  EXPECT_EQ(s.GameType, GameKind::MultiPlayer);
  EXPECT_EQ(s.PlayerNames[1], "Anna");
  EXPECT_EQ(s.PlayerNames[2], "Carl");
  EXPECT_EQ(s.AnchorCol, 7);
  EXPECT_EQ(s.AnchorRow, 6);
  EXPECT_TRUE(s.PlacingPhase);
  EXPECT_FALSE(s.Playing || s.PlacementPending || s.GameOver || s.handOverShowing ||
               s.Disconnected || s.OpponentDonePlacing || s.LocalDonePlacing);
  EXPECT_EQ(s.PlacingRound, 1);
  EXPECT_EQ(s.CurrentPlayer, 1);
  EXPECT_EQ(s.Opponent, 2);
  EXPECT_EQ(s.SelectedShip, 0);
  EXPECT_EQ(s.ShipPlaced, FleetFlags{});
  EXPECT_EQ(s.Sunk[1], FleetFlags{});
  EXPECT_EQ(s.Sunk[2], FleetFlags{});
  EXPECT_EQ(s.Tally[1], 0);
  EXPECT_EQ(s.Tally[2], 0);
}

TEST(ResetGame, EnablesTheShipButtonsDisablesPlayHidesChatAndNothingElse) {
  Harness h;
  for (Control button : kShipButtons) h.ui.SetEnabled(button, false);
  h.ui.SetEnabled(Control::PlayButton, true);
  h.log.clear();

  h.game.ResetGame();

  EXPECT_EQ(h.Only("enable"), (std::vector<std::string>{"btnACarrier", "btnKeelWar", "btnCarrier",
                                                        "btnSubmarine", "btnDestroyer"}));
  EXPECT_EQ(h.Only("disable"), std::vector<std::string>{"btnPlay"});
  EXPECT_EQ(h.Only("hide"), std::vector<std::string>{"btnChat"});
  EXPECT_TRUE(h.Only("show").empty());
  EXPECT_TRUE(h.Only("status").empty());
  EXPECT_TRUE(h.Only("erase").empty());
}

TEST(AllShipsPlaced, IsFalseWhileAnyOneShipIsMissing) {
  Harness h;
  h.game.s.ShipPlaced = {true, true, true, true, true};
  EXPECT_TRUE(h.game.AllShipsPlaced());
  for (int missing = 0; missing < 5; ++missing) {
    h.game.s.ShipPlaced = {true, true, true, true, true};
    h.game.s.ShipPlaced[missing] = false;
    EXPECT_FALSE(h.game.AllShipsPlaced()) << "slot " << missing;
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
    if (type != kNoShip) EXPECT_EQ(kShipButtons[FleetSlot(type)], button);
  }
}

}  // namespace
}  // namespace kw::test
