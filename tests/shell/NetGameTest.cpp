/*
 * Plays Keel War between a hosting core in seat 1 and a joining core in seat 2, and checks what
 * each player is shown: message boxes, status texts, chat lines, scores and boards. A game runs in
 * a fixed order: connect, place the fleet, report it done, press Play, then fire in turn. What one
 * side does reaches the other as a message, so a Settle stands between an action and a check on
 * the far side. The last test builds its own pair, because its port and addresses depend on the
 * parameter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "shell/PrivateNetwork.h"
#include "shell/NetLoopback.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

// Picks the sink announcements out of everything the status line has shown, oldest first as
// recorded, so two sides can be compared for both content and order.
Strings SinkTexts(const NetHarness& side) {
  Strings out;
  for (const std::string& text : side.ui.statusHistory)
    if (text.find(" you sunk ") != text.npos) out.push_back(text);
  return out;
}

// The ships the player at this machine has placed, in fleet order.
FleetFlags PlacedShips(Game& g) {
  // Flags follow the order of kFleetTypes, not the order of placing: with only the first ship down
  // the result is {true, false, false, false, false}.
  FleetFlags placed{};
  for (int slot = 0; slot < kFleetSize; ++slot)
    placed[slot] = g.placement().placed(kFleetTypes[slot]);
  return placed;
}

// Anna hosts and Bea joins, two cores over real TCP on 127.0.0.1.
class LoopbackGame : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so each test can rely on an open
  // connection and on the host holding seat 1 and the joiner seat 2.
  void SetUp() override {
    KW_NEEDS_PRIVATE_NETWORK();
    ASSERT_NE(port, 0);
    pair.Connect("Anna", "Bea");
    ASSERT_EQ(host.internet().seat(), 1);
    ASSERT_EQ(joiner.internet().seat(), 2);
    ASSERT_TRUE(pair.host.transport.IsOpen());
  }
  void Settle() { ASSERT_TRUE(pair.Settle()); }
  void Place(Game& g, const Fleet& fleet) {
    for (const ShipAt& ship : fleet) PlaceShipByHand(g, ship);
  }
  // The test:: prefix is needed because this member hides the free function of the same name.
  // Settle is handed over so that messages can arrive while the shots are being exchanged.
  void PlayOut(const std::vector<Cell>& hostAims, const std::vector<Cell>& joinerAims) {
    ASSERT_TRUE(test::PlayOut(host, joiner, hostAims, joinerAims, [this] { Settle(); }));
  }

  // Members are built in the order they are declared: the port first, then the pair that uses it,
  // then the references into the pair. Moving a line up would make it read something not yet
  // built.
  quint16 port = FreePort();
  LoopbackPair pair{port};
  NetHarness& h = pair.host.h;
  NetHarness& j = pair.joiner.h;
  Game& host = pair.host.game;
  Game& joiner = pair.joiner.game;
};

TEST_F(LoopbackGame, TheHostWinsWithChatBothWaysAndTheSlowerSidePlacingLast) {
  EXPECT_EQ(h.ui.captions[Control::Player1Name], "Bea");
  EXPECT_EQ(j.ui.captions[Control::Player1Name], "Anna");

  // The joiner is done first, while the host is still placing.
  PlaceShipByHand(host, kFleetA[0]);
  Place(joiner, kFleetB);
  DonePlacing(joiner);
  Settle();
  EXPECT_TRUE(host.internet().opponentDonePlacing());
  // The joiner's report must leave the host's half-placed fleet alone: still just the first ship.
  EXPECT_EQ(PlacedShips(host), (FleetFlags{true, false, false, false, false}));
  Chat(joiner, "take your time");
  Settle();
  for (std::size_t i = 1; i < kFleetA.size(); ++i) PlaceShipByHand(host, kFleetA[i]);
  DonePlacing(host);
  Settle();
  // Seat 1 begins on both machines, even though the joiner was the first to finish placing.
  for (NetHarness* side : {&h, &j}) {
    EXPECT_EQ(side->ui.status(), "Press Play to start the game.");
    EXPECT_EQ(side->game.match().onTurn(), 1);
  }

  Play(host);
  Fire(host, 5, 1);  // lands before the joiner has pressed Play
  Settle();
  EXPECT_EQ(joiner.match().cell(2, 5, 1).State, kHit);
  Play(joiner);
  const std::vector<Cell> water = WaterCells(kFleetA);
  Fire(joiner, water[0].first, water[0].second);
  Chat(host, "here it comes");
  Settle();
  const std::vector<Cell> targets = ShipCells(kFleetB);
  // Each side has already spent its first aim, the host at 5, 1 and the joiner at water[0], so
  // both lists start at their second cell. That needs 5, 1 to be the first cell of targets.
  PlayOut(std::vector<Cell>(targets.begin() + 1, targets.end()),
          std::vector<Cell>(water.begin() + 1, water.end()));

  EXPECT_EQ(h.Only("box"),
            (Strings{"Congratulations: Anna you are the winner!", "Keel War: 17000"}));
  EXPECT_EQ(j.Only("box"), (Strings{"Message: Bea you have been defeated!"}));
  EXPECT_EQ(host.scores().record().Table()[0].Name, "Anna");
  // Only the winner's machine records a score; the loser's table stays as it began.
  EXPECT_EQ(joiner.scores().record().Table(), HighScoreTable{});
  EXPECT_EQ(SinkTexts(h).size(), 5u);
  EXPECT_EQ(SinkTexts(j), SinkTexts(h));
  EXPECT_EQ(std::count(h.chat.lines.begin(), h.chat.lines.end(), "Bea says: \r\ntake your time"),
            1);
  EXPECT_EQ(std::count(j.chat.lines.begin(), j.chat.lines.end(), "Anna says: \r\nhere it comes"),
            1);

  // After the end the connection stays for the chat.
  Chat(joiner, "well played");
  Settle();
  EXPECT_EQ(h.chat.lines.back(), "Bea says: \r\nwell played");
  EXPECT_FALSE(host.internet().disconnected());
  EXPECT_FALSE(joiner.internet().disconnected());
  EXPECT_TRUE(pair.host.transport.IsOpen());
}

// Swaps the roles: the host is given nothing but water to aim at, while the joiner works through
// the host's ships.
TEST_F(LoopbackGame, TheJoinerWins) {
  Place(host, kFleetA);
  DonePlacing(host);
  Settle();
  Place(joiner, kFleetB);
  DonePlacing(joiner);
  Settle();
  Play(host);
  Play(joiner);
  PlayOut(WaterCells(kFleetB), ShipCells(kFleetA));

  EXPECT_EQ(j.Only("box"),
            (Strings{"Congratulations: Bea you are the winner!", "Keel War: 17000"}));
  EXPECT_EQ(h.Only("box"), (Strings{"Message: Anna you have been defeated!"}));
  EXPECT_EQ(joiner.scores().record().Table()[0].Name, "Bea");
  EXPECT_EQ(host.scores().record().Table(), HighScoreTable{});
  // rfind with position 0 can match only at the start, so the result 0 means the text begins with
  // these words.
  for (const std::string& text : SinkTexts(j)) EXPECT_EQ(text.rfind("Bea you sunk Annas ", 0), 0u);
}

TEST_F(LoopbackGame, APeerThatClosesMidGameStopsTheBoards) {
  Place(host, kFleetA);
  Place(joiner, kFleetB);
  DonePlacing(host);
  DonePlacing(joiner);
  Settle();
  Play(host);
  Play(joiner);
  Fire(host, 9, 9);
  Settle();
  const Cell water = WaterCells(kFleetA)[0];
  Fire(joiner, water.first, water.second);
  Settle();
  // The shot at 0, 0 further down must fail because of the lost connection. Were it the joiner's
  // turn, being out of turn could explain the refusal just as well.
  ASSERT_EQ(host.match().onTurn(), 1) << "the host may fire";

  pair.joiner.transport.Close();  // the joiner's program goes away
  ASSERT_TRUE(WaitFor([&] { return host.internet().disconnected(); }));
  EXPECT_EQ(h.Only("box"),
            (Strings{"Error: Connection problem detected.  You are no longer connected."}));
  EXPECT_EQ(h.ui.status(), "Connection Problem : Disconnected!");
  // A copy, not a reference, so that the later comparison is with the boards as they stood before
  // the shot.
  const Boards boards = host.match().boards();
  const std::size_t sounds = h.sounds.played.size();
  Fire(host, 0, 0);
  EXPECT_EQ(host.match().boards(), boards);
  EXPECT_EQ(h.sounds.played.size(), sounds);
}

// The friend's address as a player may type it: a name, or an address of either kind. The host
// listens on the loopback address of the kind the text leads to.
struct JoinCase {
  const char* typed;
  QHostAddress::SpecialAddress hostListensOn;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const JoinCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class JoinByText : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinByText, TheJoinerReachesTheHostAndTheyPlayAGame) {
  KW_NEEDS_PRIVATE_NETWORK();
  const QHostAddress listenOn(GetParam().hostListensOn);
  const quint16 port = FreePort(listenOn);
  // Port 0 means that no port could be had on this address, as on a machine without IPv6 for
  // "::1". That says nothing about the game, so the case is skipped and not failed.
  if (port == 0)
    GTEST_SKIP() << "nothing can listen on " << listenOn.toString().toStdString()
                 << " here: this system lacks that kind of address";
  LoopbackPair pair(port, listenOn, GetParam().typed);
  pair.Connect("Anna", "Bea");
  Game& host = pair.host.game;
  Game& joiner = pair.joiner.game;
  ASSERT_TRUE(pair.joiner.transport.IsOpen()) << pair.joiner.h.internet.status();
  EXPECT_EQ(pair.joiner.h.ui.captions[Control::Player1Name], "Anna");
  EXPECT_EQ(pair.host.h.ui.captions[Control::Player1Name], "Bea");

  for (const ShipAt& ship : kFleetA) PlaceShipByHand(host, ship);
  for (const ShipAt& ship : kFleetB) PlaceShipByHand(joiner, ship);
  DonePlacing(host);
  DonePlacing(joiner);
  ASSERT_TRUE(pair.Settle());
  Play(host);
  Play(joiner);
  ASSERT_TRUE(test::PlayOut(host, joiner, WaterCells(kFleetB), ShipCells(kFleetA),
                            [&] { ASSERT_TRUE(pair.Settle()); }));
  EXPECT_EQ(pair.joiner.h.Only("box"),
            (Strings{"Congratulations: Bea you are the winner!", "Keel War: 17000"}));
  EXPECT_EQ(pair.host.h.Only("box"), (Strings{"Message: Anna you have been defeated!"}));
}

INSTANTIATE_TEST_SUITE_P(Loopback, JoinByText,
                         ::testing::Values(JoinCase{"localhost", QHostAddress::LocalHost},
                                           JoinCase{"127.0.0.1", QHostAddress::LocalHost},
                                           JoinCase{"::1", QHostAddress::LocalHostIPv6}),
                         [](const ::testing::TestParamInfo<JoinCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the dots and colons of an address cannot be used. Names
                           // must also be unique, and whatever is neither "localhost" nor "::1"
                           // ends up as IPv4Loopback, so another address needs a branch of its
                           // own.
                           const std::string typed = info.param.typed;
                           if (typed == "localhost") return std::string("Localhost");
                           return typed == "::1" ? std::string("IPv6Loopback")
                                                 : std::string("IPv4Loopback");
                         });

}  // namespace
}  // namespace kw::test
