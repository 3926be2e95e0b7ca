// A fair game between this program and a scripted host that speaks the fair messages: honest,
// or cheating in one way at a time. The joiner's program is the real one on recording fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "net/FairWire.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "support/FakeInternet.h"
#include "support/FakePorts.h"
#include "support/Position.h"
#include "support/Sodium.h"
#include "ui/GridGeometry.h"
#include "ui/MainWindowTexts.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

// Bea joins Mallory's game over the private channel.
struct Table {
  // The scripted answers and onRun are set before NewGame, which uses them up while it runs: the
  // internet game is chosen, the name Bea typed, then the join and the connection are played
  // through without a real socket. Seat 2 confirms that the program took the joiner's side.
  Table() {
    h.net.privateCode = "123 456";
    h.ui.newGameAnswers.push_back({GameKind::Internet, false});
    h.ui.inputAnswers.push_back("Bea");
    h.internet.onRun = [this] {
      Do([this] { g.internet().OnJoin(); });
      Do([this] { g.internet().OnConnect(); });
      h.net.open = true;
      Do([this] { g.internet().TCPClientConnect(); });
    };
    Do([this] { g.NewGame(); });
    EXPECT_EQ(g.internet().seat(), 2);
    // Kept for the whole test, because each Conceal takes its own salts: only this very object can
    // open what was committed from it, not a second Conceal of the same fleet.
    hostFleet = Conceal(kFleetA);
  }

  void Do(std::function<void()> event) { g.gate().Run(std::move(event)); }
  void FromHost(const std::string& text) {
    Do([this, text] { g.internet().TCPClientDataArrival(text); });
  }
  static fair::SecretFleet Conceal(const Fleet& fleet) {
    const Match match = Position().Fleet(1, fleet).Build();
    return fair::Conceal(match.boards(), 1, RandomSalt);
  }
  // Both sides commit and are ready; the host's commitment is to `committed`.
  void BothReady(const fair::SecretFleet& committed) {
    // The host's three messages come first, so Bea's Done Placing already finds the opponent
    // ready. The fleet is a parameter because a case may commit to an altered one, while later
    // answers are read from hostFleet.
    FromHost("=OTH=N=Mallory=");
    FromHost(wire::EncodeCommitment(fair::CommitTo(committed, Sha256)));
    FromHost(std::string(wire::kReadyText));
    Do([this] { g.placement().PlaceForMe(); });
    Do([this] { g.OnDonePlacing(); });
    Do([this] { g.Play(); });
  }
  // Bea fires at the host's board: her shot goes out and waits for its answer.
  void BeaFires(int column, int row) {
    Do([this, column, row] { g.OnBoardClick(Control::Board1, CellX(column), CellY(row)); });
  }
  // The host fires at Bea's board (her fleet is on board 2 here, board 1 on the wire).
  void HostFires(int column, int row) {
    FromHost(wire::EncodeMove(1, column, row));
  }
  // The honest answer to Bea's shot at a cell of the host's fleet.
  std::string HonestAnswer(int column, int row, std::set<Cell>& hits) const {
    // Pass the same `hits` for the whole game, since a ship is announced as sunk only when all its
    // cells are in it. With the Destroyer at (6,9)-(7,9), the answer at (6,9) carries no sinking
    // and the one at (7,9) does.
    const fair::CellOpening& cell = hostFleet.cells[fair::CellIndex({column, row})];
    wire::Answer answer{cell, std::nullopt};
    if (cell.ship) {
      // The cell goes in before ShipFinishedBy looks, so that the finishing shot counts towards
      // its own ship.
      hits.insert({column, row});
      answer.sunk = ShipFinishedBy(hostFleet, hits, {column, row});
    }
    return wire::EncodeAnswer(answer);
  }
  // Bea's ship cells and the host's water, in scan order.
  std::vector<Cell> BeasShips() const {
    // Read from the match, because PlaceForMe decides where Bea's ships go; before BothReady the
    // list would be empty.
    std::vector<Cell> cells;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (g.match().cell(2, c, r).ShipType != kNoShip) cells.emplace_back(c, r);
    return cells;
  }
  std::vector<Cell> HostWater() const {
    // Taken from hostFleet as it stands, so a case that has moved one of the ship cells still gets
    // water that agrees with its altered fleet.
    std::vector<Cell> cells;
    for (const fair::CellOpening& cell : hostFleet.cells)
      if (!cell.ship) cells.emplace_back(cell.cell.column, cell.cell.row);
    return cells;
  }
  // The host sinks Bea's fleet while Bea fires at water, answered honestly.
  void HostSinksBea() {
    std::set<Cell> hits;
    const std::vector<Cell> water = HostWater();
    std::size_t w = 0;
    for (const Cell& target : BeasShips()) {
      if (g.match().over()) return;
      HostFires(target.first, target.second);
      // The hit on Bea's last ship cell ends the match, so she has no shot in reply: over a full
      // game the host fires 17 times and Bea 16.
      if (g.match().over()) return;
      BeaFires(water[w].first, water[w].second);
      FromHost(HonestAnswer(water[w].first, water[w].second, hits));
      ++w;
    }
  }
  // h.net.sent is not cleared between steps, so a count taken from here covers the whole game so
  // far.
  std::vector<std::string> Sent(std::string_view tag) const {
    std::vector<std::string> out;
    for (const std::string& text : h.net.sent)
      if (wire::SplitTag(text).tag == tag) out.push_back(text);
    return out;
  }
  std::string ScoreFile() const {
    // A score file that does not exist leaves the stream empty, so "" means no score whether or
    // not the file is there.
    std::ifstream in(g.scores().record().Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Declared before h, which is given its address, so that it is built first and destroyed last.
  SodiumCrypto crypto;
  // Handing over a crypto is what makes the game a fair one; the plain pair in the last test gets
  // none.
  Harness h{nullptr, &crypto};
  Game& g = h.game;
  fair::SecretFleet hostFleet;
};

// The fixture inherits Table rather than holding the setup itself, so that the cheating cases can
// also build a fresh Table each, outside the fixture.
class FairGameTest : public ::testing::Test, protected Table {};

// Bea's placing sends one commitment and no ship. Since the host's commitment tells her just as
// little, board 1 on her side has to stay kNoShip in every cell even after both are ready.
TEST_F(FairGameTest, NoFleetCrossesAndTheChatGivesTheCode) {
  BothReady(hostFleet);
  EXPECT_TRUE(Sent(wire::kPlaceTag).empty());
  ASSERT_EQ(Sent(wire::kCommitTag).size(), 1u);
  EXPECT_TRUE(std::find(h.chat.lines.begin(), h.chat.lines.end(),
                        net::PrivateGameText("123 456")) != h.chat.lines.end());
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      EXPECT_EQ(g.match().cell(1, c, r).ShipType, kNoShip) << "the host's fleet stays unknown";
}

TEST_F(FairGameTest, AShotLandsWhenItsAnswerChecksOut) {
  BothReady(hostFleet);
  HostFires(9, 9);  // the host, player 1, fires first: Bea answers it
  ASSERT_EQ(Sent(wire::kAnswerTag).size(), 1u);
  // The host's shot has already played its sounds; without this they would be taken for sounds of
  // Bea's unanswered shot.
  h.sounds.played.clear();
  BeaFires(0, 0);
  BeaFires(1, 1);  // a second click while the first shot waits
  EXPECT_EQ(Sent(wire::kMoveTag).size(), 1u);
  EXPECT_TRUE(h.sounds.played.empty()) << "nothing lands before the answer";
  EXPECT_EQ(g.match().cell(1, 0, 0).State, kUntouched);
  std::set<Cell> hits;
  FromHost(HonestAnswer(0, 0, hits));
  EXPECT_EQ(g.match().cell(1, 0, 0).State, kHit);
  EXPECT_EQ(h.ui.status(), kHitText);
  // A hit does not keep the turn: once the answer is applied it goes back to the host, player 1.
  EXPECT_EQ(g.match().onTurn(), 1);
}

// The shooter's click is silent until the answer comes: it goes out before the shot's sounds
// hold this window, and so does the fleet's opening with the shot that sinks it.
TEST_F(FairGameTest, ThePeersShotIsAnsweredBeforeItsSoundsPlay) {
  BothReady(hostFleet);
  const std::vector<Cell> targets = BeasShips();
  const std::vector<Cell> water = HostWater();
  std::set<Cell> hits;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Each round is judged by its own events, so the log starts empty before the host's shot.
    h.log.clear();
    HostFires(targets[i].first, targets[i].second);
    const bool last = i + 1 == targets.size();
    std::vector<std::string> before;  // what went out before the first sound
    bool sounded = false;
    // The log holds sends and sounds in the order they happened. Once the first sound is seen no
    // later send is collected, so an answer sent after it would be missing from `before`.
    for (const Event& e : h.log) {
      if (e.what == "sound") sounded = true;
      if (e.what == "send" && !sounded) before.push_back(std::string(wire::SplitTag(e.text).tag));
    }
    EXPECT_TRUE(sounded) << i;
    const std::vector<std::string> expected =
        last ? std::vector<std::string>{std::string(wire::kAnswerTag),
                                        std::string(wire::kOpenTag)}
             : std::vector<std::string>{std::string(wire::kAnswerTag)};
    EXPECT_EQ(before, expected) << "shot " << i;
    // Unlike the log, the sent texts pile up over the rounds, so after shot i there must be i + 1
    // answers: one a shot, never two.
    EXPECT_EQ(Sent(wire::kAnswerTag).size(), i + 1);
    if (last) break;
    BeaFires(water[i].first, water[i].second);
    FromHost(HonestAnswer(water[i].first, water[i].second, hits));
  }
  EXPECT_TRUE(g.match().over());
}

TEST_F(FairGameTest, TheWinCountsOnlyOnceTheLosersFleetIsOpenedAndChecked) {
  BothReady(hostFleet);
  std::set<Cell> hits;
  std::vector<Cell> targets;
  for (const fair::CellOpening& cell : hostFleet.cells)
    if (cell.ship) targets.emplace_back(cell.cell.column, cell.cell.row);
  // Bea's own water, where the host can fire without sinking anything. The host moves first, so
  // each round needs one such cell before Bea's hit.
  const std::vector<Cell> water = [this] {
    std::vector<Cell> cells;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (g.match().cell(2, c, r).ShipType == kNoShip) cells.emplace_back(c, r);
    return cells;
  }();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    HostFires(water[i].first, water[i].second);
    BeaFires(targets[i].first, targets[i].second);
    FromHost(HonestAnswer(targets[i].first, targets[i].second, hits));
  }
  EXPECT_FALSE(g.match().over()) << "the win waits for the fleet";
  EXPECT_TRUE(Sent(wire::kOpenTag).empty());
  EXPECT_EQ(ScoreFile(), "");
  // The honest opening is what settles the game: all 17 hits had been answered, yet the match was
  // still running and the score file empty.
  FromHost(wire::EncodeOpening(hostFleet));
  EXPECT_TRUE(g.match().over());
  EXPECT_EQ(Sent(wire::kOpenTag).size(), 1u) << "the winner opens in turn";
  EXPECT_NE(ScoreFile().find("Bea"), std::string::npos);
}

TEST_F(FairGameTest, EachCheatEndsTheGameWithItsTextAndNoScore) {
  // `play` stages the whole cheat on a fresh table; `text` is what both the status line and the
  // last box must then say.
  struct Case {
    const char* what;
    std::function<void(Table&)> play;
    std::string_view text;
  };
  const Case cases[] = {
      {"a hit answered as a miss",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostFires(9, 9);
         t.BeaFires(0, 0);  // the host's Aircraft Carrier
         std::set<Cell> hits;
         std::string answer = t.HonestAnswer(0, 0, hits);
         // The cell is (0,0), so the first "=1=" in the text is the ship flag and not a
         // coordinate. The salt stays as it was, so the changed flag no longer fits the
         // commitment.
         answer.replace(answer.find("=1="), 3, "=0=");
         t.FromHost(answer);
       },
       net::kFaultBadOpening},
      {"a cell opened with the wrong salt",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostFires(9, 9);
         t.BeaFires(9, 9);
         std::set<Cell> hits;
         std::string answer = t.HonestAnswer(9, 9, hits);
         // The text ends in '=', and an answer at water has the salt as its last field, so size()
         // - 2 is the salt's last digit. It is swapped for another valid digit: the message still
         // parses and only the opening fails.
         char& digit = answer[answer.size() - 2];
         digit = digit == '0' ? '1' : '0';
         t.FromHost(answer);
       },
       net::kFaultBadOpening},
      {"17 ship cells that are not five ships",
       [](Table& t) {
         // The Destroyer's second cell moved off its line.
         t.hostFleet.cells[fair::CellIndex({7, 9})].ship = false;
         t.hostFleet.cells[fair::CellIndex({9, 0})].ship = true;
         // The change is made before BothReady, so the commitment covers it and every opening
         // checks out. There are still 17 ship cells, but the Destroyer now runs from (6,9) to
         // (9,0), which only the check of the whole fleet can refuse.
         t.hostFleet.ships[FleetSlot(kDestroyer)].last = {9, 0};
         t.BothReady(t.hostFleet);
         t.HostSinksBea();
         t.FromHost(wire::EncodeOpening(t.hostFleet));
       },
       net::kFaultIllegalFleet},
      {"the end's opening with another fleet's cells under the committed ships",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostSinksBea();
         fair::SecretFleet opened = t.hostFleet;
         // Only the cells are exchanged and the ships stay the committed ones. Together with the
         // next case this shows that the commitment binds both halves of the opening.
         opened.cells = Conceal(kFleetB).cells;
         t.FromHost(wire::EncodeOpening(opened));
       },
       net::kFaultBadOpening},
      {"the end's opening with another fleet's ships over the committed cells",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostSinksBea();
         fair::SecretFleet opened = t.hostFleet;
         opened.ships = Conceal(kFleetB).ships;
         t.FromHost(wire::EncodeOpening(opened));
       },
       net::kFaultBadOpening},
      {"a sunk ship left unannounced",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostFires(9, 9);
         t.BeaFires(6, 9);
         std::set<Cell> hits;
         t.FromHost(t.HonestAnswer(6, 9, hits));
         t.HostFires(9, 8);
         t.BeaFires(7, 9);  // the Destroyer's last cell: answered without the sinking
         fair::CellOpening last = t.hostFleet.cells[fair::CellIndex({7, 9})];
         // Flag and salt are the true ones, so the answer passes when it comes. The missing
         // sinking shows only when the opened fleet is set against the earlier answers, which is
         // why the game is played to its end first.
         t.FromHost(wire::EncodeAnswer({last, std::nullopt}));
         t.HostSinksBea();
         t.FromHost(wire::EncodeOpening(t.hostFleet));
       },
       net::kFaultUnannouncedSink},
      {"the shooter's win with a sinking left unannounced",
       [](Table& t) {
         // Bea hits all 17 cells; the Destroyer's two are answered as ship, never as sunk.
         t.BothReady(t.hostFleet);
         // The Destroyer's cells never enter this set, as their answers are built by hand below;
         // the other four ships are still announced honestly.
         std::set<Cell> hits;
         std::vector<Cell> water;  // on Bea's board, for the host's shots between hers
         for (int c = 0; c < kGridSize; ++c)
           for (int r = 0; r < kGridSize; ++r)
             if (t.g.match().cell(2, c, r).ShipType == kNoShip) water.emplace_back(c, r);
         std::size_t w = 0;
         for (const fair::CellOpening& cell : t.hostFleet.cells) {
           if (!cell.ship) continue;
           t.HostFires(water[w].first, water[w].second);
           ++w;
           t.BeaFires(cell.cell.column, cell.cell.row);
           const fair::ShipOpening& destroyer = t.hostFleet.ships[FleetSlot(kDestroyer)];
           // A ship's `first` is its top or left end, so being between the two ends in both
           // directions means being on it: columns 6 to 7 and row 9 to 9 for the Destroyer.
           const bool onDestroyer = cell.cell.column >= destroyer.first.column &&
                                    cell.cell.column <= destroyer.last.column &&
                                    cell.cell.row >= destroyer.first.row &&
                                    cell.cell.row <= destroyer.last.row;
           if (onDestroyer)
             t.FromHost(wire::EncodeAnswer({cell, std::nullopt}));
           else
             t.FromHost(t.HonestAnswer(cell.cell.column, cell.cell.row, hits));
         }
         t.FromHost(wire::EncodeOpening(t.hostFleet));
       },
       net::kFaultUnannouncedSink},
      {"a drop when the final check is due",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostSinksBea();
         // By now Bea's fleet is sunk and the host owes its own opening. Dropping the connection
         // at this point counts as a fault instead of an ordinary lost connection.
         t.Do([&t] { t.g.internet().TCPClientError(10054, "Connection reset by peer"); });
       },
       net::kFaultSilentDrop},
      {"an earlier answer replayed",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostFires(9, 9);
         t.BeaFires(9, 9);
         std::set<Cell> hits;
         const std::string answer = t.HonestAnswer(9, 9, hits);
         t.FromHost(answer);
         // The text is valid and fits the commitment, but the first copy has already settled the
         // shot, so no shot is waiting for this one.
         t.FromHost(answer);
       },
       net::kFaultFalseAnswer},
      {"a second commitment, to another fleet, before play",
       [](Table& t) {
         t.FromHost("=OTH=N=Mallory=");
         t.FromHost(wire::EncodeCommitment(fair::CommitTo(t.hostFleet, Sha256)));
         t.FromHost(wire::EncodeCommitment(fair::CommitTo(Conceal(kFleetB), Sha256)));
       },
       net::kFaultMalformed},
      {"a second commitment, to another fleet, once play has begun",
       [](Table& t) {
         t.BothReady(t.hostFleet);
         t.HostFires(9, 9);
         t.FromHost(wire::EncodeCommitment(fair::CommitTo(Conceal(kFleetB), Sha256)));
       },
       net::kFaultMalformed},
      {"a commitment far over any bound",
       [](Table& t) {
         // 65,536 digits, sent before even a name, so the refusal cannot depend on how far the
         // game has come.
         t.FromHost("=CMT=" + std::string(1 << 16, 'a') + "=");
       },
       net::kFaultMalformed},
  };
  for (const Case& tc : cases) {
    // A new table for each case, since a fault ends the game and leaves its box and status behind.
    Table t;
    tc.play(t);
    EXPECT_EQ(t.h.ui.status(), tc.text) << tc.what;
    // This has to be an ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(t.h.ui.boxes.empty()) << tc.what;
    EXPECT_EQ(t.h.ui.boxes.back().text, tc.text) << tc.what;
    EXPECT_TRUE(t.g.match().over()) << tc.what;
    EXPECT_FALSE(t.g.match().playing()) << tc.what;
    EXPECT_EQ(t.ScoreFile(), "") << tc.what << ": no score";
  }
}

TEST(FairGamePair, TwoHonestProgramsPlayAWholeGameAsTheyWouldWithoutIt) {
  SodiumCrypto crypto;
  MemoryPair fair(&crypto);
  fair.Connect("Anna", "Bea");
  ASSERT_TRUE(fair.PlayToTheHostsWin());
  // Pointers to the ends, so that neither end's list of sent texts is copied; both directions are
  // checked.
  for (const MemoryLink::End* end : {&fair.link.a, &fair.link.b})
    for (const std::string& text : end->sent)
      EXPECT_NE(wire::SplitTag(text).tag, wire::kPlaceTag) << "no fleet crosses";
  // At the end each side holds the other's whole fleet, for the view of both fleets.
  EXPECT_EQ(FleetFault(fair.host.game, 1), "");
  // Board 1 is the opponent's on either side, and an empty text means that the fleet there is
  // whole and legal.
  EXPECT_EQ(FleetFault(fair.joiner.game, 1), "");
  // The same boxes as a game without it: the host's win and score, the joiner's defeat.
  MemoryPair plain;
  plain.Connect("Anna", "Bea");
  ASSERT_TRUE(plain.PlayToTheHostsWin());
  // Only the boxes are compared, since the messages themselves differ between a fair game and a
  // plain one.
  EXPECT_EQ(fair.host.Only("box"), plain.host.Only("box"));
  EXPECT_EQ(fair.joiner.Only("box"), plain.joiner.Only("box"));
}

}  // namespace
}  // namespace kw::test
