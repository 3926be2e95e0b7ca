/*
 * Plays games through the fake window to check how a turn passes from one player to the next:
 * placing, Done Placing, Play, shots, the hand-over box and Battle Bob's answers. Most tests bring
 * a match to a known state with a helper, clear the log, make one click or press, and then read
 * the match, the visible controls and the drawn pictures. What counts throughout is that no player
 * gets to see the other's fleet and that a press at the wrong time changes nothing. The box
 * callback lets a test look at the screen while the hand-over is showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "storage/SavedGame.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

// Each test has its own harness, but the cases looped over inside one test mostly share it, so
// they start the game again and clear the lists they count in.
class TurnFlow : public ::testing::Test {
 protected:
  // Clicks arrive in pixels, so the cell is turned into a point on the grid first.
  void Click(Control grid, int c, int r) { g.OnBoardClick(grid, CellX(c), CellY(r)); }
  bool IsShipPicture(Picture p) const { return p < Picture::Hit1; }
  // Counts shots by their launch sound, which is played once and waited for by either side's shot.
  // A refused click makes no such sound. The count runs on until h.sounds.played is cleared.
  int Shots() const {
    return static_cast<int>(std::count(h.sounds.played.begin(), h.sounds.played.end(),
                                       "Media\\sounds\\Missile.wav|wait"));
  }
  bool AllShipsPlaced() const { return g.placement().AllPlaced(); }
  // The ship's button, then clicks on both its ends.
  void PlaceByClicks(Control grid, const ShipAt& ship) {
    g.placement().Choose(kShipButtons[FleetSlot(ship.type)]);
    Click(grid, ship.c1, ship.r1);
    Click(grid, ship.c2, ship.r2);
  }
  // A placing phase with player 1's fleet placed on the board, all of it or all but one ship,
  // as Done Placing expects it.
  void Player1Placed(GameKind type, int leftOut = kNoShip) {
    // The reset comes first, so that the kind and the names given after it hold for the placing.
    g.ResetGame();
    g.match().SetKind(type);
    g.match().SetName(1, "Anna");
    g.match().SetName(2, type == GameKind::SinglePlayer ? "Battle Bob" : "Carl");
    // With the default kNoShip no ship is left out, and the whole fleet goes down.
    for (const ShipAt& ship : kFleetA)
      if (ship.type != leftOut) PlaceByClicks(Control::Board1, ship);
  }

  Harness h;
  // Refers into h, so it has to be declared after it: members are set up in the order of their
  // declaration.
  Game& g = h.game;
};

TEST_F(TurnFlow, ARepeatedShotIsRefusedAndTheTurnStays) {
  StartPlaying(g, GameKind::SinglePlayer);
  // Fired on the match itself, which plays no sound and passes no turn. That is why Shots() can
  // still be 0 after the click.
  g.match().Fire(2, 6, 6, 0);  // a miss fired before
  const Boards before = g.match().boards();
  g.OnBoardClick(Control::Board2, CellX(6), CellY(6));
  EXPECT_EQ(h.ui.status(), "You have already shot there!");
  EXPECT_EQ(g.match().boards(), before) << "Battle Bob does not move either";
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(g.match().onTurn(), 1);
}

TEST_F(TurnFlow, ClicksThatAreNoShotsOnlyRepaint) {
  struct Case {
    GameKind type;
    int current;
    Control grid;
    int x, y;
  };
  // A grid is 10 cells of 24 pixels, so its points run from 0 to 239 and 240 is the first one past
  // the edge.
  const Case cases[] = {
      {GameKind::MultiPlayer, 1, Control::Board1, CellX(5), CellY(5)},   // own board
      {GameKind::MultiPlayer, 2, Control::Board2, CellX(5), CellY(5)},   // own board
      {GameKind::SinglePlayer, 1, Control::Board1, CellX(5), CellY(5)},  // own board
      {GameKind::SinglePlayer, 2, Control::Board1, CellX(5),
       CellY(5)},                                                  // Battle Bob's turn is no click
      {GameKind::MultiPlayer, 1, Control::Board2, 240, CellY(5)},  // a point on no cell
      {GameKind::MultiPlayer, 1, Control::Board2, CellX(3), 240},
  };
  for (const Case& tc : cases) {
    StartPlaying(g, tc.type);
    // Gives the turn to player 2 without a shot.
    if (tc.current == 2) g.turns().EndTurn();
    const Boards before = g.match().boards();
    // Cleared after the turn was passed, so that the boxes and erased grids checked below come
    // from the click alone.
    h.ui.ClearDrawing();
    h.ui.boxes.clear();
    g.OnBoardClick(tc.grid, tc.x, tc.y);
    EXPECT_EQ(g.match().boards(), before);
    EXPECT_EQ(g.match().onTurn(), tc.current);
    EXPECT_TRUE(h.ui.boxes.empty());
    EXPECT_FALSE(h.ui.erased.empty()) << "the handler still repaints";
  }
  EXPECT_EQ(Shots(), 0);
}

TEST_F(TurnFlow, APlacementClickOffTheCellsIsIgnored) {
  g.ResetGame();
  g.match().SetName(1, "Anna");
  // With a ship chosen, a click on a cell would set its first end. The two points lie just past
  // either side of the grid, and in whole numbers -1 / 24 is 0, so the left one must not be taken
  // for column 0.
  g.placement().Choose(Control::DestroyerButton);
  const Boards before = g.match().boards();
  g.OnBoardClick(Control::Board1, 240, 5);
  g.OnBoardClick(Control::Board1, -1, 5);
  EXPECT_EQ(g.match().boards(), before);
  EXPECT_FALSE(g.placement().pending());
}

TEST_F(TurnFlow, TheHandOverShowsOnlyTheMarksAndNamesTheNextPlayer) {
  StartPlaying(g, GameKind::MultiPlayer);
  // One mark on each board before the turn ends, so that the hand-over has something to show on
  // both.
  g.match().Fire(1, 0, 0, 0);  // an earlier shot at each board: a hit
  g.match().Fire(2, 9, 9, 0);  // and a miss
  std::vector<DrawnPic> drawnDuringBox;
  std::vector<int> erasedDuringBox;
  bool shownAllShots = false;
  View viewDuringBox;
  Match matchDuringBox;
  // Runs while the box is up. It first copies the state the click left behind, then repaints and
  // adds those pictures to the copy. So the checks below cover the screen as it was when the box
  // opened as well as a repaint behind it.
  h.ui.onBox = [&] {
    shownAllShots = g.turns().handOverShowing();
    viewDuringBox = g.view();
    matchDuringBox = g.match();
    drawnDuringBox = h.ui.pics;
    erasedDuringBox = h.ui.erased;
    h.ui.ClearDrawing();
    g.Repaint();  // a repaint while the box is up
    drawnDuringBox.insert(drawnDuringBox.end(), h.ui.pics.begin(), h.ui.pics.end());
  };
  h.ui.ClearDrawing();
  // Anna's shot passes the turn, so the box opens and closes within this click, and onBox has run
  // by the time it returns.
  Click(Control::Board2, 5, 1);  // a hit on Carl's Aircraft Carrier

  EXPECT_EQ(h.Only("box"), Strings{"End Turn: Carl are you ready?"});
  EXPECT_TRUE(shownAllShots);
  EXPECT_FALSE(g.turns().handOverShowing());
  EXPECT_EQ(erasedDuringBox, (std::vector<int>{1, 2}));
  // The view of the hand-over: no fleet, and every mark of both boards, the new hit included.
  EXPECT_EQ(matchDuringBox.cell(2, 5, 1).State, kHit);
  for (int board : {1, 2}) {
    EXPECT_FALSE(viewDuringBox.grid(board).fleetShown) << board;
    EXPECT_TRUE(viewDuringBox.grid(board).ships.empty()) << board;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        // Works out the expected mark from the cell itself: a hit or a miss shows, and any other
        // state shows nothing.
        const std::uint8_t state = matchDuringBox.cell(board, c, r).State;
        const Mark mark = state == kHit ? Mark::Hit : state == kMiss ? Mark::Miss : Mark::None;
        EXPECT_EQ(viewDuringBox.grid(board).marks[c][r], mark) << board << " " << c << "," << r;
      }
  }
  for (const DrawnPic& pic : drawnDuringBox) EXPECT_FALSE(IsShipPicture(pic.picture));
  // Both boards must have had pictures, or the check for ships above would also pass on an empty
  // screen.
  for (int player : {1, 2})
    EXPECT_TRUE(std::any_of(drawnDuringBox.begin(), drawnDuringBox.end(),
                            [&](const DrawnPic& p) { return p.player == player; }));
  EXPECT_EQ(g.match().onTurn(), 2);
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker2));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker1));
  // Afterwards Carl sees his own fleet and no other.
  for (const DrawnPic& pic : h.ui.pics)
    if (IsShipPicture(pic.picture)) {
      // The list was last cleared inside the box, so it holds that repaint and what was drawn once
      // the box had closed.
      EXPECT_EQ(pic.player, 2);
    }

  h.log.clear();
  // Carl fires back at (9,0). The callback is still set and runs again, but its first results have
  // been checked by now.
  Click(Control::Board1, 9, 0);
  EXPECT_EQ(h.Only("box"), Strings{"End Turn: Anna are you ready?"});
  EXPECT_EQ(g.match().onTurn(), 1);
}

TEST_F(TurnFlow, ALoadedInternetGameHandsOverLikeAGameAtOneMachine) {
  StartPlaying(g, GameKind::Internet);
  // The game is saved and loaded again at once. Its kind stays Internet, but it has no seat any
  // more, so both players share the screen and the box is needed.
  g.saves().Load(g.saves().Save());
  ASSERT_EQ(g.internet().seat(), 0) << "the game goes on at this machine";
  ASSERT_EQ(g.match().kind(), GameKind::Internet);
  Click(Control::Board2, 5, 1);
  EXPECT_EQ(h.Only("box"), Strings{"End Turn: Carl are you ready?"});
  EXPECT_EQ(g.match().onTurn(), 2);
}

TEST_F(TurnFlow, DonePlacingInAMultiPlayerGameHandsOnThenEndsThePlacement) {
  // With the submarine left out the fleet is not whole, so Finish must refuse and keep both the
  // round and the turn.
  Player1Placed(GameKind::MultiPlayer, kSubmarine);
  g.placement().Finish();
  EXPECT_EQ(h.ui.status(), "You must place ALL your ships.");
  EXPECT_EQ(g.placement().round(), 1);
  EXPECT_EQ(g.match().onTurn(), 1);

  // Adding the one missing ship is enough: the four placed before the refusal are still there.
  PlaceByClicks(Control::Board1, kFleetA[FleetSlot(kSubmarine)]);
  ASSERT_EQ(FleetFault(g, 1), "");
  h.log.clear();
  g.placement().Finish();
  EXPECT_EQ(h.Only("status"), Strings{"Carl place your ships."});
  // The round is 1 while the first player places, 2 while the second does, and 3 once both fleets
  // are in.
  EXPECT_EQ(g.placement().round(), 2);
  EXPECT_EQ(g.match().onTurn(), 2);
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_TRUE(h.ui.isVisible(Control::Board2));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker2));
  // The placed flags belong to the player who is placing, so they start again for Carl, and his
  // ship buttons are all enabled.
  for (std::uint8_t type : kFleetTypes) EXPECT_FALSE(g.placement().placed(type)) << int(type);
  for (Control button : kShipButtons) EXPECT_TRUE(h.ui.isEnabled(button));

  g.placement().PlaceForMe();
  ASSERT_EQ(FleetFault(g, 2), "");
  h.log.clear();
  g.placement().Finish();
  // Passing the turn back to Anna sets her placing message first, and the message about Play then
  // replaces it. The order matters, because the last one stays on screen.
  EXPECT_EQ(h.Only("status"), (Strings{"Anna place your ships.", "Press Play to start the game."}));
  EXPECT_EQ(g.placement().round(), 3);
  EXPECT_EQ(g.match().onTurn(), 1);
  for (Control c :
       {Control::Board1, Control::Board2, Control::DonePlacingButton, Control::PlaceForMeButton})
    EXPECT_FALSE(h.ui.isVisible(c)) << FakeUi::Name(c);
  EXPECT_TRUE(h.ui.isEnabled(Control::PlayButton));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
}

// From New Game to Play: while player 2 places, player 1's grid stays hidden and none of
// player 1's ships is drawn; once both fleets are in, Done Placing and Place for me are gone
// for the rest of the game.
TEST_F(TurnFlow, TheEndOfPlacementHidesTheFirstFleetThenThePlacingButtons) {
  for (GameKind type : {GameKind::MultiPlayer, GameKind::SinglePlayer}) {
    SCOPED_TRACE(int(type));
    // A harness of its own for each kind, so that the second game starts from StartUp and not from
    // what the first one left.
    Harness k;
    Game& game = k.game;
    game.StartUp();
    k.ui.newGameAnswers.push_back({type, false});
    k.ui.inputAnswers = {std::string("Anna"), std::string("Carl")};
    game.NewGame();
    for (const ShipAt& ship : kFleetA) {
      game.placement().Choose(kShipButtons[FleetSlot(ship.type)]);
      game.OnBoardClick(Control::Board1, CellX(ship.c1), CellY(ship.r1));
      game.OnBoardClick(Control::Board1, CellX(ship.c2), CellY(ship.r2));
    }
    EXPECT_TRUE(k.ui.isVisible(Control::Board1));
    // Clears the drawings from Anna's own placing, where her ships were rightly shown.
    k.ui.ClearDrawing();
    game.OnDonePlacing();

    // Looks through what has been drawn since the last clearing, so a ship that showed in one step
    // is still found after the later ones.
    auto firstFleetDrawn = [&] {
      return std::any_of(k.ui.pics.begin(), k.ui.pics.end(), [&](const DrawnPic& pic) {
        return pic.player == 1 && IsShipPicture(pic.picture);
      });
    };
    if (type == GameKind::MultiPlayer) {
      EXPECT_FALSE(k.ui.isVisible(Control::Board1));
      EXPECT_TRUE(k.ui.isVisible(Control::Board2));
      // Carl places the Destroyer by hand at (8,8) and (8,9), repaints, and has the rest placed
      // for him. The checks run after each step, since each may repaint.
      const std::function<void()> secondPlacing[] = {
          [&] { game.placement().Choose(Control::DestroyerButton); },
          [&] { game.OnBoardClick(Control::Board2, CellX(8), CellY(8)); },
          [&] { game.OnBoardClick(Control::Board2, CellX(8), CellY(9)); },
          [&] { game.Repaint(); },
          [&] { game.placement().PlaceForMe(); },
      };
      for (const auto& step : secondPlacing) {
        step();
        EXPECT_FALSE(k.ui.isVisible(Control::Board1)) << "while Carl places";
        EXPECT_FALSE(firstFleetDrawn()) << "while Carl places";
        EXPECT_TRUE(k.ui.isVisible(Control::DonePlacingButton));
        EXPECT_TRUE(k.ui.isVisible(Control::PlaceForMeButton));
      }
      ASSERT_EQ(FleetFault(game, 2), "");
      // Place for me adds the missing ships and leaves those already down where they are.
      EXPECT_EQ(game.match().cell(2, 8, 8).ShipType, kDestroyer) << "placed by hand";
      game.OnDonePlacing();
    }

    // Against Battle Bob the single press above has placed his fleet too, so both kinds meet here
    // with two whole fleets.
    ASSERT_EQ(FleetFault(game, 1), "");
    ASSERT_EQ(FleetFault(game, 2), "");
    EXPECT_EQ(k.ui.status(), "Press Play to start the game.");
    for (Control c :
         {Control::Board1, Control::Board2, Control::DonePlacingButton, Control::PlaceForMeButton})
      EXPECT_FALSE(k.ui.isVisible(c)) << FakeUi::Name(c);
    game.Play();
    // A shot at (0,9) takes the game through a turn, to show that the grids stay up and the
    // placing buttons do not come back.
    game.OnBoardClick(Control::Board2, CellX(0), CellY(9));
    EXPECT_TRUE(k.ui.isVisible(Control::Board1));
    EXPECT_TRUE(k.ui.isVisible(Control::Board2));
    EXPECT_FALSE(k.ui.isVisible(Control::DonePlacingButton));
    EXPECT_FALSE(k.ui.isVisible(Control::PlaceForMeButton));
  }
}

TEST_F(TurnFlow, DonePlacingInASinglePlayerGamePlacesBattleBobInOnePress) {
  Player1Placed(GameKind::SinglePlayer);
  h.log.clear();
  // Here the round goes from 1 to 3 in one press, with no message to a second player and the turn
  // back at player 1.
  g.OnDonePlacing();
  EXPECT_EQ(FleetFault(g, 2), "");
  EXPECT_EQ(FleetFault(g, 1), "");
  EXPECT_EQ(g.placement().round(), 3);
  EXPECT_EQ(g.match().onTurn(), 1);
  EXPECT_EQ(h.ui.status(), "Press Play to start the game.");
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_TRUE(h.ui.isEnabled(Control::PlayButton));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
}

// Done Placing stays on screen after a game is loaded; outside a placement it must not start
// one, or the game is left with its boards hidden and no Play to press.
TEST_F(TurnFlow, DonePlacingOutsidePlacementDoesNothing) {
  struct Case {
    const char* what;
    std::function<void(Game&)> setUp;
  };
  const Case cases[] = {{"a game loaded in play",
                         [](Game& g) {
                           // Makes a saved game out of the running one, with player 1 on turn, and
                           // loads it into the same game.
                           Match saved = g.match();
                           saved.GiveTurnTo(1);
                           SavedGameFields fields;
                           fields.match = saved.Record();
                           g.saves().Load(EncodeSavedGame(fields));
                         }},
                        {"a game in play", [](Game&) {}},
                        {"a game won", [](Game& g) {
                           // The fleet is whole again after the reset, so it is the end of the
                           // match that has to stop Done Placing here.
                           g.ResetGame();
                           g.placement().PlaceForMe();  // placed again after the win
                           g.match().End();
                         }}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    // Cleared for each case, as the shots are counted at its end.
    h.sounds.played.clear();
    Player1Placed(GameKind::SinglePlayer);
    g.OnDonePlacing();
    g.Play();
    Click(Control::Board2, 6, 6);
    tc.setUp(g);
    // With a ship missing, Done Placing would be turned down for that reason and the case would
    // test something else.
    ASSERT_TRUE(AllShipsPlaced()) << "a whole fleet, as the last placement left it";
    const Match before = g.match();
    const int roundBefore = g.placement().round();
    h.log.clear();

    g.OnDonePlacing();

    // An empty log means no message, no control shown or hidden and no repaint. The message prints
    // the first event if there was one.
    EXPECT_TRUE(h.log.empty()) << h.log.front().what << " " << h.log.front().text;
    EXPECT_EQ(g.placement().round(), roundBefore);
    EXPECT_EQ(g.match().onTurn(), before.onTurn());
    EXPECT_EQ(g.match(), before);
    // The match that has ended takes no more shots, so the rest is for the two cases still in
    // play.
    if (!g.match().playing()) continue;
    // The shooting goes on.
    EXPECT_TRUE(h.ui.isVisible(Control::Board2));
    Click(Control::Board2, 7, 7);
    // Two clicks in this case, at (6,6) and (7,7), each answered by Battle Bob, make 4 shots.
    EXPECT_EQ(Shots(), 4);
  }
}

TEST_F(TurnFlow, PlayStartsTheShootingInOrderAndEnablesSaving) {
  Player1Placed(GameKind::SinglePlayer);
  g.placement().Finish();
  h.log.clear();
  g.Play();
  EXPECT_FALSE(g.match().placing());
  EXPECT_TRUE(g.match().playing());
  std::vector<Event> steps;
  // Keeps just the first of several erase events in a row, so the erasing of both grids shows up
  // as the one step for board 1.
  for (const Event& e : h.log)
    if (e.what != "erase" || steps.empty() || steps.back().what != "erase") steps.push_back(e);
  // The sound is waited for before the boards appear, and saving is enabled last, when the game is
  // fully under way.
  EXPECT_EQ(steps, (std::vector<Event>{{"hide", "PlayButton"},
                                       {"sound", "Media\\sounds\\GameBoardSet.wav|wait"},
                                       {"status", "Let us Play"},
                                       {"show", "Board1"},
                                       {"show", "Board2"},
                                       {"erase", "1"},
                                       {"enable", "SaveGameItem"}}));
}

// Two people at one machine: Play hands the screen to player 1 as every turn does, so player
// 2, who pressed it, sees neither fleet; against Battle Bob the screen is player 1's already.
TEST_F(TurnFlow, PlayHandsTheScreenToPlayerOneAtOneMachine) {
  struct Case {
    GameKind type;
    Strings boxes;
  };
  const Case cases[] = {{GameKind::MultiPlayer, {"End Turn: Anna are you ready?"}},
                        {GameKind::SinglePlayer, {}}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(int(tc.type));
    Player1Placed(tc.type);
    g.OnDonePlacing();
    if (tc.type == GameKind::MultiPlayer) {
      // Carl's fleet goes down on his own board; against Battle Bob the first press has already
      // finished the placing.
      for (const ShipAt& ship : kFleetB) PlaceByClicks(Control::Board2, ship);
      g.OnDonePlacing();
    }
    ASSERT_EQ(g.placement().round(), 3);
    ASSERT_EQ(g.match().onTurn(), 1);
    std::vector<DrawnPic> drawnBeforeBox;
    bool boardsShownDuringBox = false;
    // Copies what Play has drawn by the time the box opens, which is what Carl could see while
    // still at the screen.
    h.ui.onBox = [&] {
      drawnBeforeBox = h.ui.pics;
      boardsShownDuringBox = h.ui.isVisible(Control::Board1) && h.ui.isVisible(Control::Board2);
    };
    h.ui.ClearDrawing();
    h.log.clear();
    g.Play();
    // The callback refers to variables of this pass of the loop, so it must not outlive them.
    h.ui.onBox = nullptr;

    EXPECT_EQ(h.Only("box"), tc.boxes);
    EXPECT_FALSE(g.turns().handOverShowing());
    // Against Battle Bob no box opens and the copies stay empty, so there is nothing to check.
    if (!tc.boxes.empty()) {
      EXPECT_TRUE(boardsShownDuringBox);
      for (const DrawnPic& pic : drawnBeforeBox)
        EXPECT_FALSE(IsShipPicture(pic.picture)) << "a ship of player " << pic.player;
    }
    // Afterwards the screen is player 1's: their own fleet and no other.
    EXPECT_TRUE(std::any_of(h.ui.pics.begin(), h.ui.pics.end(), [&](const DrawnPic& p) {
      return p.player == 1 && IsShipPicture(p.picture);
    }));
    // The list goes back to before Play, so this also rules out that Carl's ships were drawn for a
    // moment along the way.
    for (const DrawnPic& pic : h.ui.pics)
      if (IsShipPicture(pic.picture)) {
        EXPECT_EQ(pic.player, 1);
      }
    EXPECT_EQ(g.match().onTurn(), 1);
    EXPECT_TRUE(h.ui.isEnabled(Control::SaveGameItem));
  }
}

TEST_F(TurnFlow, WhileDisconnectedClicksAndButtonsDoNothing) {
  StartPlaying(g, GameKind::MultiPlayer);
  g.internet().Send("MSG hello");  // no connection takes it: the send fails
  ASSERT_TRUE(g.internet().disconnected());
  const Boards before = g.match().boards();
  // Drops what the failed send itself caused, so that the log covers just the three presses below.
  h.log.clear();
  Click(Control::Board2, 5, 1);
  g.placement().Finish();
  g.Play();
  // Not even a repaint is allowed, unlike a click on the wrong board in a connected game.
  EXPECT_TRUE(h.log.empty());
  EXPECT_EQ(g.match().boards(), before);
}

TEST_F(TurnFlow, AShotThatEndsTheGameSkipsTheHandOverTheTurnAndBattleBob) {
  for (GameKind type : {GameKind::MultiPlayer, GameKind::SinglePlayer}) {
    SCOPED_TRACE(int(type));
    StartPlaying(g, type);
    // Every cell of Carl's or Battle Bob's fleet hit but the Destroyer's last.
    Position oneShotLeft = InPlay(type);
    // Hits 16 of the fleet's 17 cells. (8,9) is left, so the click below sinks the Destroyer and
    // wins.
    for (const ShipAt& ship : kFleetB)
      for (const Cell& cell : CellsOf(ship))
        if (cell != Cell{8, 9}) oneShotLeft.Shot(2, cell.first, cell.second);
    g.match() = oneShotLeft;
    // Makes sure the game is one shot from its end: four ships sunk and the Destroyer, last in the
    // list, still afloat.
    ASSERT_EQ(g.match().sunk(2), (FleetFlags{true, true, true, true, false}));
    h.log.clear();
    // Starting the game and the pass before this one may have left sounds, and Shots() would count
    // their launches.
    h.sounds.played.clear();

    Click(Control::Board2, 8, 9);

    // The winner's box comes first, ahead of the other box the win brings.
    EXPECT_EQ(h.Only("box").front(), "Congratulations: Anna you are the winner!");
    EXPECT_EQ(h.Only("box").size(), 2u) << "no hand-over box";
    EXPECT_EQ(Shots(), 1) << "Battle Bob does not fire at the cleared board";
    EXPECT_EQ(g.match().onTurn(), 1);
    EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
    EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
    // No shot was set up against player 1's board, so an answer from Battle Bob would bring this
    // down to 99.
    EXPECT_EQ(CellsWithState(g, 1, kUntouched).size(), 100u);
  }
}

TEST_F(TurnFlow, InASinglePlayerGameBattleBobAnswersEveryShotWithinTheClick) {
  StartPlaying(g, GameKind::SinglePlayer);
  // Nothing is run between the click and the checks, so the answer has to come before the click
  // returns: 2 launches, 100 - 1 = 99 untouched cells, and the turn back at player 1.
  Click(Control::Board2, 6, 6);
  EXPECT_EQ(Shots(), 2);
  EXPECT_EQ(CellsWithState(g, 1, kUntouched).size(), 99u);
  EXPECT_EQ(g.match().onTurn(), 1);
  EXPECT_TRUE(h.Only("box").empty());
}

}  // namespace
}  // namespace kw::test
