// Cores over real TCP on the loopback addresses: a free port, a side that owns a transport and a
// core, and waits that spin the event loop until something has happened (bounded, never timed).
#pragma once

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "net/shell/TcpTransport.h"
#include "support/FakeInternet.h"

namespace kw::test {

inline constexpr int kPatienceMs = 10'000;  // a guard against hanging, not a measure

// 0 when nothing can listen on the address, as ::1 on a system without IPv6.
inline quint16 FreePort(const QHostAddress& on = QHostAddress(QHostAddress::LocalHost)) {
  QTcpServer probe;
  if (!probe.listen(on, 0)) return 0;
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

// A free port other than `taken`, for the fair port beside a documented one: the program's own,
// 7544, may be in use by a real game on this machine.
inline quint16 FreePortBesides(quint16 taken,
                               const QHostAddress& on = QHostAddress(QHostAddress::LocalHost)) {
  QTcpServer held;
  held.listen(on, taken);  // so that the probe cannot be given it
  return FreePort(on);
}

inline bool WaitFor(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, kPatienceMs);
}

// A core with a real transport that listens on a loopback address; its fair port is a free one
// of its own unless given. With a crypto port, a game on the private channel is a fair one.
struct Side {
  explicit Side(quint16 port, int connectTimeoutMs = kPatienceMs,
                const QHostAddress& listenOn = QHostAddress(QHostAddress::LocalHost),
                quint16 fairPort = 0, int fairWaitMs = net::kFairWaitMs,
                FairCrypto* crypto = nullptr)
      : transport(port, connectTimeoutMs, listenOn,
                  fairPort ? fairPort : FreePortBesides(port, listenOn), fairWaitMs),
        h(&transport, crypto) {
    transport.Attach(h.game.internet());
    // The dialog stays up, as its modal loop would, until a connection event closes it.
    h.internet.whileOpen = [this] { WaitFor([this] { return !h.internet.open; }); };
  }
  // The player at the dialog that is up chooses the host panel, which listens; the name box
  // takes the next of the fake's input answers.
  void Host() {
    h.internet.open = true;
    h.game.gate().Run([this] { h.game.internet().OnHost(); });
  }
  // The player chooses the join panel and presses Connect; `typed` is the friend's address as
  // the player typed it, which Connect hands on.
  void Join(std::string typed = "127.0.0.1") {
    h.internet.open = true;
    h.internet.friendAddress = std::move(typed);
    h.game.gate().Run([this] { h.game.internet().OnJoin(); });
    h.game.gate().Run([this] { h.game.internet().OnConnect(); });
  }

  TcpTransport transport;
  NetHarness h;
  Game& game = h.game;
};

// Where each side of a pair looks for the private channel: the same port, unless a test puts
// something else in the joiner's way.
struct FairPorts {
  quint16 host = 0;
  quint16 joiner = 0;
  int joinerWaitMs = net::kFairWaitMs;
};

// Host and joiner, each with its own transport, connected through the Internet Game dialog; the
// joiner types `typed` as the friend's address. Unless told otherwise both know the same fair
// port, so that two of ours meet on the private channel.
struct LoopbackPair {
  explicit LoopbackPair(quint16 port,
                        const QHostAddress& hostListensOn = QHostAddress(QHostAddress::LocalHost),
                        std::string typed = "127.0.0.1")
      : LoopbackPair(port, SameFairPort(port, hostListensOn), hostListensOn, std::move(typed)) {}
  LoopbackPair(quint16 port, FairPorts fair,
               const QHostAddress& hostListensOn = QHostAddress(QHostAddress::LocalHost),
               std::string typed = "127.0.0.1", FairCrypto* crypto = nullptr)
      : host(port, kPatienceMs, hostListensOn, fair.host, net::kFairWaitMs, crypto),
        joiner(port, kPatienceMs, QHostAddress(QHostAddress::LocalHost), fair.joiner,
               fair.joinerWaitMs, crypto) {
    joiner.h.internet.friendAddress = std::move(typed);
  }

  void Connect(std::string hostName, std::string joinerName) {
    Start(std::move(hostName), std::move(joinerName));
    Settle();
  }
  // Both choose an internet game and the joiner connects; nothing is waited for after that.
  void Start(std::string hostName, std::string joinerName) {
    host.h.ui.newGameAnswers.push_back({GameKind::Internet, false});
    host.h.ui.inputAnswers.push_back(std::move(hostName));
    joiner.h.ui.newGameAnswers.push_back({GameKind::Internet, false});
    joiner.h.ui.inputAnswers.push_back(std::move(joinerName));
    host.h.internet.onRun = [this] {
      host.game.gate().Run([this] { host.game.internet().OnHost(); });
      joiner.game.gate().Run([this] { joiner.game.NewGame(); });
    };
    joiner.h.internet.onRun = [this] {
      joiner.game.gate().Run([this] { joiner.game.internet().OnJoin(); });
      joiner.game.gate().Run([this] { joiner.game.internet().OnConnect(); });
    };
    host.game.gate().Run([this] { host.game.NewGame(); });
  }

  // Until each side has taken every message the other has sent.
  bool Settle() {
    return WaitFor([this] {
      return host.transport.framesDelivered() == joiner.transport.framesSent() &&
             joiner.transport.framesDelivered() == host.transport.framesSent();
    });
  }

  Side host;
  Side joiner;

 private:
  static FairPorts SameFairPort(quint16 port, const QHostAddress& on) {
    const quint16 fair = FreePortBesides(port, on);
    return {fair, fair};
  }
};

}  // namespace kw::test
