/*
 * Drives the main window's logic through a harness of fake ports and checks what reaches the
 * window and the speakers: start-up, the key that opens a new game, the about box, the looping
 * tune, repainting and closing. The fakes keep a log of events in order, along with lists of
 * boxes, pictures and filled cells, and the tests read these after each step. They still hold what
 * earlier steps left, so a test clears them before a step it wants to see alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "ui/GridGeometry.h"
#include "ui/Media.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

// StartUp has to leave each of these hidden, so that no part of a game shows before one has been
// started.
constexpr Control kGameControls[] = {
    Control::TurnMarker1,       Control::TurnMarker2,   Control::Player1Name,
    Control::Player2Name,       Control::Board1,        Control::Board2,
    Control::DonePlacingButton, Control::PlaceShipsBox, Control::AircraftCarrierButton,
    Control::KeelwarButton,     Control::CarrierButton, Control::SubmarineButton,
    Control::DestroyerButton,   Control::ChatButton,    Control::PlaceForMeButton,
    Control::PlayButton};

// The marks of the board drawn as the view shows them, and nothing else.
void PaintMarks(Game& game, int board) {
  game.painter().PaintMarks(board, game.view().grid(board));
}

TEST(StartUp, LoadsThePicturesInOrderThenResetsHidesAndStartsTheTune) {
  Harness h;
  h.game.StartUp();

  Strings files(media::kPictures.begin(), media::kPictures.end());
  EXPECT_EQ(h.Only("load-picture"), files);
  // Both searches run over the same log, so comparing the iterators compares the order in time. A
  // last picture that was not loaded would give the end of the log and fail the comparison.
  const auto firstReset =
      std::find(h.log.begin(), h.log.end(), Event{"enable", "AircraftCarrierButton"});
  const auto lastLoad = std::find(h.log.begin(), h.log.end(),
                                  Event{"load-picture", std::string(media::kPictures.back())});
  EXPECT_LT(lastLoad, firstReset) << "pictures come before the reset";

  for (Control c : kGameControls) EXPECT_FALSE(h.ui.isVisible(c)) << FakeUi::Name(c);
  EXPECT_EQ(h.ui.statusHistory, Strings{"Click on File or press F8 to start new game."});
  EXPECT_EQ(std::count(h.log.begin(), h.log.end(), Event{"enable", "SaveGameItem"}), 0);
  EXPECT_FALSE(h.ui.isEnabled(Control::PlayButton));
  EXPECT_EQ(h.sounds.tunePlays, 1);
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(h.game.match().kind(), GameKind::None);
  EXPECT_TRUE(h.game.match().placing());
  // Picture values serve as indexes from 0, with kCount one past the last picture.
  for (int i = 0; i < static_cast<int>(Picture::kCount); ++i)
    EXPECT_TRUE(h.game.painter().loaded(static_cast<Picture>(i))) << i;
}

TEST(StartUp, APictureThatFailsIsReportedOnceAndNeverDrawn) {
  Harness h;
  h.ui.failingPictures = {Picture::Hit1};
  h.game.StartUp();

  ASSERT_EQ(h.ui.boxes.size(), 1u);
  EXPECT_EQ(h.ui.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(h.ui.boxes[0].caption, "Keel War");
  EXPECT_NE(h.ui.boxes[0].text.find("Media\\Hit1.bmp"), std::string::npos);
  EXPECT_EQ(h.Only("load-picture").size(), 13u) << "the other pictures still load";
  EXPECT_EQ(h.ui.status(), "Click on File or press F8 to start new game.");
  EXPECT_EQ(h.sounds.tunePlays, 1);
  EXPECT_FALSE(h.game.painter().loaded(Picture::Hit1));

  // The carrier covers column 2, rows 0 to 2, so the shot at (2,2) hits and the one at (3,3)
  // misses. With the hit picture not loaded, the miss is the one picture left to draw.
  h.game.match() = Position().Ship(1, {kCarrier, 2, 0, 2, 2}).Shot(1, 2, 2).Shot(1, 3, 3);
  PaintMarks(h.game, 1);
  ASSERT_EQ(h.ui.pics.size(), 1u);
  EXPECT_EQ(h.ui.pics[0].picture, Picture::Miss1);
}

TEST(StartUp, AMissingMarkPictureGivesWayToAPlainMark) {
  Harness h;
  h.ui.failingPictures = {Picture::Hit1, Picture::Miss1, Picture::Position};
  h.game.StartUp();
  EXPECT_EQ(h.ui.boxes.size(), 3u) << "one box for each picture that failed";

  struct Case {
    int column, row;
    std::uint8_t state;
  };
  // Entry i is compared with filled[i] below, so the cells have to stand in painting order. Column
  // and row both rise from one entry to the next.
  const Case cases[] = {{2, 2, kHit}, {3, 3, kMiss}, {4, 4, kCandidate}, {9, 9, kHit}};
  // The carrier and the destroyer leave the end points of a ship anchored at (4,0) only the one
  // at (4,4); the submarine is under the hit at (9,9).
  Position marked;
  // Four cells from (4,0) lie (0,0), (8,0) and (4,4). The way left crosses the carrier in column 2
  // and the way right meets the destroyer in columns 6 and 7, which leaves the way down.
  marked.Ship(1, {kCarrier, 2, 0, 2, 2})
      .Ship(1, {kDestroyer, 6, 0, 7, 0})
      .Ship(1, {kSubmarine, 9, 7, 9, 9})
      .EndPoints(1, 4, 0, 4);
  // The candidate is not fired at, since EndPoints has already marked it.
  for (const Case& c : cases)
    if (c.state != kCandidate) marked.Shot(1, c.column, c.row);
  h.game.match() = marked;
  for (const Case& c : cases)
    ASSERT_EQ(h.game.match().cell(1, c.column, c.row).State, c.state) << c.column << "," << c.row;
  // Drops whatever StartUp filled, so that the count below is of marks alone.
  h.ui.filled.clear();
  PaintMarks(h.game, 1);

  EXPECT_TRUE(h.ui.pics.empty()) << "a picture that failed is never drawn";
  ASSERT_EQ(h.ui.filled.size(), std::size(cases)) << "one plain mark for each marked cell";
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const FilledCell& mark = h.ui.filled[i];
    const Rect cell = CellRect(1, cases[i].column, cases[i].row);
    SCOPED_TRACE(i);
    EXPECT_EQ(mark.player, 1);
    EXPECT_NE(mark.rgb, 0xFFFFFFu) << "water is white";
    // Inside its cell and smaller than it, so that a ship under a hit still shows.
    EXPECT_GT(mark.rect.left, cell.left);
    EXPECT_GT(mark.rect.top, cell.top);
    EXPECT_LT(mark.rect.right, cell.right);
    EXPECT_LT(mark.rect.bottom, cell.bottom);
    // Four marks go into the set and three colours must come out, because the two hits share one.
    colours.insert(mark.rgb);
  }
  EXPECT_EQ(colours.size(), 3u) << "hit, miss and candidate look different";
  EXPECT_EQ(h.ui.filled[0].rgb, h.ui.filled[3].rgb);
}

TEST(MainWindow, F8AloneOpensTheNewGameDialog) {
  Harness h;
  h.game.StartUp();
  h.log.clear();
  for (int key : {118, 120, 13, 27}) h.game.KeyDown(key);
  EXPECT_TRUE(h.log.empty());
  h.game.KeyDown(kKeyF8);
  EXPECT_EQ(h.Only("new-game-dialog").size(), 1u);
}

TEST(MainWindow, AboutQuitTuneAndPaint) {
  Harness h;
  h.game.ShowAbout();
  ASSERT_EQ(h.ui.boxes.size(), 1u);
  EXPECT_EQ(h.ui.boxes[0].text, "Quillfen KeelWar");
  EXPECT_EQ(h.ui.boxes[0].caption, "Information");
  EXPECT_EQ(h.ui.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(h.ui.boxes[0].buttons, BoxButtons::Ok);

  // StartUp was not called here, so the one seek and the one play both come from the tune's end,
  // which is how the tune loops.
  h.game.OnTuneEnded();
  EXPECT_EQ(h.sounds.tuneSeeks, 1);
  EXPECT_EQ(h.sounds.tunePlays, 1);

  h.game.ResetGame();
  h.game.Repaint();
  EXPECT_EQ(h.ui.erased, (std::vector<int>{1, 2}));

  h.game.Quit();
  EXPECT_TRUE(h.ui.closed);
}

TEST(MainWindow, ClosingReleasesThePicturesOnceAndStopsDrawingThem) {
  Harness h;
  h.game.StartUp();
  h.game.ShutDown();
  h.game.ShutDown();
  EXPECT_EQ(h.ui.releases, 1);
  // The shot at (0,0) falls on water, so a miss mark is due there; after the shutdown it may not
  // be drawn as a picture.
  h.game.match() = Position().Shot(2, 0, 0);
  h.ui.ClearDrawing();
  PaintMarks(h.game, 2);
  EXPECT_TRUE(h.ui.pics.empty());
}

}  // namespace
}  // namespace kw::test
