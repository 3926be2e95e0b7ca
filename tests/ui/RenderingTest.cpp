/*
 * Checks what is drawn on the two grids, in two stages: the view, which decides which fleets and
 * marks may be seen, and the painter, which turns a view into erased grids, filled cells and
 * pictures on the fake window. The first tests set up a match directly and compare both stages,
 * then play a game and replace it to show that nothing of the old one stays. The later ones call
 * the painter alone with hand-made ships and marks, to pin down rectangles, picture choice and the
 * plain marks used when a picture cannot be drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "storage/SavedGame.h"
#include "support/ExpectedView.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "ui/GridGeometry.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

using Players = std::set<int>;

// Rests on the order of the Picture values: the ship pictures come before Hit1, and the marks from
// Hit1 on.
bool IsShip(Picture p) { return p < Picture::Hit1; }

// Both fleets, a hit on player 1's Keelwar and a miss beside player 2's fleet.
Position MarkedGame(GameKind kind, bool placing, bool over, int current) {
  Position position(kind);
  position.Names("Anna", "Carl").Fleet(1, kFleetA).Fleet(2, kFleetB).Shot(1, 0, 2).Shot(2, 9, 9);
  // A Position starts out in the placing phase. Over may be set without Playing, which gives the
  // rows of the table below where placing and over are both true.
  if (!placing) position.Playing();
  if (over) position.Over();
  position.Turn(current);
  return position;
}

// One state of the game and what must be seen in it. The sets name boards: ships holds those whose
// fleet is drawn, marks those with a hit or a miss, and an empty ships means that both fleets are
// hidden.
struct ViewCase {
  bool placing, over;
  GameKind kind;
  int current;
  bool handOver;
  std::vector<int> erased;  // in order: always both, since a canvas keeps what it showed
  Players ships, marks;
  int first;  // the board drawn first
};

TEST(Repaint, TheViewFollowsThePhaseTheTurnAndTheHandOver) {
  // While a game runs, the fleet shown is that of the player on turn, except against Battle Bob,
  // where it stays player 1's even with current 2. Once the game is over both fleets show,
  // whatever placing and current say, and board 1 is drawn first.
  const ViewCase cases[] = {
      {true, false, GameKind::SinglePlayer, 1, false, {1, 2}, {1}, {1, 2}, 1},
      {true, false, GameKind::MultiPlayer, 2, false, {1, 2}, {2}, {1, 2}, 2},
      {true, false, GameKind::Internet, 1, false, {1, 2}, {1}, {1, 2}, 1},
      {false, false, GameKind::SinglePlayer, 1, false, {1, 2}, {1}, {1, 2}, 1},
      {false, false, GameKind::SinglePlayer, 2, false, {1, 2}, {1}, {1, 2}, 1},
      {false, false, GameKind::MultiPlayer, 1, false, {1, 2}, {1}, {1, 2}, 1},
      {false, false, GameKind::MultiPlayer, 2, false, {1, 2}, {2}, {1, 2}, 2},
      {true, true, GameKind::SinglePlayer, 1, false, {1, 2}, {1, 2}, {1, 2}, 1},
      {true, true, GameKind::MultiPlayer, 2, false, {1, 2}, {1, 2}, {1, 2}, 1},
      {false, true, GameKind::MultiPlayer, 1, false, {1, 2}, {1, 2}, {1, 2}, 1},
      {false, true, GameKind::SinglePlayer, 2, false, {1, 2}, {1, 2}, {1, 2}, 1},
      // The hand-over hides both fleets, also from the grid of the player on turn.
      {false, false, GameKind::MultiPlayer, 1, true, {1, 2}, {}, {1, 2}, 1},
      {false, false, GameKind::MultiPlayer, 2, true, {1, 2}, {}, {1, 2}, 1},
  };
  for (const ViewCase& tc : cases) {
    SCOPED_TRACE(testing::Message()
                 << "placing " << tc.placing << " over " << tc.over << " kind " << int(tc.kind)
                 << " current " << tc.current << " hand-over " << tc.handOver);
    Harness h;
    Game& g = h.game;
    g.match() = MarkedGame(tc.kind, tc.placing, tc.over, tc.current);
    // Sets the hand-over state directly, so that no turn has to be played and no box answered to
    // reach it.
    g.turns().RestoreHandOver(tc.handOver);

    g.Repaint();

    // The view: the fleets it shows, in its drawing order, and both boards' marks always.
    const View view = g.view();
    Players shown;
    for (int board : {1, 2}) {
      // The ship list must be empty exactly when the fleet is not shown. Both fleets are on the
      // boards in each case, so a shown fleet cannot have an empty list.
      EXPECT_EQ(view.grid(board).ships.empty(), !view.grid(board).fleetShown) << board;
      if (view.grid(board).fleetShown) shown.insert(board);
    }
    EXPECT_EQ(shown, tc.ships);
    // 3 minus a board's number is the other board, so a first board of 2 gives the order 2, 1.
    EXPECT_EQ(view.order, (std::array<int, 2>{tc.first, 3 - tc.first}));
    EXPECT_EQ(view.grid(1).marks[0][2], Mark::Hit);
    EXPECT_EQ(view.grid(2).marks[9][9], Mark::Miss);
    // The canvas: both grids afresh, the view's ships and every mark.
    EXPECT_EQ(h.ui.erased, tc.erased);
    Players ships, marks;
    // Sorts the drawn pictures into the two sets by kind and keeps just the board, so several
    // pictures on one board count once.
    for (const DrawnPic& pic : h.ui.pics) (IsShip(pic.picture) ? ships : marks).insert(pic.player);
    EXPECT_EQ(ships, tc.ships);
    EXPECT_EQ(marks, tc.marks);
    // A mark lies over the ship: the last picture in the hit cell is the hit mark.
    const Rect hitCell = CellRect(1, 0, 2);
    // kCount stands for no picture found. Each picture that covers the whole hit cell replaces the
    // one before, so the last one drawn is left. The test is for covering and not for equal
    // rectangles, because a ship's picture spans several cells.
    Picture top = Picture::kCount;
    for (const DrawnPic& pic : h.ui.pics)
      if (pic.player == 1 && pic.rect.left <= hitCell.left && pic.rect.top <= hitCell.top &&
          pic.rect.right >= hitCell.right && pic.rect.bottom >= hitCell.bottom)
        top = pic.picture;
    EXPECT_EQ(top, Picture::Hit1);
  }
}

// Whatever the kind of game, the phase, the turn, the seat and the hand-over, each grid of the
// view holds every mark of its board and nothing else.
TEST(Repaint, EveryViewShowsTheMarksOfBothBoards) {
  struct Marked {
    int board, column, row;
    Mark mark;
  };
  // A hit on a ship and a miss on the water of each fleet.
  const Marked shots[] = {
      {1, 0, 2, Mark::Hit}, {1, 9, 9, Mark::Miss}, {2, 5, 1, Mark::Hit}, {2, 6, 6, Mark::Miss}};
  using Marks = std::array<std::array<Mark, kGridSize>, kGridSize>;
  // The seat varies in an Internet game only, so the loops check 5 pairs of kind and seat with 3
  // phases, 2 turns and 2 hand-over states, 60 views in all.
  for (GameKind kind : {GameKind::SinglePlayer, GameKind::MultiPlayer, GameKind::Internet})
    for (Phase phase : {Phase::Placing, Phase::Playing, Phase::Over})
      for (int current : {1, 2})
        for (int seat : {0, 1, 2})
          for (bool handOver : {false, true}) {
            if (seat != 0 && kind != GameKind::Internet) continue;
            SCOPED_TRACE(testing::Message()
                         << "kind " << int(kind) << " phase " << int(phase) << " current "
                         << current << " seat " << seat << " hand-over " << handOver);
            Position position(kind);
            position.Fleet(1, kFleetA).Fleet(2, kFleetB);
            // Starts with the zero value of Mark in each cell, so the comparison below also fails
            // on a mark where no shot fell.
            std::array<Marks, 2> expected{};
            for (const Marked& shot : shots) {
              position.Shot(shot.board, shot.column, shot.row);
              // Boards count from 1 and the array from 0. Marks are stored by column first, then
              // row, as in the view.
              expected[shot.board - 1][shot.column][shot.row] = shot.mark;
            }
            if (phase != Phase::Placing) position.Playing();
            if (phase == Phase::Over) position.Over();
            position.Turn(current);
            // ViewOf works out the view from the match, the seat and the hand-over, so no window
            // is needed here.
            const View view = ViewOf(position, seat, handOver);
            // Guards the setup: in a wrong phase the mark checks below would say nothing about the
            // case being traced.
            ASSERT_EQ(view.phase, phase);
            EXPECT_EQ(view.grid(1).marks, expected[0]);
            EXPECT_EQ(view.grid(2).marks, expected[1]);
          }
}

// A game that the player goes on to leave: a few shots of a single-player game, so that
// both grids hold ships and marks.
void PlaySomeShots(Harness& h) {
  // The answer to the new game dialog has to be queued before NewGame asks for it.
  Game& g = h.game;
  h.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
  g.NewGame();
  for (const ShipAt& ship : kFleetA) {
    // A ship is placed by its button and then a click on each of its ends; FleetSlot turns the
    // ship type into the button's index.
    g.placement().Choose(kShipButtons[FleetSlot(ship.type)]);
    g.OnBoardClick(Control::Board1, CellX(ship.c1), CellY(ship.r1));
    g.OnBoardClick(Control::Board1, CellX(ship.c2), CellY(ship.r2));
  }
  // A failed ASSERT leaves this helper only, and the calling test goes on.
  ASSERT_EQ(FleetFault(g, 1), "");
  g.OnDonePlacing();
  g.Play();
  // Fires down the diagonal from (0,0) to (3,3). Battle Bob answers each of the 4 shots, so 100 -
  // 4 = 96 cells of player 1's board stay untouched.
  for (int column = 0; column < 4; ++column)
    g.OnBoardClick(Control::Board2, CellX(column), CellY(column));
  ASSERT_EQ(CellsWithState(g, 1, kUntouched).size(), 96u) << "Battle Bob answered each shot";
}

// Another game's record: fleet B on both boards, nothing fired yet.
TSavedGame OtherGame(GameKind kind, int current) {
  SavedGameFields fields;
  fields.match = Position(kind)
                     .Names("Dora", kind == GameKind::SinglePlayer ? "Battle Bob" : "Emil")
                     .Fleet(1, kFleetB)
                     .Fleet(2, kFleetB)
                     .Playing()
                     .Turn(current)
                     .Build()
                     .Record();
  return EncodeSavedGame(fields);
}

TEST(Repaint, NoGridKeepsAPictureOfTheGameBefore) {
  struct Case {
    const char* what;
    std::function<void(Game&)> next;
  };
  const Case cases[] = {
      {"a single-player game loaded",
       [](Game& g) { g.saves().Load(OtherGame(GameKind::SinglePlayer, 1)); }},
      {"a multi-player game loaded on player 1's turn",
       [](Game& g) { g.saves().Load(OtherGame(GameKind::MultiPlayer, 1)); }},
      {"a multi-player game loaded on player 2's turn",
       [](Game& g) { g.saves().Load(OtherGame(GameKind::MultiPlayer, 2)); }},
      {"a new single-player game", [](Game& g) { g.NewGame(); }},
      {"a new multi-player game", [](Game& g) { g.NewGame(); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    Harness h;
    PlaySomeShots(h);
    // The kind is read out of the label: a text with "multi" in it answers multi-player. It
    // matters to the cases that call NewGame, so rewording a label can change what its case tests.
    // The answer is queued after PlaySomeShots, which uses one of its own.
    h.ui.newGameAnswers.push_back({std::string_view(tc.what).find("multi") != std::string_view::npos
                                       ? GameKind::MultiPlayer
                                       : GameKind::SinglePlayer,
                                   false});
    tc.next(h.game);
    for (int grid : {1, 2}) {
      // A hidden grid is skipped, since what its canvas holds cannot be seen. For a visible one
      // ViewFault gives an empty text when the canvas agrees with the view.
      if (h.ui.isVisible(grid == 1 ? Control::Board1 : Control::Board2)) {
        EXPECT_EQ(ViewFault(h.game, h.ui, grid), "");
      }
    }
  }
}

TEST(PaintShip, TheShipRectangleSpansBothEndsWhicheverItIsGivenFrom) {
  struct Case {
    int type;
    int startCol, startRow, endCol, endRow;
    Rect rect;
    Picture picture;
  };
  // Cells are 24 pixels wide and high, and a ship's rectangle ends on the last pixel inside its
  // last cell. For column 3, rows 2 to 5, that is left 3 * 24 = 72, top 2 * 24 = 48, right 72 + 23
  // = 95 and bottom 5 * 24 + 23 = 143. Ends in one column call for an NS_ picture, ends in one row
  // for a WE_ picture.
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
    // The ends go to the painter as they stand in the table, so it is the painter that has to put
    // them in order.
    h.game.painter().PaintShip(
        1,
        {static_cast<std::uint8_t>(tc.type), {tc.startCol, tc.startRow}, {tc.endCol, tc.endRow}});
    ASSERT_EQ(h.ui.pics.size(), 1u);
    EXPECT_EQ(h.ui.pics[0].player, 1);
    EXPECT_EQ(h.ui.pics[0].rect, tc.rect);
    EXPECT_EQ(h.ui.pics[0].picture, tc.picture);
  }
}

TEST(PaintShip, AShipPlacedByClicksIsDrawnOnItsOwnGridInTheSameRectangle) {
  Harness h;
  Game& g = h.game;
  g.ResetGame();
  // Board 2 takes clicks and shows its fleet only while player 2 is the one placing, so kind and
  // turn are set first.
  g.match().SetKind(GameKind::MultiPlayer);
  g.match().GiveTurnTo(2);
  g.placement().Choose(Control::KeelwarButton);
  // The lower end is clicked first, yet the view must give the ship from its upper end, (3,2) to
  // (3,5).
  g.OnBoardClick(Control::Board2, CellX(3), CellY(5));
  g.OnBoardClick(Control::Board2, CellX(3), CellY(2));
  EXPECT_EQ(g.view().grid(2).ships,
            (std::vector<ShipOnView>{{static_cast<std::uint8_t>(kKeelwar), {3, 2}, {3, 5}}}));
  // The list holds the drawings of each repaint so far, so the one ship may be in it more than
  // once; all of them have to agree.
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
  Game& g = h.game;
  g.ResetGame();
  // A board holding cells of no known ship type shows no ship.
  g.match().Place(1, kNoShip, {4, 4}, {4, 5});
  g.match().Place(1, 7, {6, 6}, {6, 7});
  // Without a shown fleet the empty list below would prove nothing.
  ASSERT_TRUE(g.view().grid(1).fleetShown);
  EXPECT_TRUE(g.view().grid(1).ships.empty());
  // Nor does the painter draw a ship or a mark it does not know.
  g.painter().PaintShip(1, {kNoShip, {4, 4}, {4, 5}});
  g.painter().PaintShip(1, {7, {6, 6}, {6, 7}});
  kw::GridView grid;
  // A value that is no named mark: it must get neither a picture nor a plain mark.
  grid.marks[8][8] = static_cast<Mark>(9);
  g.painter().PaintMarks(1, grid);
  EXPECT_TRUE(h.ui.pics.empty());
  EXPECT_TRUE(h.ui.filled.empty());
}

TEST(Paint, FillsEveryCellOfBothGridsWithItsGridLineWhiteThenRefreshes) {
  Harness h;
  // A default view has no ships and no marks, so what is filled here is the bare grid.
  h.game.painter().Paint(View{});
  ASSERT_EQ(h.ui.filled.size(), 200u);
  for (int board : {1, 2}) {
    SCOPED_TRACE(board);
    // Takes fills 0 to 99 for board 1 and 100 to 199 for board 2, so board 1 has to be finished
    // before board 2 begins.
    const std::vector<FilledCell> fills(h.ui.filled.begin() + 100 * (board - 1),
                                        h.ui.filled.begin() + 100 * board);
    for (const FilledCell& fill : fills) {
      EXPECT_EQ(fill.player, board);
      EXPECT_EQ(fill.rgb, 0xFFFFFFu);
      EXPECT_EQ(fill.rect.width(), 24);
      EXPECT_EQ(fill.rect.height(), 24);
    }
    // A fill ends at 24 where a ship's rectangle ends at 23, so it takes in the grid line as well.
    EXPECT_EQ(fills[0].rect, (Rect{0, 0, 24, 24}));
    EXPECT_EQ(fills[1].rect, (Rect{0, 24, 24, 48})) << "rows vary fastest";
  }
  EXPECT_EQ(h.ui.erased, (std::vector<int>{1, 2}));
  EXPECT_TRUE(h.ui.pics.empty());
}

// A grid with one mark at a cell.
kw::GridView MarkAt(int column, int row, Mark mark) {
  kw::GridView grid;
  grid.marks[column][row] = mark;
  return grid;
}

// Every picture but the given ones loads.
void LoadAllBut(Harness& h, std::vector<Picture> failing) {
  // The failures have to be set before LoadPictures, which is when they take effect. A later call
  // with an empty list loads everything again.
  h.ui.failingPictures = std::move(failing);
  h.game.painter().LoadPictures();
}

TEST(Pictures, DrawsOnlyPicturesThatWereLoaded) {
  Harness h;
  LoadAllBut(h, {Picture::Miss1});
  ASSERT_FALSE(h.game.painter().loaded(Picture::Miss1));
  h.game.painter().PaintMarks(2, MarkAt(0, 0, Mark::Miss));
  EXPECT_TRUE(h.ui.pics.empty());
  // The same painter still draws a picture that did load, so the empty list above is due to the
  // missing one.
  h.game.painter().PaintMarks(2, MarkAt(0, 0, Mark::Hit));
  ASSERT_EQ(h.ui.pics.size(), 1u);
  EXPECT_EQ(h.ui.pics[0].player, 2);
}

// A mark the window could not draw after all, though it was loaded, still shows as its plain
// stand-in, just as one that never loaded; a ship is left out either way.
TEST(Pictures, AMarkThatCannotBeDrawnGetsItsPlainStandIn) {
  Harness h;
  h.ui.recordDrawing = true;
  LoadAllBut(h, {Picture::Miss1});
  h.game.painter().PaintMarks(1, MarkAt(2, 3, Mark::Miss));
  ASSERT_EQ(h.ui.filled.size(), 1u);
  // Kept as the pattern for the second half, where the same mark at the same cell fails in another
  // way.
  const std::vector<FilledCell> neverLoaded = h.ui.filled;
  h.ui.filled.clear();
  LoadAllBut(h, {});
  ASSERT_TRUE(h.game.painter().loaded(Picture::Miss1));
  ASSERT_TRUE(h.game.painter().loaded(Picture::NS_Sub));
  // Set after the load, so that loaded() stays true and only the drawing itself fails.
  h.ui.undrawablePictures = {Picture::Miss1, Picture::NS_Sub};
  h.game.painter().PaintMarks(1, MarkAt(2, 3, Mark::Miss));
  h.game.painter().PaintShip(1, {static_cast<std::uint8_t>(kSubmarine), {4, 3}, {4, 5}});
  // Equal to the single fill from before: the miss got its plain mark and the submarine added
  // nothing.
  EXPECT_EQ(h.ui.filled, neverLoaded);
  EXPECT_TRUE(h.ui.pics.empty());
}

}  // namespace
}  // namespace kw::test
