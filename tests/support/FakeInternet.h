// An in-memory connection
// that joins two cores the way the TCP transport does: every event is delivered later, through
// the receiving core's gate, in the order it happened.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/NetTexts.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/flow/Game.h"
#include "ui/flow/Ports.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {

// The fixture with the dialog fake and a network of the test's choosing is the common one.
using NetHarness = Harness;

// Two ends of one in-memory connection on the loopback address. Like the transport, an end
// delivers nothing once it is closed, and closing one end reports the loss to the other.
class MemoryLink {
 public:
  class End : public Network {
   public:
    MemoryLink* link = nullptr;
    End* peer = nullptr;
    Game* owner = nullptr;
    bool listening = false;
    bool connected = false;
    bool hosting = false;
    bool portTaken = false;  // another program holds the port: listening fails
    // A host's: its private port cannot be reached, so a joiner of ours lands on the documented
    // one, as a documented peer does.
    bool fairPortBlocked = false;
    bool documented = false;  // this connection is on the documented port
    int privateConnects = 0;  // the joiner's attempts on the private channel alone
    int generation = 0;
    std::vector<std::string> sent;

    bool IsOpen() const override { return connected; }
    // Set: the link is the private channel of two Keel War programs.
    std::string privateCode;
    std::string PrivateCode() const override {
      return connected && !documented ? privateCode : std::string();
    }
    // Both ends of one private channel see the same binding; a new connection another.
    std::vector<std::uint8_t> ChannelBinding() const override {
      if (!connected || documented || privateCode.empty()) return {};
      return std::vector<std::uint8_t>(32, static_cast<std::uint8_t>(link->connections));
    }
    bool Send(std::string_view text) override {
      if (!connected) return false;
      sent.emplace_back(text);
      link->Deliver(*peer, [peer = peer, text = std::string(text)] {
        if (peer->hosting)
          peer->owner->internet().TCPServerDataArrival(text);
        else
          peer->owner->internet().TCPClientDataArrival(text);
      });
      return true;
    }
    void Listen() override {
      Close();  // as the transport does: a connection still open goes first
      hosting = true;
      if (portTaken) {
        link->Deliver(*this, [this] {
          owner->internet().TCPServerError(net::kWsaAddressInUse.number,
                                           net::kWsaAddressInUse.description);
        });
        return;
      }
      listening = true;
    }
    void Connect(std::string_view ip) override {
      hosting = false;
      if (ip != net::kDefaultHostIp || !peer->listening || peer->connected) {
        link->Deliver(*this, [this] {
          owner->internet().TCPClientError(net::kWsaRefused.number, net::kWsaRefused.description);
        });
        return;
      }
      peer->listening = false;  // one peer only
      peer->connected = connected = true;
      peer->documented = documented = peer->fairPortBlocked || privateCode.empty();
      ++link->connections;
      // Each end learns of the connection on its own: either may be first to speak.
      auto hostHears = [peer = peer] { peer->owner->internet().TCPServerConnectionRequest(); };
      auto joinerHears = [this] { owner->internet().TCPClientConnect(); };
      if (link->joinerHearsFirst) {
        link->Deliver(*this, joinerHears);
        link->Deliver(*peer, hostHears);
      } else {
        link->Deliver(*peer, hostHears);
        link->Deliver(*this, joinerHears);
      }
    }
    void ConnectPrivately(std::string_view ip) override {
      hosting = false;
      ++privateConnects;
      if (privateCode.empty() || peer->fairPortBlocked) {
        link->Deliver(*this, [this] {
          owner->internet().TCPClientError(net::kWsaRefused.number, net::kWsaRefused.description);
        });
        return;
      }
      Connect(ip);
    }
    void Close() override {
      ++generation;
      listening = false;
      if (!connected) return;
      connected = false;
      peer->connected = false;
      link->Deliver(*peer, [peer = peer] {
        const net::WsaError e = net::kWsaConnectionReset;
        if (peer->hosting)
          peer->owner->internet().TCPServerError(e.number, e.description);
        else
          peer->owner->internet().TCPClientError(e.number, e.description);
      });
    }
  };

  End a, b;
  std::deque<std::function<void()>> wire;
  int connections = 0;
  bool joinerHearsFirst = false;  // the joiner's end learns of a new connection before the host's

  // The network between the two fails: what was on its way is lost, and each end is told that
  // its connection is gone.
  void Drop() {
    for (End* end : {&a, &b}) {
      if (!end->connected) continue;
      end->connected = false;
      ++end->generation;
      Deliver(*end, [end] {
        const net::WsaError e = net::kWsaConnectionReset;
        if (end->hosting)
          end->owner->internet().TCPServerError(e.number, e.description);
        else
          end->owner->internet().TCPClientError(e.number, e.description);
      });
    }
  }

  MemoryLink() {
    a.link = b.link = this;
    a.peer = &b;
    b.peer = &a;
  }

  // Runs the next event, if any; false when nothing is waiting.
  bool PumpOne() {
    if (wire.empty()) return false;
    std::function<void()> next = std::move(wire.front());
    wire.pop_front();
    next();
    return true;
  }
  void PumpAll() {
    while (PumpOne()) {
    }
  }
  void PumpUntil(const std::function<bool()>& done) {
    while (!done() && PumpOne()) {
    }
  }

 private:
  void Deliver(End& to, std::function<void()> event) {
    wire.push_back([&to, gen = to.generation, event = std::move(event)] {
      if (gen == to.generation) to.owner->gate().Run(event);
    });
  }
};

// What a player does at the game screen, each through the gate as the shell delivers it.
inline void Click(Game& g, Control grid, int column, int row) {
  g.gate().Run([&g, grid, column, row] { g.OnBoardClick(grid, CellX(column), CellY(row)); });
}
inline void Fire(Game& g, int column, int row) { Click(g, Control::Board1, column, row); }
inline void PlaceShipByHand(Game& g, const ShipAt& ship) {
  g.gate().Run([&g, type = ship.type] { g.placement().Choose(kShipButtons[FleetSlot(type)]); });
  Click(g, Control::Board2, ship.c1, ship.r1);
  Click(g, Control::Board2, ship.c2, ship.r2);
}
inline void DonePlacing(Game& g) {
  g.gate().Run([&g] { g.OnDonePlacing(); });
}
inline void Play(Game& g) {
  g.gate().Run([&g] { g.Play(); });
}
inline void Chat(Game& g, std::string text) {
  g.gate().Run([&g, text = std::move(text)] { g.chat().OnSend(text); });
}

// Cells of a fleet's ships, and the cells of water around them, in scan order.
inline std::vector<Cell> ShipCells(const Fleet& fleet) {
  std::vector<Cell> cells;
  for (const ShipAt& ship : fleet)
    for (const Cell& cell : CellsOf(ship)) cells.push_back(cell);
  return cells;
}

inline std::vector<Cell> WaterCells(const Fleet& fleet) {
  const std::vector<Cell> ships = ShipCells(fleet);
  std::vector<Cell> water;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (std::find(ships.begin(), ships.end(), Cell{c, r}) == ships.end())
        water.emplace_back(c, r);
  return water;
}

// Shots in turn until one side has won: the host at `hostAims`, the joiner at `joinerAims`;
// `settle` delivers what each shot sent. False when the aims ran out first.
template <typename Settle>
bool PlayOut(Game& host, Game& joiner, const std::vector<Cell>& hostAims,
             const std::vector<Cell>& joinerAims, Settle settle) {
  for (std::size_t i = 0; !host.match().over() && !joiner.match().over(); ++i) {
    if (i >= hostAims.size()) return false;
    Fire(host, hostAims[i].first, hostAims[i].second);
    settle();
    if (host.match().over()) break;
    if (i >= joinerAims.size()) return false;
    Fire(joiner, joinerAims[i].first, joinerAims[i].second);
    settle();
  }
  return true;
}

// Shots at one machine until the game is over: player 1 at player 2's ships, player 2, when a
// person, at player 1's water. Player 1 needs 17 hits, so player 2 never wins first.
inline void ShootToPlayer1sWin(Game& g) {
  std::vector<Cell> targets, water;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      if (g.match().cell(2, c, r).ShipType != kNoShip) targets.emplace_back(c, r);
      if (g.match().cell(1, c, r).ShipType == kNoShip) water.emplace_back(c, r);
    }
  std::size_t t = 0, w = 0;
  while (!g.match().over() && t < targets.size() && w < water.size()) {
    if (g.match().onTurn() == 1) {
      Click(g, Control::Board2, targets[t].first, targets[t].second);
      ++t;
    } else {
      Click(g, Control::Board1, water[w].first, water[w].second);
      ++w;
    }
  }
}

// Host and joiner at two cores joined in memory.
struct MemoryPair {
  MemoryLink link;
  NetHarness host{&link.a};
  NetHarness joiner{&link.b};

  // With a crypto port both programs play a fair game over a private channel.
  explicit MemoryPair(FairCrypto* crypto = nullptr)
      : host(&link.a, crypto), joiner(&link.b, crypto) {
    link.a.owner = &host.game;
    link.b.owner = &joiner.game;
    if (crypto) link.a.privateCode = link.b.privateCode = "123 456";
  }

  // Both choose Internet Game; the host starts one and, while it waits, the joiner joins.
  void Connect(std::string hostName, std::string joinerName) {
    host.ui.newGameAnswers.push_back({GameKind::Internet, false});
    host.ui.inputAnswers.push_back(std::move(hostName));
    joiner.ui.newGameAnswers.push_back({GameKind::Internet, false});
    joiner.ui.inputAnswers.push_back(std::move(joinerName));
    host.internet.onRun = [this] {
      host.game.gate().Run([this] { host.game.internet().OnHost(); });
      joiner.game.gate().Run([this] { joiner.game.NewGame(); });
      link.PumpUntil([this] { return !host.internet.open; });
    };
    joiner.internet.onRun = [this] {
      joiner.game.gate().Run([this] { joiner.game.internet().OnJoin(); });
      joiner.game.gate().Run([this] { joiner.game.internet().OnConnect(); });
      link.PumpUntil([this] { return !joiner.internet.open; });
    };
    host.game.gate().Run([this] { host.game.NewGame(); });
    link.PumpAll();
  }

  // Once connected: both place with Place for me, the joiner first, both press Play, and the
  // host sinks the joiner's fleet while the joiner fires at water. False when it did not end so.
  bool PlayToTheHostsWin() {
    for (Game* g : {&joiner.game, &host.game}) {
      g->gate().Run([g] { g->placement().PlaceForMe(); });
      DonePlacing(*g);
      link.PumpAll();
    }
    Play(host.game);
    Play(joiner.game);
    std::vector<Cell> targets, water;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        if (joiner.game.match().cell(2, c, r).ShipType != kNoShip) targets.emplace_back(c, r);
        if (host.game.match().cell(2, c, r).ShipType == kNoShip) water.emplace_back(c, r);
      }
    return PlayOut(host.game, joiner.game, targets, water, [this] { link.PumpAll(); }) &&
           host.game.match().over() && joiner.game.match().over() &&
           host.game.match().sunk(1) == FleetFlags{true, true, true, true, true};
  }
};

}  // namespace kw::test
