/*
 * Runs internet games between two cores joined in memory and checks what both machines show, store
 * and send. An action at one core puts messages on the link, and the other core learns of them
 * when Pump() runs, so a test decides when news arrives. Players are numbered by role, host 1 and
 * joiner 2, but on both machines board 2 holds the local fleet and board 1 the opponent's. A game
 * goes through placing, Done placing, Play and then alternating shots, and the tests depend on
 * that order. The last test goes back to games at one machine, where player and board numbers
 * agree again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/FleetTable.h"
#include "net/InternetPair.h"

namespace kw::test {
namespace {

// The ships counted as placed at the machine, in fleet order.
FleetFlags PlacedShips(Game& g) {
  // The flags start out false and are indexed by position in kFleetTypes, not by ship type, so two
  // results can be compared as a whole.
  FleetFlags placed{};
  for (std::size_t i = 0; i < kFleetTypes.size(); ++i)
    placed[i] = g.placement().placed(kFleetTypes[i]);
  return placed;
}

TEST_F(InternetGame, NamesFollowTheRolesAndEachLabelNamesItsBoardsOwner) {
  for (const Game* g : {&host, &joiner}) {
    EXPECT_EQ(g->match().name(1), "Anna");
    EXPECT_EQ(g->match().name(2), "Bea");
  }
  // The label over board 1 names the opponent, so at the host player 2's name stands in the
  // Player1Name caption. At the joiner the local player is already number 2, and labels and player
  // numbers agree.
  EXPECT_EQ(h.ui.captions[Control::Player1Name], "Bea");
  EXPECT_EQ(h.ui.captions[Control::Player2Name], "Anna");
  EXPECT_EQ(j.ui.captions[Control::Player1Name], "Anna");
  EXPECT_EQ(j.ui.captions[Control::Player2Name], "Bea");
  EXPECT_EQ(h.chat.status, "Online");
  EXPECT_EQ(j.chat.status, "Online");
  EXPECT_TRUE(h.chat.lines.empty()) << "nothing was refused";
  EXPECT_TRUE(j.chat.lines.empty());
}

TEST_F(InternetGame, TheOpponentsFleetArrivesWithoutDisturbingTheLocalPlacement) {
  // Filling the joiner's board 2 must leave its board 1 alone: all 10 x 10 = 100 cells stay
  // untouched and without a ship until the host's fleet arrives.
  j.game.gate().Run([&] { joiner.placement().PlaceForMe(); });
  EXPECT_EQ(FleetFault(joiner, 2), "") << "Place for me fills the local board";
  EXPECT_EQ(CellsWithState(joiner, 1, kUntouched).size(), 100u);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) ASSERT_EQ(joiner.match().cell(1, c, r).ShipType, kNoShip);

  // The host is in the middle of placing: two ships down, the third's first click made.
  PlaceShipByHand(host, kFleetA[0]);
  PlaceShipByHand(host, kFleetA[1]);
  // Counted before the refused Done placing, so that a message sent despite the refusal would show
  // as a larger count.
  const std::size_t sentBefore = pair.link.a.sent.size();
  DonePlacing(host);
  EXPECT_EQ(h.ui.status(), "You must place ALL your ships.");
  EXPECT_EQ(pair.link.a.sent.size(), sentBefore) << "nothing is sent";
  EXPECT_FALSE(host.internet().localDonePlacing());
  host.gate().Run([&] { host.placement().Choose(Control::CarrierButton); });
  // One end of the Carrier is now set and the other is open. The snapshots that follow record this
  // half-finished state, which the joiner's messages must not disturb.
  Click(host, Control::Board2, 2, 2);
  const FleetFlags placed = PlacedShips(host);
  const Boards localBefore = host.match().boards();

  DonePlacing(joiner);
  EXPECT_EQ(j.ui.status(), "Waiting for Anna to finish placing");
  EXPECT_FALSE(j.ui.isVisible(Control::DonePlacingButton));
  EXPECT_FALSE(j.ui.isVisible(Control::PlaceForMeButton));
  Pump();

  // The opponent's ships go to board 1 and must not count as placed here; otherwise the host could
  // finish with ships of its own still missing.
  EXPECT_EQ(PlacedShips(host), placed);
  EXPECT_EQ(host.placement().chosen(), kCarrier);
  EXPECT_TRUE(host.placement().pending());
  EXPECT_TRUE(h.ui.isEnabled(Control::SubmarineButton));
  EXPECT_TRUE(h.ui.isEnabled(Control::DestroyerButton));
  EXPECT_TRUE(SameShips(host, 1, joiner, 2)) << "the joiner's fleet is on the host's board 1";
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      ASSERT_EQ(host.match().cell(2, c, r), localBefore(2, c, r)) << c << "," << r;
  EXPECT_TRUE(host.internet().opponentDonePlacing());
  // The opponent being done is not enough: Play stays disabled until the local fleet is complete
  // and announced too.
  EXPECT_FALSE(h.ui.isEnabled(Control::PlayButton));
  EXPECT_TRUE(h.chat.lines.empty());

  // The host finishes later; play starts on both machines with the host to fire.
  Click(host, Control::Board2, 4, 2);
  PlaceShipByHand(host, kFleetA[3]);
  PlaceShipByHand(host, kFleetA[4]);
  DonePlacing(host);
  Pump();
  EXPECT_TRUE(SameShips(joiner, 1, host, 2));
  for (NetHarness* side : {&h, &j}) {
    EXPECT_EQ(side->game.match().onTurn(), 1);
    EXPECT_EQ(side->game.match().opponent(), 2);
    EXPECT_TRUE(side->ui.isEnabled(Control::PlayButton));
    EXPECT_EQ(side->ui.status(), "Press Play to start the game.");
  }
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker2)) << "the host's own name is on the right";
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_TRUE(j.ui.isVisible(Control::TurnMarker1)) << "the host is on the joiner's left";
  EXPECT_FALSE(j.ui.isVisible(Control::TurnMarker2));
}

TEST_F(InternetGame, PlacementClicksGoToTheLocalBoardAndStopAfterDonePlacing) {
  // The history's length is compared, not the last text, so that a repeat of the same text would
  // be noticed too.
  const std::size_t statuses = h.ui.statusHistory.size();
  Click(host, Control::Board2, 3, 3);
  Click(host, Control::Board1, 3, 3);
  EXPECT_EQ(h.ui.statusHistory.size(), statuses) << "no ship chosen: not even a text";
  EXPECT_EQ(CellsWithState(host, 2, kUntouched).size(), 100u);

  // Either grid places on the local board.
  host.gate().Run([&] { host.placement().Choose(Control::DestroyerButton); });
  Click(host, Control::Board1, 3, 3);
  EXPECT_EQ(h.ui.status(), "Anna select the end point for your Destroyer.");
  // The first click was at column 3, row 3, so a two-cell Destroyer can end at column 4. The
  // candidate appears on board 2 although the click was on board 1.
  EXPECT_EQ(host.match().cell(2, 4, 3).State, kCandidate);
  EXPECT_EQ(host.match().cell(1, 4, 3).State, kUntouched);

  host.gate().Run([&] { host.placement().Choose(Control::DestroyerButton); });  // cancels
  host.gate().Run([&] { host.placement().PlaceForMe(); });
  DonePlacing(host);
  // Taken after Done placing, so the two later clicks, which would have been the ends of a
  // two-cell ship, must leave every cell as it was announced.
  const Boards placed = host.match().boards();
  EXPECT_EQ(host.placement().chosen(), kNoShip);
  for (Control button : kShipButtons) EXPECT_FALSE(h.ui.isEnabled(button));
  Click(host, Control::Board2, 9, 9);
  Click(host, Control::Board2, 9, 8);
  EXPECT_EQ(host.match().boards(), placed);
}

TEST_F(InternetGame, TheHostWinsEachMachineTellsItsOwnPlayer) {
  BothReady();
  const Strings sendsBefore = Strings(pair.link.a.sent);
  // Seven messages in order: index 0 is the name, 1 to 5 are the ships and 6 is the ready message,
  // which is why 1 and 6 are looked at next.
  EXPECT_EQ(sendsBefore.size(), 1u + 5u + 1u) << "name, the fleet, ready";
  EXPECT_EQ(sendsBefore[1], "=PLC=1=1=0=0=4=0=");
  EXPECT_EQ(sendsBefore[6], "=OTH=R=");

  Play(host);
  // The joiner's count must stay at the seven messages of its own setup, since a shot before Play
  // is not sent.
  Fire(joiner, 0, 0);  // before Play: not a shot
  EXPECT_TRUE(pair.link.b.sent.size() == 7u);
  const std::vector<Cell> targets = ShipCells(kFleetB);
  const std::vector<Cell> water = WaterCells(kFleetA);

  // The first shot lands before the joiner has pressed Play and shows when it is pressed.
  Fire(host, targets[0].first, targets[0].second);
  // The message carries the shooter's number, the column and the row: player 1 at column 5, row 1.
  // The joiner marks that cell on its board 2, where its own fleet lies.
  EXPECT_EQ(pair.link.a.sent.back(), "=MOV=1=5=1=");
  Pump();
  EXPECT_EQ(joiner.match().cell(2, 5, 1).State, kHit);
  // The turn passes after a hit as well, and it does so before the joiner presses Play.
  EXPECT_EQ(joiner.match().onTurn(), 2);
  Play(joiner);
  EXPECT_EQ(joiner.match().cell(2, 5, 1).State, kHit);

  // Refusals: the same cell again, out of turn, and the own board.
  Fire(joiner, water[0].first, water[0].second);
  Pump();
  const std::size_t hostSends = pair.link.a.sent.size();
  Fire(host, targets[0].first, targets[0].second);
  EXPECT_EQ(h.ui.status(), "You have already shot there!");
  Fire(joiner, water[1].first, water[1].second);
  EXPECT_EQ(j.ui.status(), "Waiting for Anna to fire.");
  const std::size_t missiles = h.sounds.played.size();
  Click(host, Control::Board2, 9, 9);
  EXPECT_EQ(h.sounds.played.size(), missiles);
  EXPECT_EQ(pair.link.a.sent.size(), hostSends);
  // Seven setup messages and the one accepted shot; the refused one was not sent.
  EXPECT_EQ(pair.link.b.sent.size(), 7u + 1u);

  Chat(host, "good luck");
  Chat(joiner, "you too");
  Pump();

  // Both lists skip their first cell, which has been shot at. The joiner's second water cell stays
  // in, because the shot at it was refused and the cell is still free.
  std::vector<Cell> hostAims(targets.begin() + 1, targets.end());
  std::vector<Cell> joinerAims(water.begin() + 1, water.end());
  // Cleared so that the ships looked for after the game were drawn from here on and not during
  // placement.
  h.ui.ClearDrawing();
  j.ui.ClearDrawing();
  PlayOut(hostAims, joinerAims);

  EXPECT_TRUE(host.match().over());
  EXPECT_TRUE(joiner.match().over());
  const Strings sunk = {"Anna you sunk Beas Aircraft Carrier!", "Anna you sunk Beas Keelwar!",
                        "Anna you sunk Beas Carrier!", "Anna you sunk Beas Submarine!",
                        "Anna you sunk Beas Destroyer!"};
  Strings hostSunk = SinkTexts(h), joinerSunk = SinkTexts(j);
  // Sorted on both sides because the test is about which ships were reported sunk, not about the
  // order in which the aims reached them.
  std::sort(hostSunk.begin(), hostSunk.end());
  std::sort(joinerSunk.begin(), joinerSunk.end());
  Strings expected = sunk;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hostSunk, expected);
  EXPECT_EQ(joinerSunk, expected) << "the joiner's machine names the host as the shooter";

  // The host hit with all 17 shots. The joiner missed once before PlayOut and 15 times between the
  // host's 16 remaining hits, which gives -16; the game ended before it could fire again.
  EXPECT_EQ(host.match().tally(1), 17);
  EXPECT_EQ(joiner.match().tally(2), -16);
  EXPECT_EQ(h.Only("box"),
            (Strings{"Congratulations: Anna you are the winner!", "Keel War: 17000"}));
  EXPECT_EQ(j.Only("box"), (Strings{"Message: Bea you have been defeated!"}));
  EXPECT_EQ(host.scores().record().Table()[0].Name, "Anna");
  EXPECT_EQ(host.scores().record().Table()[0].Score, 17000);
  EXPECT_EQ(joiner.scores().record().Table(), HighScoreTable{})
      << "no machine scores the other player";

  for (NetHarness* side : {&h, &j}) {
    EXPECT_FALSE(side->game.match().playing());
    EXPECT_TRUE(DrewShipsOn(*side, 1)) << "the opponent's fleet, from its PLC messages";
    EXPECT_TRUE(DrewShipsOn(*side, 2));
    // An empty fault text means the fleet is still complete. A game at one machine clears its
    // boards at the end, but an internet game leaves them to be looked at.
    EXPECT_EQ(FleetFault(side->game, 1), "") << "no reset";
  }

  // Nothing more is taken; the chat and the connection go on.
  const Boards hostBoards = host.match().boards();
  // The joiner used 16 water cells, so index 30 is a fresh one and the shot can be refused only
  // because the game is over.
  Fire(joiner, water[30].first, water[30].second);
  // Handed straight to the host, past the joiner's own checks, so it is the receiving side that
  // has to ignore a shot and a ship after the end.
  host.gate().Run([&] { host.internet().TCPServerDataArrival("=MOV=1=9=9="); });
  host.gate().Run([&] { host.internet().TCPServerDataArrival("=PLC=1=5=0=9=1=9="); });
  Pump();
  EXPECT_EQ(host.match().boards(), hostBoards);
  Chat(host, "well played");
  Chat(joiner, "thanks");
  Pump();
  EXPECT_TRUE(pair.link.a.connected);
  // Exactly one of each line: chat from the middle of the game and from after its end arrives, and
  // none of it twice.
  EXPECT_EQ(std::count(j.chat.lines.begin(), j.chat.lines.end(), "Anna says: \r\nwell played"), 1);
  EXPECT_EQ(std::count(h.chat.lines.begin(), h.chat.lines.end(), "Bea says: \r\nthanks"), 1);
  EXPECT_EQ(std::count(h.chat.lines.begin(), h.chat.lines.end(), "Bea says: \r\nyou too"), 1);
  EXPECT_EQ(std::count(j.chat.lines.begin(), j.chat.lines.end(), "Anna says: \r\ngood luck"), 1);
}

TEST_F(InternetGame, TheJoinerWinsAndOnlyTheJoinersTableTakesTheScore) {
  BothReady();
  Play(host);
  Play(joiner);
  std::vector<Cell> water = WaterCells(kFleetB);
  std::vector<Cell> targets = ShipCells(kFleetA);
  // The host's aims come first, so here the host shoots at water and the joiner at ships.
  PlayOut(water, targets);

  EXPECT_TRUE(host.match().over());
  EXPECT_TRUE(joiner.match().over());
  EXPECT_EQ(SinkTexts(h).size(), 5u);
  // Finding the prefix at position 0 means that the text starts with it. Both machines name Bea as
  // the shooter, whoever reads the text.
  for (const std::string& text : SinkTexts(h)) EXPECT_EQ(text.rfind("Bea you sunk Annas ", 0), 0u);
  EXPECT_EQ(SinkTexts(j), SinkTexts(h));
  EXPECT_EQ(joiner.match().tally(2), 17);
  // The host fires first and so has missed 17 times when the joiner lands its 17th hit.
  EXPECT_EQ(host.match().tally(1), -17);
  EXPECT_EQ(j.Only("box"),
            (Strings{"Congratulations: Bea you are the winner!", "Keel War: 17000"}));
  EXPECT_EQ(h.Only("box"), (Strings{"Message: Anna you have been defeated!"}));
  EXPECT_EQ(joiner.scores().record().Table()[0].Name, "Bea");
  EXPECT_EQ(host.scores().record().Table(), HighScoreTable{});
  // The winner's marker frames the winner's name on both screens.
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_TRUE(j.ui.isVisible(Control::TurnMarker2));
}

TEST_F(InternetGame, APeerThatLeavesMidGameIsReportedAndTheBoardsStop) {
  BothReady();
  Play(host);
  Play(joiner);
  Fire(host, 5, 1);
  Pump();
  Fire(joiner, 1, 1);  // water: the host is on turn again
  Pump();
  // The joiner starts a game at the machine: its own connection closes without a word.
  j.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
  joiner.gate().Run([&] { joiner.NewGame(); });
  EXPECT_TRUE(j.Only("beep").empty());
  EXPECT_EQ(j.Only("box"), (Strings{"Notice: Are you sure.  This will end your current game?"}));
  // The host learns of the closed connection only when the link is pumped.
  Pump();

  EXPECT_EQ(h.Only("box"),
            (Strings{"Error: Connection problem detected.  You are no longer connected."}));
  EXPECT_EQ(h.chat.status, "Disconnected");
  EXPECT_EQ(h.ui.status(), "Connection Problem : Disconnected!");
  EXPECT_TRUE(host.internet().disconnected());
  const Boards boards = host.match().boards();
  const std::size_t sounds = h.sounds.played.size();
  // With the host on turn, the shot below can be refused only because of the lost connection. Were
  // it the joiner's turn, the unchanged boards would prove nothing.
  ASSERT_EQ(host.match().onTurn(), 1);
  Fire(host, 0, 0);
  host.gate().Run([&] { host.internet().TCPServerDataArrival("=MSG=late="); });
  EXPECT_EQ(host.match().boards(), boards);
  EXPECT_EQ(h.sounds.played.size(), sounds);
  EXPECT_TRUE(h.chat.lines.empty()) << "data after the loss is ignored";
  // Chat with nobody there stays in the log and reports nothing more.
  Chat(host, "hello?");
  EXPECT_EQ(h.chat.lines, (Strings{"Anna says: \r\nhello?"}));
  EXPECT_EQ(h.Only("box").size(), 1u);
}

// The host fires first, so its name is framed on both screens: on the right at the host, on the
// left at the joiner, whichever of the two is done placing last.
TEST(InternetPlayStart, TheHostsMarkerShowsOnBothMachinesWhoeverIsDoneLast) {
  for (bool hostLast : {true, false}) {
    SCOPED_TRACE(hostLast ? "the host done last" : "the joiner done last");
    MemoryPair pair;
    pair.Connect("Anna", "Bea");
    Game& host = pair.host.game;
    Game& joiner = pair.joiner.game;
    // The machine listed second finishes last. Pumping inside the loop delivers the first fleet
    // before the second machine is done, so both orders of arrival are covered.
    for (Game* g : hostLast ? std::vector{&joiner, &host} : std::vector{&host, &joiner}) {
      g->gate().Run([g] { g->placement().PlaceForMe(); });
      DonePlacing(*g);
      pair.link.PumpAll();
    }
    Play(host);
    Play(joiner);
    // Markers mean something here only once both games are running, so the test stops if Play was
    // refused on either machine.
    ASSERT_TRUE(host.match().playing() && joiner.match().playing());
    EXPECT_TRUE(pair.host.ui.isVisible(Control::TurnMarker2));
    EXPECT_FALSE(pair.host.ui.isVisible(Control::TurnMarker1));
    EXPECT_TRUE(pair.joiner.ui.isVisible(Control::TurnMarker1));
    EXPECT_FALSE(pair.joiner.ui.isVisible(Control::TurnMarker2));
  }
}

// In the same run, after an internet game on either side, a game at one machine seats player
// p at board p again: Place for me fills board 1 first, each label names its board's owner, the
// shooter who sinks the fleet wins and the game is reset.
TEST(AfterAnInternetGame, AGameAtOneMachineHasLocalSeatingItsWinnerAndTheReset) {
  struct Row {
    bool onJoiner;
    GameKind type;
  };
  const Row rows[] = {{false, GameKind::MultiPlayer},
                      {true, GameKind::MultiPlayer},
                      {false, GameKind::SinglePlayer},
                      {true, GameKind::SinglePlayer}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.onJoiner ? "joiner" : "host") << ", game type "
                                    << static_cast<int>(row.type));
    MemoryPair pair;
    pair.Connect("Anna", "Bea");
    // A complete internet game comes first, because the point is whether its seating, with the
    // local fleet on board 2, lingers into the next game.
    ASSERT_TRUE(pair.PlayToTheHostsWin());
    NetHarness& side = row.onJoiner ? pair.joiner : pair.host;
    Game& g = side.game;
    const std::string second = row.type == GameKind::SinglePlayer ? "Battle Bob" : "Emil";
    side.ui.newGameAnswers.push_back({row.type, false});
    // Two names are queued for both kinds of game, but the second shows only in a MultiPlayer
    // game; in a SinglePlayer game player 2 is Battle Bob.
    side.ui.inputAnswers = {std::string("Dora"), std::string("Emil")};
    g.gate().Run([&] { g.NewGame(); });
    // Whatever leaving the old game put on the link is delivered before the log is cleared, so a
    // later "send" entry can come only from the new game.
    pair.link.PumpAll();
    side.log.clear();

    EXPECT_EQ(side.ui.captions[Control::Player1Name], "Dora");
    EXPECT_EQ(side.ui.captions[Control::Player2Name], second);
    EXPECT_TRUE(side.ui.isVisible(Control::TurnMarker1));
    EXPECT_FALSE(side.ui.isVisible(Control::TurnMarker2));
    g.gate().Run([&] { g.placement().PlaceForMe(); });
    EXPECT_EQ(FleetFault(g, 1), "") << "player 1's fleet is on board 1";
    EXPECT_EQ(CellsWithState(g, 2, kUntouched).size(), 100u);
    EXPECT_EQ(FleetFault(g, 2), "ship 1 has 0 cells");
    DonePlacing(g);
    // With two people at the machine, Done placing hands over to player 2, who places on board 2.
    // In a SinglePlayer game that board is filled without a further step here, and the check after
    // this block holds for both.
    if (row.type == GameKind::MultiPlayer) {
      EXPECT_EQ(g.match().onTurn(), 2);
      EXPECT_TRUE(side.ui.isVisible(Control::Board2));
      g.gate().Run([&] { g.placement().PlaceForMe(); });
      DonePlacing(g);
    }
    EXPECT_EQ(FleetFault(g, 2), "") << "player 2's fleet is on board 2";
    Play(g);
    ShootToPlayer1sWin(g);

    EXPECT_TRUE(side.Only("send").empty()) << "nothing goes to the old peer";
    const Strings boxes = side.Only("box");
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2], "Congratulations: Dora you are the winner!");
    EXPECT_EQ(boxes.back(), "Keel War: 17000");
    const Strings sunk = SinkTexts(side);
    // SinkTexts reads the status history, not the log cleared above, so the texts of the internet
    // game may still be there. Counting those that begin with Dora's name leaves out Anna's.
    EXPECT_EQ(std::count_if(sunk.begin(), sunk.end(),
                            [&](const std::string& text) {
                              return text.rfind("Dora you sunk " + second + "s ", 0) == 0;
                            }),
              5);
    // Counted by name and score because the host's table already holds Anna's 17000 from the
    // internet game.
    EXPECT_EQ(
        std::count_if(g.scores().record().Table().begin(), g.scores().record().Table().end(),
                      [](const Thighscore& e) { return e.Name == "Dora" && e.Score == 17000; }),
        1);
    // The reset of a game at one machine: empty boards, player 1 to start the next.
    EXPECT_TRUE(g.match().over());
    EXPECT_TRUE(g.match().placing());
    EXPECT_FALSE(g.match().playing());
    EXPECT_EQ(CellsWithState(g, 1, kUntouched).size(), 100u);
    EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
    EXPECT_EQ(FleetFault(g, 2), "ship 1 has 0 cells");
    EXPECT_EQ(g.match().onTurn(), 1);
    EXPECT_TRUE(side.ui.isVisible(Control::TurnMarker1));
    EXPECT_FALSE(side.ui.isVisible(Control::TurnMarker2));
  }
}

}  // namespace
}  // namespace kw::test
