// What the joiner takes of the host's placements and shots: each condition of the refusal
// broken alone, with every other one met, and the message that meets them all.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "net/InternetPair.h"
#include "net/WireCodec.h"

namespace kw::test {
namespace {

// The base of a placement: the joiner is placing and has the host's Aircraft Carrier at
// (0,0)-(4,0). The base of a shot: both fleets are done and it is the host's turn.
enum class Kind { Placement, Shot };

// As the host sends them: its ships for the joiner's board 1, its shots at the joiner's fleet.
const std::string kKeelwarAt02 = wire::EncodePlace(1, kKeelwar, 0, 2, 0, 5);
const std::string kShotAt51 = wire::EncodeMove(1, 5, 1);  // the joiner's Aircraft Carrier

// The message without its last field.
std::string Cut(const std::string& text) {
  return text.substr(0, text.rfind('=', text.size() - 2) + 1);
}

struct Case {
  const char* what;
  Kind kind;
  std::string text;
  std::function<void(MemoryPair&)> breakOne;  // at the joiner, when not the text's
  bool taken = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// A shot by one side, and what it sent delivered to the other.
void Shoot(MemoryPair& pair, Game& g, int column, int row) {
  Fire(g, column, row);
  pair.link.PumpAll();
}
// As another game started or a loaded one going on at the joiner leaves it.
void LeaveTheInternetGame(MemoryPair& pair) {
  pair.joiner.game.internet().TakeSeat(InternetRole::None);
}
void EndTheGame(MemoryPair& pair) { pair.joiner.game.match().End(); }

const std::vector<Case> kCases = {
    {"a placement with every condition met", Kind::Placement, kKeelwarAt02, nullptr, true},
    {"a placement that does not parse", Kind::Placement, Cut(kKeelwarAt02), nullptr},
    {"a placement outside the internet seating", Kind::Placement, kKeelwarAt02,
     LeaveTheInternetGame},
    {"a placement after the end", Kind::Placement, kKeelwarAt02, EndTheGame},
    {"a placement after the ready notice", Kind::Placement, kKeelwarAt02,
     // As a game saved after the notice goes on: the host's fleet is not whole here yet.
     [](MemoryPair& pair) { pair.joiner.game.internet().RestorePlacing(true, false); }},
    {"a placement for the joiner's own board", Kind::Placement,
     wire::EncodePlace(2, kKeelwar, 0, 2, 0, 5), nullptr},
    {"a placement of a type already there", Kind::Placement,
     wire::EncodePlace(1, kAircraftCarrier, 0, 2, 0, 6), nullptr},
    {"a placement over a ship already there", Kind::Placement,
     wire::EncodePlace(1, kKeelwar, 0, 0, 0, 3), nullptr},

    {"a shot with every condition met", Kind::Shot, kShotAt51, nullptr, true},
    {"a shot that does not parse", Kind::Shot, Cut(kShotAt51), nullptr},
    {"a shot outside the internet seating", Kind::Shot, kShotAt51, LeaveTheInternetGame},
    {"a shot after the end", Kind::Shot, kShotAt51, EndTheGame},
    {"a shot before the joiner is done placing", Kind::Shot, kShotAt51,
     // As a game saved while one side was still placing goes on.
     [](MemoryPair& pair) { pair.joiner.game.internet().RestorePlacing(true, false); }},
    {"a shot before the host is done placing", Kind::Shot, kShotAt51,
     [](MemoryPair& pair) { pair.joiner.game.internet().RestorePlacing(false, true); }},
    {"a shot on the joiner's turn", Kind::Shot, kShotAt51,
     // The host's miss at the water at (1,1) hands the turn on.
     [](MemoryPair& pair) {
       Shoot(pair, pair.host.game, 1, 1);
       EXPECT_EQ(pair.joiner.game.match().onTurn(), 2);
     }},
    {"a shot at the host's own fleet", Kind::Shot, wire::EncodeMove(2, 5, 1), nullptr},
    {"a shot at a cell already hit", Kind::Shot, kShotAt51,
     // The host hits (5,1), the joiner misses at the host's water, and it is the host's turn.
     [](MemoryPair& pair) {
       Shoot(pair, pair.host.game, 5, 1);
       Shoot(pair, pair.joiner.game, 1, 1);
       EXPECT_EQ(pair.joiner.game.match().cell(2, 5, 1).State, kHit);
       EXPECT_EQ(pair.joiner.game.match().onTurn(), 1);
     }},
};

class PeerMessage : public InternetGame, public ::testing::WithParamInterface<Case> {
 protected:
  void Deliver(const std::string& text) {
    joiner.gate().Run([this, text] { joiner.internet().TCPClientDataArrival(text); });
  }
  // What the message meeting every condition does on the joiner.
  bool Applied(Kind kind) const {
    if (kind == Kind::Shot) return joiner.match().cell(2, 5, 1).State == kHit;
    for (int row = 2; row <= 5; ++row)
      if (joiner.match().cell(1, 0, row).ShipType != kKeelwar) return false;
    return true;
  }
};

TEST_P(PeerMessage, IsTakenOnlyWithEveryConditionMet) {
  const Case& c = GetParam();
  if (c.kind == Kind::Placement) {
    Deliver(wire::EncodePlace(1, kAircraftCarrier, 0, 0, 4, 0));
  } else {
    BothReady();
    Play(host);
    Play(joiner);
  }
  ASSERT_TRUE(j.chat.lines.empty()) << "the base is a game with nothing refused";
  ASSERT_FALSE(Applied(c.kind));
  if (c.breakOne) {
    c.breakOne(pair);
    ASSERT_TRUE(j.chat.lines.empty()) << "nothing was refused on the way there";
  }
  const Boards boards = joiner.match().boards();
  const int turn = joiner.match().onTurn();
  const std::size_t sounds = j.sounds.played.size();
  const std::size_t sent = pair.link.b.sent.size();

  Deliver(c.text);

  if (c.taken) {
    EXPECT_TRUE(Applied(c.kind));
    EXPECT_TRUE(j.chat.lines.empty());
    if (c.kind == Kind::Shot) {
      EXPECT_EQ(joiner.match().onTurn(), 2) << "the turn passed";
    }
  } else {
    EXPECT_EQ(joiner.match().boards(), boards);
    EXPECT_EQ(joiner.match().onTurn(), turn);
    EXPECT_EQ(j.sounds.played.size(), sounds) << "no shot was fired";
    EXPECT_EQ(j.chat.lines, (Strings{std::string(net::kInvalidMessageNote)}));
  }
  EXPECT_EQ(pair.link.b.sent.size(), sent) << "nothing is answered";
  EXPECT_TRUE(pair.link.b.connected);
}

INSTANTIATE_TEST_SUITE_P(PeerRefusal, PeerMessage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           bool upper = true;
                           for (char ch : std::string(info.param.what)) {
                             if (ch == '\'') continue;
                             if (!std::isalnum(static_cast<unsigned char>(ch))) {
                               upper = true;
                               continue;
                             }
                             name += upper ? static_cast<char>(std::toupper(ch)) : ch;
                             upper = false;
                           }
                           return name;
                         });

}  // namespace
}  // namespace kw::test
