#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

#include "game/Seating.h"
#include "storage/SavedGame.h"
#include "support/ExpectedView.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/GridGeometry.h"

namespace kw::test {
namespace {

using Players = std::set<int>;

bool IsShip(Picture p) { return p < Picture::Hit1; }

struct ViewCase {
  bool placing, over;
  GameKind type;
  int current;
  bool handOver;
  std::vector<int> erased;  // in order: always both, since a canvas keeps what it showed
  Players ships, marks;
};

TEST(PaintGame, TheViewFollowsTheFlags) {
  const ViewCase cases[] = {
      {true, false, GameKind::SinglePlayer, 1, false, {1, 2}, {1}, {1, 2}},
      {true, false, GameKind::MultiPlayer, 2, false, {1, 2}, {2}, {1, 2}},
      {true, false, GameKind::Internet, 1, false, {1, 2}, {1}, {1, 2}},
      {false, false, GameKind::SinglePlayer, 1, false, {1, 2}, {1}, {1, 2}},
      {false, false, GameKind::SinglePlayer, 2, false, {1, 2}, {1}, {1, 2}},
      {false, false, GameKind::MultiPlayer, 1, false, {1, 2}, {1}, {1, 2}},
      {false, false, GameKind::MultiPlayer, 2, false, {1, 2}, {2}, {1, 2}},
      {true, true, GameKind::SinglePlayer, 1, false, {1, 2}, {1, 2}, {1, 2}},
      {true, true, GameKind::MultiPlayer, 2, false, {1, 2}, {1, 2}, {1, 2}},
      {false, true, GameKind::MultiPlayer, 1, false, {1, 2}, {1, 2}, {1, 2}},
      {false, true, GameKind::SinglePlayer, 2, false, {1, 2}, {1, 2}, {1, 2}},
      // The hand-over hides both fleets, also from the grid of the player on turn.
      {false, false, GameKind::MultiPlayer, 1, true, {1, 2}, {}, {1, 2}},
      {false, false, GameKind::MultiPlayer, 2, true, {1, 2}, {}, {1, 2}},
  };
  for (const ViewCase& tc : cases) {
    SCOPED_TRACE(testing::Message()
                 << "placing " << tc.placing << " over " << tc.over << " type " << int(tc.type)
                 << " current " << tc.current << " hand-over " << tc.handOver);
    Harness h;
    MainLogic& g = h.game;
    StartPlaying(g, tc.type);
    g.s.Board(1, 0, 2).State = kHit;  // on player 1's Keelwar
    g.s.Board(2, 9, 9).State = kMiss;
    g.s.PlacingPhase = tc.placing;
    g.s.GameOver = tc.over;
    g.s.handOverShowing = tc.handOver;
    g.s.CurrentPlayer = tc.current;
    g.s.Opponent = 3 - tc.current;

    g.PaintGame();

    EXPECT_EQ(h.ui.erased, tc.erased);
    Players ships, marks;
    for (const DrawnPic& pic : h.ui.pics) (IsShip(pic.picture) ? ships : marks).insert(pic.player);
    EXPECT_EQ(ships, tc.ships);
    EXPECT_EQ(marks, tc.marks);
    // The screen reader names ships on exactly the boards the screen shows them on.
    Players shown;
    for (int board : {1, 2})
      if (FleetShown(g.s, board)) shown.insert(board);
    EXPECT_EQ(shown, tc.ships);
    // A mark lies over the ship: the last picture in the hit cell is the hit mark.
    const Rect hitCell = CellRect(1, 0, 2);
    Picture top = Picture::kCount;
    for (const DrawnPic& pic : h.ui.pics)
      if (pic.player == 1 && pic.rect.left <= hitCell.left && pic.rect.top <= hitCell.top &&
          pic.rect.right >= hitCell.right && pic.rect.bottom >= hitCell.bottom)
        top = pic.picture;
    EXPECT_EQ(top, Picture::Hit1);
  }
}

// A game that the player goes on to leave: a few shots of a single-player game, so that
// both grids hold ships and marks.
void PlaySomeShots(Harness& h) {
  MainLogic& g = h.game;
  h.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
  g.NewGame();
  for (const ShipAt& ship : kFleetA) g.BoatPlaced(1, ship.c1, ship.r1, ship.c2, ship.r2, ship.type);
  g.OnDonePlacing();
  g.Play();
  for (int column = 0; column < 4; ++column)
    g.OnBoardMouseDown(Control::Board2, CellX(column), CellY(column));
  ASSERT_EQ(CellsWithState(g, 1, kUntouched).size(), 96u) << "Battle Bob answered each shot";
}

// Another game's record: fleet B on player 1's board, nothing fired yet.
TSavedGame OtherGame(GameKind type, int current) {
  Harness other;
  StartPlaying(other.game, type, "Dora", "Emil");
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      other.game.s.Board(1, c, r) = TCell{kNoShip, kUntouched, -1, -1, -1, -1};
  PutFleet(other.game, 1, kFleetB);
  other.game.s.CurrentPlayer = current;
  other.game.s.Opponent = 3 - current;
  return EncodeSavedGame(other.game.s);
}

TEST(PaintGame, NoGridKeepsAPictureOfTheGameBefore) {
  struct Case {
    const char* what;
    std::function<void(MainLogic&)> next;
  };
  const Case cases[] = {
      {"a single-player game loaded",
       [](MainLogic& g) { g.LoadGame(OtherGame(GameKind::SinglePlayer, 1)); }},
      {"a multi-player game loaded on player 1's turn",
       [](MainLogic& g) { g.LoadGame(OtherGame(GameKind::MultiPlayer, 1)); }},
      {"a multi-player game loaded on player 2's turn",
       [](MainLogic& g) { g.LoadGame(OtherGame(GameKind::MultiPlayer, 2)); }},
      {"a new single-player game", [](MainLogic& g) { g.NewGame(); }},
      {"a new multi-player game", [](MainLogic& g) { g.NewGame(); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    Harness h;
    PlaySomeShots(h);
    h.ui.newGameAnswers.push_back({std::string_view(tc.what).find("multi") != std::string_view::npos
                                       ? GameKind::MultiPlayer
                                       : GameKind::SinglePlayer,
                                   false});
    tc.next(h.game);
    for (int grid : {1, 2}) {
      if (h.ui.isVisible(grid == 1 ? Control::Board1 : Control::Board2))
        EXPECT_EQ(ViewFault(h.game, h.ui, grid), "");
    }
  }
}

TEST(PaintShip, TheShipRectangleSpansBothEndsWhicheverIsStoredFirst) {
  struct Case {
    int type;
    int startCol, startRow, endCol, endRow;
    Rect rect;
    Picture picture;
  };
  const Case cases[] = {
      {kKeelwar, 3, 2, 3, 5, {72, 48, 95, 143}, Picture::NS_Keelwar},
      {kKeelwar, 3, 5, 3, 2, {72, 48, 95, 143}, Picture::NS_Keelwar},
      {kAircraftCarrier, 1, 7, 5, 7, {24, 168, 143, 191}, Picture::WE_Aircraft},
      {kAircraftCarrier, 5, 7, 1, 7, {24, 168, 143, 191}, Picture::WE_Aircraft},
      {kAircraftCarrier, 0, 0, 0, 4, {0, 0, 23, 119}, Picture::NS_Aircraft},
      {kCarrier, 7, 9, 9, 9, {168, 216, 239, 239}, Picture::WE_Carrier},
      {kCarrier, 2, 2, 2, 4, {48, 48, 71, 119}, Picture::NS_Carrier},
      {kSubmarine, 4, 4, 6, 4, {96, 96, 167, 119}, Picture::WE_Sub},
      {kSubmarine, 4, 4, 4, 6, {96, 96, 119, 167}, Picture::NS_Sub},
      {kDestroyer, 8, 1, 9, 1, {192, 24, 239, 47}, Picture::WE_Destroyer},
      {kDestroyer, 8, 1, 8, 2, {192, 24, 215, 71}, Picture::NS_Destroyer},
      {kKeelwar, 2, 3, 5, 3, {48, 72, 143, 95}, Picture::WE_Keelwar},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message()
                 << tc.startCol << "," << tc.startRow << " to " << tc.endCol << "," << tc.endRow);
    Harness h;
    h.game.ResetGame();
    h.game.s.Board(1, tc.startCol, tc.startRow) = TCell{
        static_cast<std::uint8_t>(tc.type), 0, tc.startCol, tc.startRow, tc.endCol, tc.endRow};
    h.game.PaintShips(1);
    ASSERT_EQ(h.ui.pics.size(), 1u);
    EXPECT_EQ(h.ui.pics[0].player, 1);
    EXPECT_EQ(h.ui.pics[0].rect, tc.rect);
    EXPECT_EQ(h.ui.pics[0].picture, tc.picture);
  }
}

TEST(PaintShip, AShipPlacedByClicksIsDrawnOnItsOwnGridInTheSameRectangle) {
  Harness h;
  MainLogic& g = h.game;
  g.ResetGame();
  g.s.GameType = GameKind::MultiPlayer;
  g.s.CurrentPlayer = 2;
  g.s.Opponent = 1;
  g.ChooseShip(Control::KeelwarButton);
  g.OnBoardMouseDown(Control::Board2, CellX(3), CellY(5));
  g.OnBoardMouseDown(Control::Board2, CellX(3), CellY(2));
  std::vector<DrawnPic> ships;
  for (const DrawnPic& pic : h.ui.pics)
    if (IsShip(pic.picture)) ships.push_back(pic);
  ASSERT_FALSE(ships.empty());
  for (const DrawnPic& ship : ships) {
    EXPECT_EQ(ship.player, 2);
    EXPECT_EQ(ship.rect, (Rect{72, 48, 95, 143}));
    EXPECT_EQ(ship.picture, Picture::NS_Keelwar);
  }
}

TEST(PaintShip, CellsWithoutAKnownShipTypeDrawNothing) {
  Harness h;
  h.game.ResetGame();
  h.game.s.Board(1, 4, 4) = TCell{0, 0, 4, 4, 4, 5};
  h.game.s.Board(1, 6, 6) = TCell{7, 0, 6, 6, 6, 7};
  h.game.s.Board(1, 8, 8).State = 9;
  h.game.PaintShips(1);
  h.game.PaintCellStates(1);
  EXPECT_TRUE(h.ui.pics.empty());
}

TEST(ErasePaint, FillsEveryCellWithItsGridLineWhiteThenRefreshes) {
  Harness h;
  h.game.ErasePaint(1);
  ASSERT_EQ(h.ui.filled.size(), 100u);
  for (const FilledCell& fill : h.ui.filled) {
    EXPECT_EQ(fill.player, 1);
    EXPECT_EQ(fill.rgb, 0xFFFFFFu);
    EXPECT_EQ(fill.rect.width(), 24);
    EXPECT_EQ(fill.rect.height(), 24);
  }
  EXPECT_EQ(h.ui.filled[0].rect, (Rect{0, 0, 24, 24}));
  EXPECT_EQ(h.ui.filled[1].rect, (Rect{0, 24, 24, 48})) << "rows vary fastest";
  EXPECT_EQ(h.ui.erased, std::vector<int>{1});
}

TEST(PaintPic, DrawsOnlyPicturesThatWereLoaded) {
  Harness h;
  h.game.pictureLoaded[static_cast<int>(Picture::Miss1)] = false;
  h.game.PaintPic(2, CellRect(2, 0, 0), Picture::Miss1);
  EXPECT_TRUE(h.ui.pics.empty());
  h.game.PaintPic(2, CellRect(2, 0, 0), Picture::Hit1);
  ASSERT_EQ(h.ui.pics.size(), 1u);
  EXPECT_EQ(h.ui.pics[0].player, 2);
}

// A mark the window could not draw after all, though it was loaded, still shows as its plain
// stand-in, just as one that never loaded; a ship is left out either way.
TEST(PaintPic, AMarkThatCannotBeDrawnGetsItsPlainStandIn) {
  Harness h;
  h.ui.recordDrawing = true;
  h.game.pictureLoaded[static_cast<int>(Picture::Miss1)] = false;
  h.game.PaintPic(1, CellRect(1, 2, 3), Picture::Miss1);
  ASSERT_EQ(h.ui.filled.size(), 1u);
  const std::vector<FilledCell> neverLoaded = h.ui.filled;
  h.ui.filled.clear();
  h.game.pictureLoaded[static_cast<int>(Picture::Miss1)] = true;
  h.game.pictureLoaded[static_cast<int>(Picture::NS_Sub)] = true;
  h.ui.undrawablePictures = {Picture::Miss1, Picture::NS_Sub};
  h.game.PaintPic(1, CellRect(1, 2, 3), Picture::Miss1);
  h.game.PaintPic(1, CellRect(1, 4, 3), Picture::NS_Sub);
  EXPECT_EQ(h.ui.filled, neverLoaded);
  EXPECT_TRUE(h.ui.pics.empty());
}

}  // namespace
}  // namespace kw::test
