#include <gtest/gtest.h>

#include <functional>

#include "ui/flow/ShipButtons.h"
#include "support/FakeInternet.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* kQuestion = "Notice: Are you sure.  This will end your current game?";

class NewGame : public ::testing::Test {
 protected:
  void SetUp() override { g.StartUp(); }
  void Choose(GameKind type) { h.ui.newGameAnswers.push_back({type, false}); }
  void Cancel() { h.ui.newGameAnswers.push_back({GameKind::None, true}); }

  Harness h;
  MainLogic& g = h.game;
};

TEST_F(NewGame, CancelLeavesARunningGameAloneAndAsksNothing) {
  StartPlaying(g, GameKind::MultiPlayer);
  g.s.Board(2, 3, 3).State = kMiss;
  g.s.Disconnected = true;
  h.net.open = true;
  const Boards before = g.s.Board;
  h.log.clear();
  Cancel();

  g.NewGame();

  EXPECT_EQ(h.log, (std::vector<Event>{{"new-game-dialog", ""}}));
  EXPECT_EQ(g.s.Board, before);
  EXPECT_TRUE(g.s.Playing);
  EXPECT_TRUE(g.s.Disconnected);
  EXPECT_EQ(g.s.GameType, GameKind::MultiPlayer);
  EXPECT_EQ(h.net.closes, 0);
}

TEST_F(NewGame, TheQuestionComesWhileAGameIsUnderWay) {
  struct Case {
    const char* what;
    bool GameState::*flag;  // nullptr: a local placement with no click pending
    bool asked;
  };
  const Case cases[] = {{"play", &GameState::Playing, true},
                        {"a first click pending", &GameState::PlacementPending, true},
                        {"the peer done placing", &GameState::OpponentDonePlacing, true},
                        {"done placing here", &GameState::LocalDonePlacing, true},
                        {"placing, nothing pending", nullptr, false}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    g.ResetGame();
    if (tc.flag) g.s.*tc.flag = true;
    h.log.clear();
    Choose(GameKind::MultiPlayer);
    g.NewGame();
    EXPECT_EQ(h.Only("box"), tc.asked ? Strings{kQuestion} : Strings{});
    if (tc.asked) EXPECT_EQ(h.ui.boxes.back().buttons, BoxButtons::YesNo);
    EXPECT_EQ(h.Only("input").size(), 2u) << "the game was started";
  }
}

TEST_F(NewGame, NoKeepsTheGameAndYesResetsIntoTheNewOne) {
  StartPlaying(g, GameKind::MultiPlayer);
  h.net.open = true;
  const Boards before = g.s.Board;
  Choose(GameKind::SinglePlayer);
  h.ui.boxAnswers.push_back(Answer::No);
  g.NewGame();
  EXPECT_EQ(g.s.Board, before);
  EXPECT_TRUE(g.s.Playing);
  EXPECT_EQ(g.s.GameType, GameKind::MultiPlayer);
  EXPECT_TRUE(h.Only("input").empty());
  EXPECT_EQ(h.net.closes, 0);

  Choose(GameKind::SinglePlayer);
  h.ui.boxAnswers.push_back(Answer::Yes);
  h.log.clear();
  g.NewGame();
  EXPECT_EQ(h.Only("box"), Strings{kQuestion});
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
  EXPECT_TRUE(g.s.PlacingPhase);
  EXPECT_FALSE(g.s.Playing);
  EXPECT_EQ(g.s.GameType, GameKind::SinglePlayer);
  EXPECT_EQ(h.net.closes, 1) << "the old connection is closed without a word";
  EXPECT_TRUE(h.chat.lines.empty());
}

TEST_F(NewGame, SinglePlayerAsksOneNameAndPlaysBattleBob) {
  struct Case {
    std::optional<std::string> answer;
    std::string name;
  };
  const Case cases[] = {{std::nullopt, "Player1"}, {"Anna", "Anna"}, {"", ""}};
  for (const Case& tc : cases) {
    g.s.CurrentPlayer = 2;  // a game left on player 2's turn
    h.ui.SetVisible(Control::TurnMarker2, true);
    g.s.BoardBinding = Binding::Internet;
    g.s.Disconnected = true;
    h.log.clear();
    Choose(GameKind::SinglePlayer);
    h.ui.inputAnswers.push_back(tc.answer);

    g.NewGame();

    EXPECT_EQ(h.Only("input"), Strings{"Please enter your name: ||Player1"});
    EXPECT_EQ(g.s.PlayerNames[1], tc.name);
    EXPECT_EQ(g.s.PlayerNames[2], "Battle Bob");
    EXPECT_EQ(h.Only("status"), Strings{"Single Player Game"});
    EXPECT_EQ(h.ui.captions[Control::Player1Name], tc.name);
    EXPECT_EQ(h.ui.captions[Control::Player2Name], "Battle Bob");
    for (Control c : {Control::Board1, Control::PlaceShipsBox, Control::DonePlacingButton,
                      Control::PlaceForMeButton, Control::PlayButton, Control::TurnMarker1})
      EXPECT_TRUE(h.ui.isVisible(c)) << FakeUi::Name(c);
    EXPECT_FALSE(h.ui.isVisible(Control::Board2));
    EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
    EXPECT_FALSE(h.ui.isEnabled(Control::PlayButton));
    EXPECT_EQ(g.s.BoardBinding, Binding::Local);
    EXPECT_FALSE(g.s.Disconnected);
    EXPECT_EQ(g.s.CurrentPlayer, 1);
  }
}

TEST_F(NewGame, MultiPlayerAsksBothNamesWithTheirDefaults) {
  h.ui.SetVisible(Control::TurnMarker2, true);
  g.s.BoardBinding = Binding::Internet;
  Choose(GameKind::MultiPlayer);
  h.log.clear();
  g.NewGame();
  EXPECT_EQ(h.Only("input"), (Strings{"Please enter player ones name: ||Player1",
                                      "Please enter player twos name: ||Player2"}));
  EXPECT_EQ(g.s.PlayerNames[1], "Player1");
  EXPECT_EQ(g.s.PlayerNames[2], "Player2");
  EXPECT_EQ(h.Only("status"), (Strings{"Multi Player Game", "Player1 place your ships."}));
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_EQ(g.s.SelectedShip, 0);
  EXPECT_EQ(g.s.BoardBinding, Binding::Local);

  Choose(GameKind::MultiPlayer);
  h.ui.inputAnswers = {std::string("Anna"), std::string("Carl")};
  g.NewGame();
  EXPECT_EQ(g.s.PlayerNames[2], "Carl");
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
         h.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
         h.ui.inputAnswers = {std::string("Anna"), std::string("Carl")};
         h.game.gate.Run([&] { h.game.NewGame(); });
         for (int player = 1; player <= 2; ++player) {
           h.game.gate.Run([&] { h.game.PlaceForMe(); });
           DonePlacing(h.game);
         }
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
         Harness saved;
         StartPlaying(saved.game, GameKind::MultiPlayer);
         for (const ShipAt& ship : kFleetB)
           for (const Cell& cell : CellsOf(ship))
             saved.game.s.Board(2, cell.first, cell.second).State = kHit;
         saved.game.s.Board(1, 0, 0).State = kHit;
         saved.game.s.Board(1, 9, 0).State = kMiss;
         saved.game.s.Sunk[2] = {true, true, true, true, true};
         saved.game.s.Sunk[1] = {false, false, false, false, true};
         saved.game.s.CurrentPlayer = 2;
         saved.game.s.Opponent = 1;
         saved.game.s.GameOver = true;
         MainLogic& g = pair.host.game;
         g.s.PlacingRound = 3;
         g.LoadGame(EncodeSavedGame(saved.game.s));
         ASSERT_TRUE(g.s.GameOver);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    MemoryPair pair;
    Harness& h = pair.host;
    MainLogic& g = h.game;
    g.StartUp();
    row.finish(pair);
    h.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
    h.ui.inputAnswers = {std::string("Dora"), std::string("Emil")};

    g.gate.Run([&] { g.NewGame(); });

    const GameState& s = g.s;
    for (int player = 1; player <= 2; ++player)
      for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r)
          ASSERT_EQ(s.Board(player, c, r), (TCell{kNoShip, kUntouched, -1, -1, -1, -1}))
              << player << ":" << c << "," << r;
    EXPECT_EQ(s.Sunk[1], FleetFlags{});
    EXPECT_EQ(s.Sunk[2], FleetFlags{});
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(s.Opponent, 2);
    EXPECT_EQ(s.PlacingRound, 1);
    EXPECT_TRUE(s.PlacingPhase);
    EXPECT_FALSE(s.Playing);
    EXPECT_FALSE(s.GameOver);
    EXPECT_EQ(g.s.BoardBinding, Binding::Local);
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
    g.gate.Run([&] { g.PlaceForMe(); });
    DonePlacing(g);
    EXPECT_EQ(h.ui.status(), "Emil place your ships.");
    EXPECT_EQ(s.PlacingRound, 2);
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_TRUE(h.ui.isVisible(Control::Board2));
  }
}

TEST_F(NewGame, NamesAreCutAt255Characters) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += e;
  Choose(GameKind::MultiPlayer);
  h.ui.inputAnswers = {std::string(300, 'x'), accented};
  g.NewGame();
  EXPECT_EQ(g.s.PlayerNames[1], std::string(255, 'x'));
  EXPECT_EQ(g.s.PlayerNames[2], accented.substr(0, 255 * e.size()));
}

TEST_F(NewGame, AnInternetGameHidesTheGameAndHandsOverToTheConnectionDialog) {
  StartPlaying(g, GameKind::SinglePlayer);
  h.ui.SetVisible(Control::Board1, true);
  Choose(GameKind::Internet);
  h.log.clear();
  g.NewGame();
  // What follows the last status belongs to the connection dialog.
  EXPECT_EQ(g.s.PlayerNames[1], "Player1");
  EXPECT_EQ(g.s.PlayerNames[2], "Player2");
  const Strings statuses = h.Only("status");
  ASSERT_GE(statuses.size(), 2u);
  EXPECT_EQ(statuses[0], "Click on File or press F8 to start new game.");
  EXPECT_EQ(statuses[1], "Internet Game");
  EXPECT_FALSE(h.ui.isVisible(Control::Board1));
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

}  // namespace
}  // namespace kw::test
