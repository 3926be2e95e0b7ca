#include <gtest/gtest.h>

#include "support/FakePorts.h"
#include "support/Fleets.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* kQuestion = "Notice: Are you sure.  This will end your current game?";

class NewGame : public ::testing::Test {
 protected:
  void SetUp() override { g.FormCreate(); }
  void Choose(std::uint8_t type) { h.ui.newGameAnswers.push_back({type, false}); }
  void Cancel() { h.ui.newGameAnswers.push_back({0, true}); }

  Harness h;
  MainLogic& g = h.game;
};

TEST_F(NewGame, CancelLeavesARunningGameAloneAndAsksNothing) {
  StartPlaying(g, kMultiPlayer);
  g.s.Board(2, 3, 3).State = kMiss;
  g.s.Disconnected = true;
  h.net.open = true;
  const Boards before = g.s.Board;
  h.log.clear();
  Cancel();

  g.NewGame1Click();

  EXPECT_EQ(h.log, (std::vector<Event>{{"new-game-dialog", ""}}));
  EXPECT_EQ(g.s.Board, before);
  EXPECT_TRUE(g.s.Playing);
  EXPECT_TRUE(g.s.Disconnected);
  EXPECT_EQ(g.s.GameType, kMultiPlayer);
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
    Choose(kMultiPlayer);
    g.NewGame1Click();
    EXPECT_EQ(h.Only("box"), tc.asked ? Strings{kQuestion} : Strings{});
    if (tc.asked) EXPECT_EQ(h.ui.boxes.back().buttons, BoxButtons::YesNo);
    EXPECT_EQ(h.Only("input").size(), 2u) << "the game was started";
  }
}

TEST_F(NewGame, NoKeepsTheGameAndYesResetsIntoTheNewOne) {
  StartPlaying(g, kMultiPlayer);
  h.net.open = true;
  const Boards before = g.s.Board;
  Choose(kSinglePlayer);
  h.ui.boxAnswers.push_back(Answer::No);
  g.NewGame1Click();
  EXPECT_EQ(g.s.Board, before);
  EXPECT_TRUE(g.s.Playing);
  EXPECT_EQ(g.s.GameType, kMultiPlayer);
  EXPECT_TRUE(h.Only("input").empty());
  EXPECT_EQ(h.net.closes, 0);

  Choose(kSinglePlayer);
  h.ui.boxAnswers.push_back(Answer::Yes);
  h.log.clear();
  g.NewGame1Click();
  EXPECT_EQ(h.Only("box"), Strings{kQuestion});
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
  EXPECT_TRUE(g.s.PlacingPhase);
  EXPECT_FALSE(g.s.Playing);
  EXPECT_EQ(g.s.GameType, kSinglePlayer);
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
    h.ui.SetVisible(Control::ShapeP2, true);
    g.s.BoardBinding = Binding::Internet;
    g.s.Disconnected = true;
    h.log.clear();
    Choose(kSinglePlayer);
    h.ui.inputAnswers.push_back(tc.answer);

    g.NewGame1Click();

    EXPECT_EQ(h.Only("input"), Strings{"Please enter your name: ||Player1"});
    EXPECT_EQ(g.s.PlayerNames[1], tc.name);
    EXPECT_EQ(g.s.PlayerNames[2], "Battle Bob");
    EXPECT_EQ(h.Only("status"), Strings{"Single Player Game"});
    EXPECT_EQ(h.ui.captions[Control::lblPlayer1], tc.name);
    EXPECT_EQ(h.ui.captions[Control::lblPlayer2], "Battle Bob");
    for (Control c : {Control::Board1, Control::gbPlace, Control::btnDonePlacing,
                      Control::btnRandomPlace, Control::btnPlay, Control::ShapeP1})
      EXPECT_TRUE(h.ui.isVisible(c)) << FakeUi::Name(c);
    EXPECT_FALSE(h.ui.isVisible(Control::Board2));
    EXPECT_FALSE(h.ui.isVisible(Control::ShapeP2));
    EXPECT_FALSE(h.ui.isEnabled(Control::btnPlay));
    EXPECT_EQ(g.s.BoardBinding, Binding::Local);
    EXPECT_FALSE(g.s.Disconnected);
    EXPECT_EQ(g.s.CurrentPlayer, 1);
  }
}

TEST_F(NewGame, MultiPlayerAsksBothNamesWithTheirDefaults) {
  h.ui.SetVisible(Control::ShapeP2, true);
  g.s.BoardBinding = Binding::Internet;
  Choose(kMultiPlayer);
  h.log.clear();
  g.NewGame1Click();
  EXPECT_EQ(h.Only("input"), (Strings{"Please enter player ones name: ||Player1",
                                      "Please enter player twos name: ||Player2"}));
  EXPECT_EQ(g.s.PlayerNames[1], "Player1");
  EXPECT_EQ(g.s.PlayerNames[2], "Player2");
  EXPECT_EQ(h.Only("status"), (Strings{"Multi Player Game", "Player1 place your ships."}));
  EXPECT_TRUE(h.ui.isVisible(Control::ShapeP1));
  EXPECT_FALSE(h.ui.isVisible(Control::ShapeP2));
  EXPECT_FALSE(h.ui.isVisible(Control::Board2));
  EXPECT_EQ(g.s.SelectedShip, 0);
  EXPECT_EQ(g.s.BoardBinding, Binding::Local);

  Choose(kMultiPlayer);
  h.ui.inputAnswers = {std::string("Anna"), std::string("Carl")};
  g.NewGame1Click();
  EXPECT_EQ(g.s.PlayerNames[2], "Carl");
  EXPECT_EQ(h.ui.status(), "Anna place your ships.");
}

TEST_F(NewGame, NamesAreCutAt255Characters) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += e;
  Choose(kMultiPlayer);
  h.ui.inputAnswers = {std::string(300, 'x'), accented};
  g.NewGame1Click();
  EXPECT_EQ(g.s.PlayerNames[1], std::string(255, 'x'));
  EXPECT_EQ(g.s.PlayerNames[2], accented.substr(0, 255 * e.size()));
}

TEST_F(NewGame, AnInternetGameHidesTheGameAndHandsOverToTheConnectionDialog) {
  StartPlaying(g, kSinglePlayer);
  h.ui.SetVisible(Control::Board1, true);
  Choose(kInternetGame);
  h.log.clear();
  g.NewGame1Click();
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
