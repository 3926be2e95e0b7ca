/*
 * Feeds messages straight into one side of a connected pair, as if the other side had sent them,
 * and checks what the receiver makes of them. Most of the work is in two tables: kRows holds
 * messages that must change nothing, kTaken unusual ones that must still be applied. For each row
 * Reach first plays the game to the phase the row names; then Deliver hands the text to the host.
 * Refusal is proved by comparing Dump before and after, along with boxes, sounds, sent texts and
 * one note in the chat. The tests after the tables cover overlapping ships, the joiner's side,
 * floods and names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/FleetTable.h"
#include "net/InternetPair.h"
#include "net/WireCodec.h"
#include "support/ShipLines.h"

namespace kw::test {
namespace {

// Compared word for word with the whole chat, so a second note or any other line fails a test as
// well.
constexpr const char* kNote = "An invalid message from the opponent was ignored.";

// Everything of the game at one machine that a message could change, so that "unchanged"
// means unchanged: the match, the placement, the hand-over and the session.
std::string Dump(Game& g) {
  // The tests can only notice a change in what is written here. State that a message can newly
  // reach has to be added, or a refused message could alter it unseen.
  const Match& m = g.match();
  std::ostringstream out;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        const TCell& cell = m.cell(p, c, r);
        out << int(cell.ShipType) << int(cell.State) << cell.StartCol << cell.StartRow
            << cell.EndCol << cell.EndRow << ' ';
      }
  out << '|' << int(m.kind()) << m.onTurn() << m.opponent() << int(m.phase()) << m.placing()
      << m.playing() << m.over() << m.name(1) << '/' << m.name(2) << m.tally(1) << m.tally(2);
  // The sunk flags are kept apart from the cells, so they are written out for both players too.
  for (int p = 1; p <= 2; ++p)
    for (bool f : m.sunk(p)) out << f;
  ShipPlacement& placement = g.placement();
  out << '|' << placement.round() << placement.pending() << int(placement.chosen());
  for (std::uint8_t type : kFleetTypes) out << placement.placed(type);
  InternetSession& session = g.internet();
  out << '|' << g.turns().handOverShowing() << session.disconnected()
      << session.opponentDonePlacing() << session.localDonePlacing()
      << static_cast<int>(session.role()) << session.seat() << int(session.link());
  return out.str();
}

enum class Phase { Placing, HostsTurn, JoinersTurn, Over };

class HostilePeer : public InternetGame {
 protected:
  // The rows depend on the exact cells used here, so moving a ship or a shot can make a row test
  // something else, or nothing.
  void Reach(Phase phase) {
    if (phase == Phase::Placing) {
      // Two of the joiner's ships have come; the host is placing.
      Deliver(wire::EncodePlace(1, kAircraftCarrier, 5, 1, 5, 5));
      Deliver(wire::EncodePlace(1, kKeelwar, 1, 8, 4, 8));
      // With one ship of its own placed, the host's placement is half done, and Dump would show it
      // if a message disturbed that.
      PlaceShipByHand(host, kFleetA[0]);
      return;
    }
    BothReady();
    Play(host);
    Play(joiner);
    if (phase == Phase::HostsTurn) return;
    if (phase == Phase::Over) {
      // The joiner wins: its turn would come next, were the game not over.
      PlayOut(WaterCells(kFleetB), ShipCells(kFleetA));
      // It would be player 2's turn, so the row's "=MOV=1=5=5=" cannot be refused for coming out
      // of turn, only because the match is over. A failed ASSERT leaves just this method, not the
      // test that called it.
      ASSERT_TRUE(host.match().over());
      ASSERT_EQ(host.match().onTurn(), 2);
      return;
    }
    // Three shots make it the joiner's turn with (0,0) already hit, which the row "=MOV=1=0=0="
    // needs. Each shot is pumped across before the next, because the other side may fire only once
    // it has seen it.
    Fire(host, 9, 9);
    Pump();
    Fire(joiner, 0, 0);  // a hit on the host's Aircraft Carrier
    Pump();
    Fire(host, 9, 8);
    Pump();
  }
  // Goes past the link and the joiner's program, so any text can arrive, and the joiner's own game
  // knows nothing of it.
  void Deliver(const std::string& text) {
    host.gate().Run([this, text] { host.internet().TCPServerDataArrival(text); });
  }
};

struct Row {
  Phase phase;
  const char* what;
  std::string text;
};

// GoogleTest finds this by its name and argument and shows the row's description when a test
// fails, in place of the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) { *out << row.what; }

// Several rows are wrong only because of what Reach has set up. "=PLC=1=2=5=3=7=3=" is a proper
// ship of three cells, but (5,3) already lies under the ship at (5,1)-(5,5); "=PLC=1=1=0=0=0=4="
// lies on free cells, but type 1 has already come.
const std::vector<Row> kRows = {
    {Phase::Placing, "empty", ""},
    {Phase::Placing, "no =", "MSGhello"},
    {Phase::Placing, "an unknown tag", "=XYZ=1=2="},
    {Phase::Placing, "a lower-case tag", "=plc=1=2=0=0=0=2="},
    {Phase::Placing, "an over-long field", "=PLC=1=2=0=0=0=002="},
    {Phase::Placing, "a number that is not an integer", "=PLC=1=2=0=0=0=2.0="},
    {Phase::Placing, "a negative number", "=PLC=1=2=0=-1=0=1="},
    {Phase::Placing, "a huge number", "=PLC=1=2=0=0=0=99999999999999999999="},
    {Phase::Placing, "too few fields", "=PLC=1=2=0=0=0="},
    {Phase::Placing, "an unknown OTH kind", "=OTH=X=1="},
    {Phase::Placing, "a cell off the grid", "=PLC=1=2=8=0=10=0="},
    {Phase::Placing, "an overlapping ship", "=PLC=1=2=5=3=7=3="},
    {Phase::Placing, "a bent ship", "=PLC=1=2=0=0=2=2="},
    {Phase::Placing, "a ship of the wrong length", "=PLC=1=2=0=0=0=3="},
    {Phase::Placing, "a type sent twice", "=PLC=1=1=0=0=0=4="},
    {Phase::Placing, "a ship for the receiver's own board", "=PLC=2=2=7=7=9=7="},
    {Phase::Placing, "a ready notice before five ships", "=OTH=R="},
    {Phase::Placing, "a shot before both fleets are placed", "=MOV=1=3=7="},
    {Phase::Placing, "a name notice without its name field", "=OTH=N="},
    {Phase::Placing, "a name notice without even its kind's =", "=OTH=N"},
    {Phase::Placing, "a placement whose tag is not closed by =", "=PLCx1=2=7=7=9=7="},
    {Phase::Placing, "a chat line whose tag is not closed by =", "=MSGhi="},
    {Phase::HostsTurn, "a PLC after the ready notice", "=PLC=1=2=0=0=0=2="},
    {Phase::HostsTurn, "a second ready notice", "=OTH=R="},
    {Phase::HostsTurn, "a shot out of turn", "=MOV=1=3=7="},
    {Phase::HostsTurn, "a malformed shot", "=MOV=1=3="},
    {Phase::JoinersTurn, "a shot at a cell already hit", "=MOV=1=0=0="},
    {Phase::JoinersTurn, "a shot at the shooter's own fleet", "=MOV=2=3=3="},
    {Phase::JoinersTurn, "a shot whose board field is 0", "=MOV=0=3=3="},
    {Phase::JoinersTurn, "a shot whose board field is 9", "=MOV=9=3=3="},
    {Phase::JoinersTurn, "a cell off the grid", "=MOV=1=3=10="},
    {Phase::JoinersTurn, "a shot whose tag is not closed by =", "=MOVx1=5=5="},
    {Phase::JoinersTurn, "a shot with a field that is no number", "=MOV=1=1/=3="},
    {Phase::Over, "a shot after the end", "=MOV=1=5=5="},
    {Phase::Over, "a placement after the end", "=PLC=1=2=0=0=0=2="},
};

class InvalidMessage : public HostilePeer, public ::testing::WithParamInterface<Row> {};

TEST_P(InvalidMessage, LeavesTheGameAsItWas) {
  const Row& row = GetParam();
  Reach(row.phase);
  const std::string before = Dump(host);
  // Reaching the phase may itself have shown boxes, played sounds and sent texts, so the counts
  // are taken now and compared afterwards.
  const std::size_t boxes = h.Only("box").size();
  const std::size_t sounds = h.sounds.played.size();
  const std::size_t sent = pair.link.a.sent.size();
  h.chat.lines.clear();

  Deliver(row.text);
  // The same text a second time: it must change as little as the first and add no second note.
  Deliver(row.text);

  EXPECT_EQ(Dump(host), before);
  EXPECT_EQ(h.Only("box").size(), boxes) << "no error box";
  EXPECT_EQ(h.sounds.played.size(), sounds);
  EXPECT_EQ(pair.link.a.sent.size(), sent) << "nothing is answered";
  EXPECT_EQ(h.chat.lines, (Strings{kNote})) << "noted once a game";
  EXPECT_TRUE(pair.link.a.connected);
}

INSTANTIATE_TEST_SUITE_P(HostilePeer, InvalidMessage, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a test's
                           // name, and no name twice. "no =" at index 1 becomes "no1"; the index
                           // also tells apart the two rows called "a cell off the grid".
                           std::string name;
                           for (char c : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name + std::to_string(info.index);
                         });

// What a peer may send that no program of ours writes that way, and that is still taken.
struct Taken {
  Phase phase;
  const char* what;
  std::string text;
  // Runs after the delivery and gets the host's game and harness, to look for the effect the
  // message should have had.
  std::function<void(const Game&, const NetHarness&)> check;
};

void PrintTo(const Taken& row, std::ostream* out) { *out << row.what; }

// Give the top or left end first: the loops run from the first end to the second, both included,
// and would check nothing the other way round. Each cell of a ship stores both its ends, so all of
// them are compared.
void ExpectShip(const Game& g, int type, int c1, int r1, int c2, int r2) {
  for (int c = c1; c <= c2; ++c)
    for (int r = r1; r <= r2; ++r) {
      const TCell& cell = g.match().cell(1, c, r);
      EXPECT_EQ(cell.ShipType, type) << c << "," << r;
      EXPECT_EQ(std::vector<int>({cell.StartCol, cell.StartRow, cell.EndCol, cell.EndRow}),
                std::vector<int>({c1, r1, c2, r2}))
          << "stored from its top or left end";
    }
}

// At the host the opponent is player 2 in the match, yet the name stands at Player1Name, over the
// board that shows the opponent's fleet.
void ExpectOpponentNamed(const Game& g, const NetHarness& side, const std::string& name) {
  EXPECT_EQ(g.match().name(2), name);
  EXPECT_EQ(g.match().name(1), "Anna");
  EXPECT_EQ(side.ui.captions.at(Control::Player1Name), name) << "over the opponent's board";
}

// In the last row 28 control characters and "Eve" make 31. The cut to 30 takes the final "e"
// before the controls are dropped, so "Ev" is left; in the other order the whole "Eve" would have
// remained.
const std::vector<Taken> kTaken = {
    {Phase::Placing, "a ship's ends in either order", "=PLC=1=2=9=3=7=3=",
     [](const Game& g, const NetHarness&) { ExpectShip(g, kCarrier, 7, 3, 9, 3); }},
    {Phase::Placing, "a vertical ship bottom end first", "=PLC=1=4=0=2=0=0=",
     [](const Game& g, const NetHarness&) { ExpectShip(g, kSubmarine, 0, 0, 0, 2); }},
    {Phase::Placing, "numbers with a leading zero", "=PLC=01=04=00=02=00=00=",
     [](const Game& g, const NetHarness&) { ExpectShip(g, kSubmarine, 0, 0, 0, 2); }},
    {Phase::JoinersTurn, "a shot with leading zeros", "=MOV=01=05=05=",
     [](const Game& g, const NetHarness&) {
       // The message says board 1, but the shot lands on the host's own fleet, which is board 2 in
       // its match.
       EXPECT_NE(g.match().cell(2, 5, 5).State, kUntouched);
       EXPECT_EQ(g.match().onTurn(), 1) << "the turn passed";
     }},
    {Phase::Placing, "a second name notice while placing", "=OTH=N=Eve=",
     [](const Game& g, const NetHarness& side) { ExpectOpponentNamed(g, side, "Eve"); }},
    {Phase::HostsTurn, "a name notice mid-game", "=OTH=N=Eve=",
     [](const Game& g, const NetHarness& side) { ExpectOpponentNamed(g, side, "Eve"); }},
    {Phase::Over, "a name notice after the end", "=OTH=N=Eve=",
     [](const Game& g, const NetHarness& side) { ExpectOpponentNamed(g, side, "Eve"); }},
    {Phase::Placing, "an empty name field",
     "=OTH=N==", [](const Game& g, const NetHarness& side) { ExpectOpponentNamed(g, side, ""); }},
    {Phase::Placing, "a name cut to 30 characters before its controls go",
     "=OTH=N=" + std::string(28, '\x01') + "Eve=",
     [](const Game& g, const NetHarness& side) { ExpectOpponentNamed(g, side, "Ev"); }},
};

class TakenMessage : public HostilePeer, public ::testing::WithParamInterface<Taken> {};

TEST_P(TakenMessage, IsAppliedWithoutANote) {
  const Taken& row = GetParam();
  Reach(row.phase);
  // Reach may have left lines in the chat; only what this message adds should count.
  h.chat.lines.clear();
  Deliver(row.text);
  row.check(host, h);
  EXPECT_TRUE(h.chat.lines.empty()) << "nothing was refused";
  EXPECT_TRUE(pair.link.a.connected);
  EXPECT_FALSE(host.internet().disconnected());
}

INSTANTIATE_TEST_SUITE_P(HostilePeer, TakenMessage, ::testing::ValuesIn(kTaken),
                         [](const ::testing::TestParamInfo<Taken>& info) {
                           std::string name;
                           for (char c : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name + std::to_string(info.index);
                         });

// A peer's ship is taken only on a free line of the board, its far end included, whichever
// end comes first in the message.
TEST(PeerPlacement, IsTakenOnlyWhereItOverlapsNoShipAlreadyReceived) {
  for (const ShipLine& line : ShipLines()) {
    SCOPED_TRACE(line.what);
    MemoryPair pair;
    pair.Connect("Anna", "Bea");
    Game& host = pair.host.game;
    auto deliver = [&](const std::string& text) {
      host.gate().Run([&] { host.internet().TCPServerDataArrival(text); });
    };
    const ShipAt& e = line.existing;
    deliver(wire::EncodePlace(1, e.type, e.c1, e.r1, e.c2, e.r2));
    ASSERT_TRUE(pair.host.chat.lines.empty());
    // A second game, without any connection, is given the ships that ought to be on the board: the
    // first one, and the new one only if it fits.
    Harness expected;
    expected.game.ResetGame();
    PutShip(expected.game, 1, e);
    if (line.fits) PutShip(expected.game, 1, LaidShip(line));

    // The message starts at line.first and ends here, so a line can run towards the top or left as
    // well.
    const Cell far = FarEnd(line);
    deliver(wire::EncodePlace(1, line.type, line.first.first, line.first.second, far.first,
                              far.second));

    // Whole boards are compared, so a refused ship that left even one cell behind would show.
    EXPECT_EQ(host.match().boards(), expected.game.match().boards());
    EXPECT_EQ(pair.host.chat.lines, line.fits ? Strings{} : Strings{kNote});
  }
}

// At the joiner, the host's ready notice is not enough for a shot: the joiner's own Done
// Placing has to come first, whether its fleet is still being placed or already whole.
TEST(AtTheJoiner, AShotBeforeItsOwnDonePlacingIsRefused) {
  for (bool wholeFleet : {false, true}) {
    SCOPED_TRACE(wholeFleet ? "the joiner's fleet placed" : "the joiner still placing");
    MemoryPair p;
    p.Connect("Anna", "Bea");
    Game& host = p.host.game;
    Game& joiner = p.joiner.game;
    for (const ShipAt& ship : kFleetA) PlaceShipByHand(host, ship);
    DonePlacing(host);
    // The host's ships and ready notice cross now, so the joiner knows that its opponent is done
    // while it is not done itself.
    p.link.PumpAll();
    ASSERT_TRUE(joiner.internet().opponentDonePlacing());
    PlaceShipByHand(joiner, kFleetB[0]);  // the Aircraft Carrier at (5,1)-(5,5)
    if (wholeFleet)
      for (const ShipAt& ship : kFleetB) PlaceShipByHand(joiner, ship);
    // Makes sure that the two rounds really differ: one ship placed in the first, all five in the
    // second.
    ASSERT_EQ(joiner.placement().AllPlaced(), wholeFleet);
    const std::string before = Dump(joiner);
    const std::size_t sounds = p.joiner.sounds.played.size();
    p.joiner.chat.lines.clear();

    // Such a shot as the host sends once play has begun: at the Aircraft Carrier, then water.
    for (const char* shot : {"=MOV=1=5=1=", "=MOV=1=0=9="})
      joiner.gate().Run([&] { joiner.internet().TCPClientDataArrival(shot); });

    EXPECT_EQ(Dump(joiner), before);
    EXPECT_EQ(p.joiner.sounds.played.size(), sounds);
    // Two shots were refused, one at a ship and one at water, but there is one note for the game.
    EXPECT_EQ(p.joiner.chat.lines, (Strings{kNote}));

    // Once the joiner is done, the same shot counts.
    if (!wholeFleet)
      for (std::size_t i = 1; i < kFleetB.size(); ++i) PlaceShipByHand(joiner, kFleetB[i]);
    DonePlacing(joiner);
    p.link.PumpAll();
    joiner.gate().Run([&] { joiner.internet().TCPClientDataArrival("=MOV=1=5=1="); });
    // The same shot at (5,1) was refused before. That it hits now shows that the refusal left no
    // mark on the cell and did not use up the shot.
    EXPECT_EQ(joiner.match().cell(2, 5, 1).State, kHit);
    EXPECT_EQ(joiner.match().onTurn(), 2);
  }
}

TEST_F(HostilePeer, TheNoteComesOnceAGameAndLegalMessagesStillCount) {
  Deliver("=XYZ=");
  // Well formed, but 9 is no type of ship; as the second invalid message of the game it adds no
  // note, while the chat line after it still gets through.
  Deliver("=PLC=1=9=0=0=0=0=");
  Deliver("=MSG=still here=");
  EXPECT_EQ(h.chat.lines, (Strings{kNote, "still here"}));

  // The next internet game notes its first invalid message again.
  j.ui.newGameAnswers.push_back({GameKind::MultiPlayer, false});
  // The joiner turns to another kind of game, which ends this one. The pump lets the host learn of
  // it before the pair connects again.
  joiner.gate().Run([&] { joiner.NewGame(); });
  Pump();
  pair.Connect("Anna", "Bea");
  ASSERT_FALSE(host.internet().disconnected());
  h.chat.lines.clear();
  Deliver("=XYZ=");
  EXPECT_EQ(h.chat.lines, (Strings{kNote}));
}

TEST_F(HostilePeer, AFloodOfMessagesIsTakenInTurnAndNothingPilesUp) {
  // Shots before the fleets are placed alternate with notices of an unknown kind, 10,000 of each.
  for (int i = 0; i < 20'000; ++i) Deliver(i % 2 ? "=MOV=1=3=7=" : "=OTH=Q=");
  EXPECT_EQ(h.chat.lines, (Strings{kNote}));
  // Each delivery has been worked off before the next, so nothing is left waiting at the gate.
  EXPECT_EQ(host.gate().pending(), 0u);
  EXPECT_TRUE(h.Only("box").empty());
}

TEST_F(HostilePeer, ANameIsCutAndCleanedAndShownOverTheOpponentsBoard) {
  Deliver("=OTH=N=Eve\x07\r\nwith a name far longer than thirty=");
  // The first 30 characters are "Eve", three control characters and the 24 of "with a name far
  // longer t". The controls go after the cut, which leaves 27.
  EXPECT_EQ(host.match().name(2), "Evewith a name far longer t");
  EXPECT_EQ(h.ui.captions[Control::Player1Name], host.match().name(2));
  EXPECT_EQ(host.match().name(1), "Anna");
}

}  // namespace
}  // namespace kw::test
