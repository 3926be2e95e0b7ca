/*
 * Runs the New Game command against the fake screen and network of a Harness, checking what it
 * asks, what it leaves alone and what state the next game starts in. The helpers first bring a
 * game to a certain point: hosted over the internet, cut off, partly placed or fully placed.
 * Answers to dialogs are queued in h.ui before the command runs, and h.log records what was shown,
 * so tests clear the log after their set-up and then filter it by kind with Only. The fixture
 * serves tests on a single program, while the table of finished games builds a MemoryPair for each
 * row, since one row is played against a peer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "support/FakeInternet.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;
// Compared with the whole logged box entry, title and text together, so the two spaces after the
// full stop count.
constexpr const char* kQuestion = "Notice: Are you sure.  This will end your current game?";

// An internet game hosted here with its peer connected: the boards follow the roles.
void HostAnInternetGame(Harness& h) {
  h.StartInternetGame([&h] {
    // Hosting comes first, then the connection counts as open, and only then does the request
    // event arrive. Each event gets its own run of the gate.
    h.game.gate().Run([&h] { h.game.internet().OnHost(); });
    h.net.open = true;  // the peer's connection is accepted
    h.game.gate().Run([&h] { h.game.internet().TCPServerConnectionRequest(); });
  });
  // Seat 0 means the boards belong to this machine alone, so any other seat shows that a role was
  // taken. A failing ASSERT here leaves only this helper; the calling test runs on.
  ASSERT_NE(h.game.internet().seat(), 0);
}

// The same game after its connection was lost.
void LoseAnInternetGame(Harness& h) {
  HostAnInternetGame(h);
  // The connection is already down when the error event is delivered.
  h.net.open = false;
  const net::WsaError lost = net::kWsaConnectionReset;
  h.game.gate().Run(
      [&h, lost] { h.game.internet().TCPServerError(lost.number, lost.description); });
  ASSERT_TRUE(h.game.internet().disconnected());
}

// A saved game of no kind, no ship on either board, with the internet placing as given.
TSavedGame PlacementRecord(bool opponentDone, bool localDone) {
  SavedGameFields fields;
  // A default Match supplies the empty boards, so the two placing flags are all that sets one
  // record apart from another.
  fields.match = Match().Record();
  fields.OpponentDonePlacing = opponentDone;
  fields.LocalDonePlacing = localDone;
  return EncodeSavedGame(fields);
}

// A new multi-player game at one machine, both fleets placed with Place for me: the placement
// has ended and Play is offered.
void PlaceBothFleets(Harness& h) {
  h.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
  // Assigning replaces the whole queue, so names left from an earlier step cannot slip into this
  // game.
  h.ui.inputAnswers = {std::string("Anna"), std::string("Carl")};
  h.game.gate().Run([&] { h.game.NewGame(); });
  for (int player = 1; player <= 2; ++player) {
    h.game.gate().Run([&] { h.game.placement().PlaceForMe(); });
    DonePlacing(h.game);
  }
  // The round starts at 1 and each Done Placing moves it on by one, so 3 means that both players
  // have finished.
  ASSERT_EQ(h.game.placement().round(), 3);
}

// Fixture with a started program. Choose and Cancel only queue the answer of the next New Game
// dialog, so they must come before g.NewGame(). The harness is declared above the reference g
// because members are initialised in that order and g refers into h.
class NewGame : public ::testing::Test {
 protected:
  void SetUp() override { g.StartUp(); }
  void Choose(GameKind type) { h.ui.newGameAnswers.push_back({type, false}); }
  void Cancel() { h.ui.newGameAnswers.push_back({GameKind::None, true}); }

  Harness h;
  Game& g = h.game;
};

// The set-up leaves several traces that a reset would wipe out: a match in play with a miss at D4
// of board 2, the disconnected flag and an open connection. Cancel must keep them all.
TEST_F(NewGame, CancelLeavesARunningGameAloneAndAsksNothing) {
  g.ResetGame();
  g.match() = InPlay(GameKind::MultiPlayer).Shot(2, 3, 3);
  const net::WsaError lost = net::kWsaConnectionReset;
  g.internet().TCPClientError(lost.number, lost.description);
  ASSERT_TRUE(g.internet().disconnected());
  ASSERT_EQ(g.match().cell(2, 3, 3).State, kMiss);
  h.net.open = true;
  const Boards before = g.match().boards();
  h.log.clear();
  Cancel();

  g.NewGame();

  // The whole log is compared, not one kind of event, so a question, a name prompt or a status
  // line would fail here too.
  EXPECT_EQ(h.log, (std::vector<Event>{{"new-game-dialog", ""}}));
  EXPECT_EQ(g.match().boards(), before);
  EXPECT_TRUE(g.match().playing());
  EXPECT_TRUE(g.internet().disconnected());
  EXPECT_EQ(g.match().kind(), GameKind::MultiPlayer);
  EXPECT_EQ(h.net.closes, 0);
}

// Each row puts a reset game into one state and checks whether New Game asks before dropping it.
// Either way the new game must then start.
TEST_F(NewGame, TheQuestionComesWhileAGameIsUnderWay) {
  struct Case {
    const char* what;
    std::function<void(Game&)> setUp;  // none: a local placement with no click pending
    bool asked;
  };
  const Case cases[] = {{"play", [](Game& game) { game.match().BeginShooting(); }, true},
                        {"a first click pending",
                         [](Game& game) {
                           game.placement().Choose(Control::AircraftCarrierButton);
                           game.OnBoardClick(Control::Board1, CellX(4), CellY(4));
                           // One click only anchors the carrier at column 4, row 4. The ship is
                           // not laid until an end point is chosen, yet this half step already
                           // counts as a game under way.
                           ASSERT_TRUE(game.placement().pending());
                         },
                         true},
                        {"the peer done placing",
                         [](Game& game) { game.saves().Load(PlacementRecord(true, false)); }, true},
                        {"done placing here",
                         [](Game& game) { game.saves().Load(PlacementRecord(false, true)); }, true},
                        {"placing, nothing pending", nullptr, false}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    g.ResetGame();
    // The last row holds an empty function, which tests false, so it stays in the state ResetGame
    // leaves.
    if (tc.setUp) tc.setUp(g);
    h.log.clear();
    Choose(GameKind::MultiPlayer);
    g.NewGame();
    EXPECT_EQ(h.Only("box"), tc.asked ? Strings{kQuestion} : Strings{});
    if (tc.asked) {
      EXPECT_EQ(h.ui.boxes.back().buttons, BoxButtons::YesNo);
    }
    // Two prompts mean that both names were asked. No box answer is queued, so the asked rows rely
    // on the fake's default answer letting the game start.
    EXPECT_EQ(h.Only("input").size(), 2u) << "the game was started";
  }
}

// The same request is made twice on one running game. The No pass must change nothing; the Yes
// pass must reset the boards, close the connection once and begin placing.
TEST_F(NewGame, NoKeepsTheGameAndYesResetsIntoTheNewOne) {
  StartPlaying(g, GameKind::MultiPlayer);
  h.net.open = true;
  const Boards before = g.match().boards();
  Choose(GameKind::SinglePlayer);
  h.ui.boxAnswers.push_back(Answer::No);
  g.NewGame();
  EXPECT_EQ(g.match().boards(), before);
  EXPECT_TRUE(g.match().playing());
  EXPECT_EQ(g.match().kind(), GameKind::MultiPlayer);
  EXPECT_TRUE(h.Only("input").empty());
  EXPECT_EQ(h.net.closes, 0);

  Choose(GameKind::SinglePlayer);
  h.ui.boxAnswers.push_back(Answer::Yes);
  // Clears the first question from the log, so the check below sees only the second.
  h.log.clear();
  g.NewGame();
  EXPECT_EQ(h.Only("box"), Strings{kQuestion});
  // FleetFault names the first fault it finds; no cells for ship 1 shows that the old fleet is
  // gone from board 1.
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
  EXPECT_TRUE(g.match().placing());
  EXPECT_FALSE(g.match().playing());
  EXPECT_EQ(g.match().kind(), GameKind::SinglePlayer);
  EXPECT_EQ(h.net.closes, 1) << "the old connection is closed without a word";
  EXPECT_TRUE(h.chat.lines.empty());
}

TEST_F(NewGame, SinglePlayerAsksOneNameAndPlaysBattleBob) {
  struct Case {
    std::optional<std::string> answer;
    std::string name;
  };
  // No answer at all falls back to the default Player1, whereas a given answer is used as it
  // stands.
  const Case cases[] = {{std::nullopt, "Player1"}, {"Anna", "Anna"}, {"", ""}};
  for (const Case& tc : cases) {
    // Every row starts from a lost internet game left on player 2's turn with that player's marker
    // showing. The seat, the disconnected flag, the turn and the marker must each be put back by
    // New Game itself.
    LoseAnInternetGame(h);
    g.match().GiveTurnTo(2);  // a game left on player 2's turn
    h.ui.SetVisible(Control::TurnMarker2, true);
    h.log.clear();
    Choose(GameKind::SinglePlayer);
    h.ui.inputAnswers.push_back(tc.answer);

    g.NewGame();

    EXPECT_EQ(h.Only("input"), Strings{"Please enter your name: ||Player1"});
    EXPECT_EQ(g.match().name(1), tc.name);
    EXPECT_EQ(g.match().name(2), "Battle Bob");
    EXPECT_EQ(h.Only("status"), Strings{"Single Player Game"});
    EXPECT_EQ(h.ui.captions[Control::Player1Name], tc.name);
    EXPECT_EQ(h.ui.captions[Control::Player2Name], "Battle Bob");
    for (Control c : {Control::Board1, Control::PlaceShipsBox, Control::DonePlacingButton,
                      Control::PlaceForMeButton, Control::PlayButton, Control::TurnMarker1})
      EXPECT_TRUE(h.ui.isVisible(c)) << FakeUi::Name(c);
    EXPECT_FALSE(h.ui.isVisible(Control::Board2));
    EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
    // Play is shown from the start but stays disabled while the ships are still to be placed.
    EXPECT_FALSE(h.ui.isEnabled(Control::PlayButton));
    EXPECT_EQ(g.internet().seat(), 0) << "the boards are this machine's again";
    EXPECT_FALSE(g.internet().disconnected());
    EXPECT_EQ(g.match().onTurn(), 1);
  }
}

TEST_F(NewGame, MultiPlayerAsksBothNamesWithTheirDefaults) {
  HostAnInternetGame(h);
  h.ui.SetVisible(Control::TurnMarker2, true);
  Choose(GameKind::MultiPlayer);
  h.log.clear();
  g.NewGame();
  EXPECT_EQ(h.Only("input"), (Strings{"Please enter player ones name: ||Player1",
                                      "Please enter player twos name: ||Player2"}));
  EXPECT_EQ(g.match().name(1), "Player1");
  EXPECT_EQ(g.match().name(2), "Player2");
  EXPECT_EQ(h.Only("status"), (Strings{"Multi Player Game", "Player1 place your ships."}));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_EQ(g.placement().chosen(), 0);
  EXPECT_EQ(g.internet().seat(), 0);

  // This second game starts over a placement with nothing pending, so no question comes before the
  // names.
  Choose(GameKind::MultiPlayer);
  h.ui.inputAnswers = {std::string("Anna"), std::string("Carl")};
  g.NewGame();
  EXPECT_EQ(g.match().name(2), "Carl");
  EXPECT_EQ(h.ui.status(), "Anna place your ships.");
}

// Whatever a finished game leaves behind, a new multi-player game starts from empty boards and
// a first placing round, with its controls and both names on show.
TEST(NewGameAfterAFinishedOne, AMultiPlayerGameStartsAfresh) {
  struct Row {
    const char* what;
    std::function<void(MemoryPair&)> finish;  // on the host side of the pair
  };
  const Row rows[] = {
      {"a multi-player game won at this machine",
       [](MemoryPair& pair) {
         Harness& h = pair.host;
         PlaceBothFleets(h);
         Play(h.game);
         ShootToPlayer1sWin(h.game);
         ASSERT_EQ(h.Only("box").back(), "Keel War: 17000");
       }},
      {"an internet game that the host won: boards and sunk flags are kept",
       [](MemoryPair& pair) {
         pair.Connect("Anna", "Bea");
         ASSERT_TRUE(pair.PlayToTheHostsWin());
       }},
      {"a loaded game that was over, after a placement that had ended",
       [](MemoryPair& pair) {
         Position over = InPlay(GameKind::MultiPlayer);
         for (const ShipAt& ship : kFleetB)
           for (const Cell& cell : CellsOf(ship)) over.Shot(2, cell.first, cell.second);
         // Player 1's destroyer went down too, and two more shots hit and missed.
         for (const Cell& cell : CellsOf(kFleetA[4])) over.Shot(1, cell.first, cell.second);
         // Turn(2) leaves the record on player 2's turn, so the later check for player 1 on turn
         // proves a reset.
         over.Shot(1, 0, 0).Shot(1, 9, 0).Turn(2).Over();
         SavedGameFields fields;
         fields.match = over.Build().Record();
         // Index 1 is board 1, where only the fifth ship, kFleetA[4], was finished off. Board 2
         // lost its whole fleet.
         ASSERT_EQ(fields.match.sunk[1], (FleetFlags{false, false, false, false, true}));
         Game& g = pair.host.game;
         // Ends a placement first, so the round stands at 3 when the finished game is loaded. New
         // Game must bring it back to 1.
         PlaceBothFleets(pair.host);
         g.saves().Load(EncodeSavedGame(fields));
         ASSERT_TRUE(g.match().over());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    MemoryPair pair;
    Harness& h = pair.host;
    Game& g = h.game;
    g.StartUp();
    row.finish(pair);
    // Queued only after the row has finished, since the row's own New Game takes answers from the
    // same queues.
    h.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
    h.ui.inputAnswers = {std::string("Dora"), std::string("Emil")};

    g.gate().Run([&] { g.NewGame(); });

    const Match& match = g.match();
    for (int player = 1; player <= 2; ++player)
      for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r)
          ASSERT_EQ(match.cell(player, c, r), (TCell{kNoShip, kUntouched, -1, -1, -1, -1}))
              << player << ":" << c << "," << r;
    EXPECT_EQ(match.sunk(1), FleetFlags{});
    EXPECT_EQ(match.sunk(2), FleetFlags{});
    EXPECT_EQ(match.onTurn(), 1);
    EXPECT_EQ(match.opponent(), 2);
    EXPECT_EQ(g.placement().round(), 1);
    EXPECT_TRUE(match.placing());
    EXPECT_FALSE(match.playing());
    EXPECT_FALSE(match.over());
    EXPECT_EQ(g.internet().seat(), 0);
    for (Control c :
         {Control::DonePlacingButton, Control::PlaceForMeButton, Control::PlayButton,
          Control::PlaceShipsBox, Control::AircraftCarrierButton, Control::KeelwarButton,
          Control::CarrierButton, Control::SubmarineButton, Control::DestroyerButton,
          Control::Player1Name, Control::Player2Name, Control::Board1, Control::TurnMarker1})
      EXPECT_TRUE(h.ui.isVisible(c)) << FakeUi::Name(c);
    for (Control c : {Control::Board2, Control::TurnMarker2, Control::ChatButton})
      EXPECT_FALSE(h.ui.isVisible(c)) << FakeUi::Name(c);
    for (Control button : kShipButtons) EXPECT_TRUE(h.ui.isEnabled(button)) << FakeUi::Name(button);
    EXPECT_FALSE(h.ui.isEnabled(Control::PlayButton));
    EXPECT_EQ(h.ui.captions[Control::Player1Name], "Dora");
    EXPECT_EQ(h.ui.captions[Control::Player2Name], "Emil");
    EXPECT_EQ(h.ui.status(), "Dora place your ships.");

    // The first Done Placing hands the placement to player 2.
    g.gate().Run([&] { g.placement().PlaceForMe(); });
    DonePlacing(g);
    EXPECT_EQ(h.ui.status(), "Emil place your ships.");
    EXPECT_EQ(g.placement().round(), 2);
    EXPECT_EQ(match.onTurn(), 2);
    EXPECT_TRUE(h.ui.isVisible(Control::Board2));
  }
}

// The limit counts characters, not bytes. The 300 accented letters take 600 bytes and must be cut
// to 255 letters, 510 bytes; a cut at 255 bytes would split the 128th letter in half.
TEST_F(NewGame, NamesAreCutAt255Characters) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += e;
  Choose(GameKind::MultiPlayer);
  h.ui.inputAnswers = {std::string(300, 'x'), accented};
  g.NewGame();
  EXPECT_EQ(g.match().name(1), std::string(255, 'x'));
  EXPECT_EQ(g.match().name(2), accented.substr(0, 255 * e.size()));
}

TEST_F(NewGame, AnInternetGameHidesTheGameAndHandsOverToTheConnectionDialog) {
  StartPlaying(g, GameKind::SinglePlayer);
  // Shown on purpose, so that the check below proves that New Game hid it.
  h.ui.SetVisible(Control::Board1, true);
  Choose(GameKind::Internet);
  h.log.clear();
  g.NewGame();
  // What follows the last status belongs to the connection dialog.
  EXPECT_EQ(g.match().name(1), "Player1");
  EXPECT_EQ(g.match().name(2), "Player2");
  const Strings statuses = h.Only("status");
  ASSERT_GE(statuses.size(), 2u);
  // The order matters: the reset's own status comes first, then the kind of the new game. Only
  // these two are checked by position.
  EXPECT_EQ(statuses[0], "Click on File or press F8 to start new game.");
  EXPECT_EQ(statuses[1], "Internet Game");
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

}  // namespace
}  // namespace kw::test
