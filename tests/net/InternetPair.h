// Two cores joined in memory, set up for an internet game between Anna (host) and Bea (joiner),
// with the steps of a game that tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FakeInternet.h"

namespace kw::test {

using Strings = std::vector<std::string>;

inline Strings SinkTexts(const NetHarness& side) {
  Strings out;
  for (const std::string& text : side.ui.statusHistory)
    if (text.find(" you sunk ") != text.npos) out.push_back(text);
  return out;
}

inline bool DrewShipsOn(const NetHarness& side, int player) {
  return std::any_of(side.ui.pics.begin(), side.ui.pics.end(), [player](const DrawnPic& pic) {
    return pic.player == player && pic.picture != Picture::Hit1 && pic.picture != Picture::Miss1 &&
           pic.picture != Picture::Position;
  });
}

// Ships of one board against the same ships on another, cell by cell.
inline bool SameShips(const Game& a, int boardA, const Game& b, int boardB) {
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      const TCell& x = a.match().cell(boardA, c, r);
      const TCell& y = b.match().cell(boardB, c, r);
      if (x.ShipType != y.ShipType || x.StartCol != y.StartCol || x.StartRow != y.StartRow ||
          x.EndCol != y.EndCol || x.EndRow != y.EndRow)
        return false;
    }
  return true;
}

// Anna hosts and Bea joins, at two cores joined in memory.
class InternetGame : public ::testing::Test {
 protected:
  void SetUp() override {
    pair.Connect("Anna", "Bea");
    ASSERT_EQ(host.internet().seat(), 1);
    ASSERT_EQ(joiner.internet().seat(), 2);
  }
  void Pump() { pair.link.PumpAll(); }
  void PlaceAll(Game& g, const Fleet& fleet) {
    for (const ShipAt& ship : fleet) PlaceShipByHand(g, ship);
  }
  // Both fleets placed by hand and announced, the joiner first.
  void BothReady() {
    PlaceAll(joiner, kFleetB);
    DonePlacing(joiner);
    Pump();
    PlaceAll(host, kFleetA);
    DonePlacing(host);
    Pump();
  }
  // Shots in turn until one side has won: the host at `hostAims`, the joiner at `joinerAims`.
  void PlayOut(const std::vector<Cell>& hostAims, const std::vector<Cell>& joinerAims) {
    ASSERT_TRUE(test::PlayOut(host, joiner, hostAims, joinerAims, [this] { Pump(); }));
  }

  MemoryPair pair;
  NetHarness& h = pair.host;
  NetHarness& j = pair.joiner;
  Game& host = pair.host.game;
  Game& joiner = pair.joiner.game;
};

}  // namespace kw::test
