// What the transport does for a fair game that may go on after a drop, over real TCP on
// 127.0.0.1: the private channel's heartbeat and its watchdog on silence, the binding both ends
// compute, and listening again at once after a drop. Each transport hands its events to a
// recorder in place of a core, so that what reaches a core is seen exactly.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/flow/NetEvents.h"
#include "net/shell/SecureChannel.h"
#include "shell/PrivateNetwork.h"
#include "shell/NetLoopback.h"

namespace kw::test {
namespace {

using net::SecureChannel;
using Strings = std::vector<std::string>;

// A wait that outlasts every test's patience: what ends before it was not waited out.
constexpr int kNeverMs = 6 * kPatienceMs;

QByteArray Bytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Stands in for the core: every event the transport hands it, in order, as "host ..." or
// "join ...". `then` runs inside the gate after each, as a core's handler would.
class Recorder final : public TransportEvents {
 public:
  EventGate& Gate() override { return gate; }
  void TCPServerConnectionRequest() override { Note("host connected"); }
  void TCPClientConnect() override { Note("join connected"); }
  void TCPServerDataArrival(std::string_view text) override {
    Note("host data " + std::string(text));
  }
  void TCPClientDataArrival(std::string_view text) override {
    Note("join data " + std::string(text));
  }
  void TCPServerError(int number, std::string_view description) override {
    Note("host error " + std::to_string(number) + " " + std::string(description));
  }
  void TCPClientError(int number, std::string_view description) override {
    Note("join error " + std::to_string(number) + " " + std::string(description));
  }

  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  EventGate gate;
  Strings events;
  std::function<void(const std::string&)> then;

 private:
  void Note(const std::string& event) {
    events.push_back(event);
    if (then) then(event);
  }
};

struct Waits {
  int heartbeatMs = net::kHeartbeatMs;
  int silenceMs = net::kSilenceMs;
};

// A transport on 127.0.0.1 with its recorder.
struct End {
  End(quint16 port, quint16 fairPort, Waits waits, int fairWaitMs = net::kFairWaitMs)
      : transport(port, kPatienceMs, QHostAddress(QHostAddress::LocalHost), fairPort, fairWaitMs,
                  waits.heartbeatMs, waits.silenceMs) {
    transport.Attach(events);
  }
  Recorder events;
  TcpTransport transport;
};

// Two transports on the private channel.
struct PrivatePair {
  explicit PrivatePair(Waits waits)
      : port(FreePort()),
        fairPort(FreePortBesides(port)),
        host(port, fairPort, waits),
        joiner(port, fairPort, waits) {}
  bool Meet() {
    host.transport.Listen();
    joiner.transport.Connect("127.0.0.1");
    return WaitFor([this] {
      return host.events.Count("host connected") == 1 && joiner.events.Count("join connected") == 1;
    });
  }
  quint16 port;
  quint16 fairPort;
  End host;
  End joiner;
};

// One side of the private channel played by hand: it answers the handshake, opens what comes
// and sends only what the test has it send.
class HandPeer : public QObject {
 public:
  explicit HandPeer(SecureChannel::Side side) : channel(side) {}

  void Join(quint16 fairPort) {
    Take(new QTcpSocket(this));
    connect(socket_, &QTcpSocket::connected, this,
            [this] { socket_->write(Bytes(channel.Greeting())); });
    socket_->connectToHost(QHostAddress::LocalHost, fairPort);
  }
  // Waits on a port of its own, for the transport's join to find it.
  bool Host() {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      Take(server_.nextPendingConnection());
      socket_->write(Bytes(channel.Greeting()));
    });
    return server_.listen(QHostAddress::LocalHost, 0);
  }
  quint16 port() const { return server_.serverPort(); }
  void Send(const std::string& message) { socket_->write(Bytes(channel.Seal(message))); }
  bool Gone() const { return socket_ && socket_->state() == QAbstractSocket::UnconnectedState; }

  SecureChannel channel;
  Strings opened;  // every message that came, the empty ones too
  bool failed = false;

 private:
  void Take(QTcpSocket* socket) {
    socket_ = socket;
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
      SecureChannel::Received received = channel.Receive(View(socket_->readAll()));
      if (!received.reply.empty()) socket_->write(Bytes(received.reply));
      opened.insert(opened.end(), received.messages.begin(), received.messages.end());
      failed = failed || received.failed;
    });
  }

  QTcpServer server_;
  QTcpSocket* socket_ = nullptr;
};

// ---- The heartbeat and the watchdog ----

TEST(DroppedLink, AQuietPrivateConnectionStaysUpAndItsHeartbeatsReachNoCore) {
  KW_NEEDS_PRIVATE_NETWORK();
  // Many heartbeats to one silence wait, so that a busy machine cannot end the connection.
  const Waits waits{40, 1500};
  PrivatePair pair(waits);
  ASSERT_TRUE(pair.Meet());
  ASSERT_FALSE(pair.host.transport.PrivateCode().empty());
  // Longer together than the silence wait, twice over.
  const int beats = 2 * waits.silenceMs / waits.heartbeatMs;
  ASSERT_TRUE(WaitFor([&] {
    return pair.host.transport.heartbeatsReceived() >= beats &&
           pair.joiner.transport.heartbeatsReceived() >= beats;
  }));
  EXPECT_TRUE(pair.host.transport.IsOpen());
  EXPECT_TRUE(pair.joiner.transport.IsOpen());
  EXPECT_EQ(pair.host.events.events, (Strings{"host connected"}));
  EXPECT_EQ(pair.joiner.events.events, (Strings{"join connected"}));
  for (const End* end : {&pair.host, &pair.joiner}) {
    EXPECT_EQ(end->transport.framesDelivered(), 0);
    EXPECT_EQ(end->transport.framesSent(), 0);
    EXPECT_GE(end->transport.heartbeatsSent(), beats);
  }

  // The channel's stream still opens the core's messages between the heartbeats.
  ASSERT_TRUE(pair.host.transport.Send("=MSG=after the quiet="));
  ASSERT_TRUE(pair.joiner.transport.Send("=MSG=and back="));
  ASSERT_TRUE(WaitFor([&] {
    return pair.joiner.events.Count("join data =MSG=after the quiet=") == 1 &&
           pair.host.events.Count("host data =MSG=and back=") == 1;
  }));
  EXPECT_EQ(pair.joiner.transport.framesDelivered(), 1);
}

// The peer's program is gone without a word: its last message still comes first, then the end,
// as a reset would be told, but timed out. Its own heartbeats do not keep the transport's side
// alive.
TEST(DroppedLink, APeerThatFallsSilentIsLostAsTimedOutAfterItsLastMessage) {
  KW_NEEDS_PRIVATE_NETWORK();
  struct Case {
    const char* what;
    bool transportHosts;
  };
  const Case cases[] = {{"the joiner falls silent", true}, {"the host falls silent", false}};
  const Waits waits{30, 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);
    std::unique_ptr<End> end;
    std::unique_ptr<HandPeer> peer;
    std::string side;
    if (c.transportHosts) {
      side = "host";
      end = std::make_unique<End>(port, FreePortBesides(port), waits);
      end->transport.Listen();
      peer = std::make_unique<HandPeer>(SecureChannel::Side::Joiner);
      peer->Join(end->transport.fairPort());
    } else {
      side = "join";
      peer = std::make_unique<HandPeer>(SecureChannel::Side::Host);
      ASSERT_TRUE(peer->Host());
      end = std::make_unique<End>(port, peer->port(), waits, kNeverMs);
      end->transport.Connect("127.0.0.1");
    }
    ASSERT_TRUE(WaitFor([&] { return end->events.Count(side + " connected") == 1; }));
    ASSERT_TRUE(WaitFor([&] { return peer->channel.secured(); }));
    ASSERT_FALSE(end->transport.PrivateCode().empty());
    peer->Send("=MSG=last words=");

    const std::string lost = side + " error 10060 Connection timed out";
    ASSERT_TRUE(WaitFor([&] { return end->events.Count(lost) == 1; }));
    EXPECT_EQ(end->events.events,
              (Strings{side + " connected", side + " data =MSG=last words=", lost}));
    EXPECT_FALSE(end->transport.IsOpen());
    EXPECT_TRUE(end->transport.PrivateCode().empty());
    EXPECT_TRUE(WaitFor([&] { return peer->Gone(); })) << "the connection is ended";
    // What the transport sent meanwhile was sealed empty messages, which opened.
    EXPECT_FALSE(peer->failed);
    EXPECT_FALSE(peer->opened.empty());
    for (const std::string& message : peer->opened) EXPECT_EQ(message, "");
  }
}

// A peer of the documented protocol gets no heartbeat, and is never taken for lost because it
// says nothing; a private pair beside it, with the same waits, is the clock.
TEST(DroppedLink, TheDocumentedProtocolHasNoHeartbeatAndNoWatchdog) {
  KW_NEEDS_PRIVATE_NETWORK();
  struct Case {
    const char* what;
    bool transportHosts;
  };
  const Case cases[] = {{"hosting", true}, {"joining", false}};
  const Waits waits{20, 200};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const quint16 port = FreePort();
    const quint16 fairPort = FreePortBesides(port);  // nothing listens there
    ASSERT_NE(port, 0);
    End end(port, fairPort, waits);
    QTcpServer server;
    QTcpSocket raw;
    QTcpSocket* peer = &raw;
    std::string side;
    if (c.transportHosts) {
      side = "host";
      end.transport.Listen();
      raw.connectToHost(QHostAddress::LocalHost, port);
    } else {
      side = "join";
      ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
      end.transport.Connect("127.0.0.1");
      ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
      peer = server.nextPendingConnection();
    }
    ASSERT_TRUE(WaitFor([&] { return end.events.Count(side + " connected") == 1; }));
    EXPECT_TRUE(end.transport.PrivateCode().empty());

    PrivatePair clock(Waits{waits.heartbeatMs, kNeverMs});
    ASSERT_TRUE(clock.Meet());
    const int beats = 4 * waits.silenceMs / waits.heartbeatMs;
    ASSERT_TRUE(WaitFor([&] { return clock.host.transport.heartbeatsReceived() >= beats; }));

    EXPECT_TRUE(end.transport.IsOpen());
    EXPECT_EQ(end.events.events, (Strings{side + " connected"}));
    EXPECT_EQ(end.transport.heartbeatsSent(), 0);
    EXPECT_EQ(peer->readAll().toHex().toStdString(), "") << "not a byte more than the protocol's";
    peer->write(Bytes(EncodeFrame("=MSG=still here=")));
    EXPECT_TRUE(WaitFor([&] { return end.events.Count(side + " data =MSG=still here=") == 1; }));
  }
}

// ---- The binding ----

TEST(DroppedLink, BothEndsOfAPrivateConnectionHaveTheSameBindingAndEachConnectionItsOwn) {
  KW_NEEDS_PRIVATE_NETWORK();
  const Waits waits;
  PrivatePair first(waits), second(waits);
  ASSERT_TRUE(first.Meet());
  ASSERT_TRUE(second.Meet());
  const std::vector<std::uint8_t> binding = first.host.transport.ChannelBinding();
  EXPECT_EQ(binding.size(), 32u);
  EXPECT_EQ(first.joiner.transport.ChannelBinding(), binding);
  EXPECT_EQ(second.host.transport.ChannelBinding(), second.joiner.transport.ChannelBinding());
  EXPECT_NE(second.host.transport.ChannelBinding(), binding);
  EXPECT_EQ(second.host.transport.ChannelBinding().size(), 32u);

  first.joiner.transport.Close();
  EXPECT_TRUE(first.joiner.transport.ChannelBinding().empty()) << "only while connected";

  // The documented protocol has none.
  const quint16 port = FreePort();
  End documented(port, FreePortBesides(port), waits);
  documented.transport.Listen();
  QTcpSocket peer;
  peer.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(WaitFor([&] { return documented.events.Count("host connected") == 1; }));
  EXPECT_TRUE(documented.transport.ChannelBinding().empty());
}

// ---- Listening again ----

// The host's core listens again from inside the handler that is told of the drop; both ports
// are there for the friend's next try, whichever port the lost connection was on.
TEST(DroppedLink, AHostListensAgainAtOnceAfterADrop) {
  KW_NEEDS_PRIVATE_NETWORK();
  enum class First { PrivateCloses, PrivateFallsSilent, DocumentedCloses };
  struct Case {
    const char* what;
    First first;
    bool nextIsPrivate;
    const char* lost;
  };
  const Case cases[] = {
      {"a private joiner closes, one comes back", First::PrivateCloses, true,
       "host error 10054 Connection reset by peer"},
      {"a private joiner falls silent, one comes back", First::PrivateFallsSilent, true,
       "host error 10060 Connection timed out"},
      {"a documented joiner closes, a private one comes", First::DocumentedCloses, true,
       "host error 10054 Connection reset by peer"},
      {"a private joiner closes, a documented one comes", First::PrivateCloses, false,
       "host error 10054 Connection reset by peer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const quint16 port = FreePort();
    const quint16 fairPort = FreePortBesides(port);
    ASSERT_NE(port, 0);
    const Waits waits{30, c.first == First::PrivateFallsSilent ? 300 : kNeverMs};
    End host(port, fairPort, waits);
    host.events.then = [&host](const std::string& event) {
      if (event.rfind("host error", 0) == 0) host.transport.Listen();
    };
    host.transport.Listen();

    std::unique_ptr<End> joiner;
    std::unique_ptr<HandPeer> silent;
    QTcpSocket documented;
    switch (c.first) {
      case First::PrivateCloses:
        joiner = std::make_unique<End>(port, fairPort, waits);
        joiner->transport.Connect("127.0.0.1");
        ASSERT_TRUE(WaitFor([&] { return joiner->events.Count("join connected") == 1; }));
        ASSERT_FALSE(joiner->transport.PrivateCode().empty());
        joiner->transport.Close();
        break;
      case First::PrivateFallsSilent:
        silent = std::make_unique<HandPeer>(SecureChannel::Side::Joiner);
        silent->Join(fairPort);
        break;
      case First::DocumentedCloses:
        documented.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(WaitFor([&] { return host.events.Count("host connected") == 1; }));
        documented.disconnectFromHost();
        break;
    }
    ASSERT_TRUE(WaitFor([&] { return host.events.Count(c.lost) == 1; }));
    EXPECT_EQ(host.events.events, (Strings{"host connected", c.lost}));

    if (c.nextIsPrivate) {
      End next(port, fairPort, Waits{});
      next.transport.Connect("127.0.0.1");
      ASSERT_TRUE(WaitFor([&] { return next.events.Count("join connected") == 1; }));
      ASSERT_TRUE(WaitFor([&] { return host.events.Count("host connected") == 2; }));
      EXPECT_FALSE(host.transport.PrivateCode().empty()) << "on the fair port";
      EXPECT_EQ(next.transport.PrivateCode(), host.transport.PrivateCode());
    } else {
      QTcpSocket next;
      next.connectToHost(QHostAddress::LocalHost, port);
      ASSERT_TRUE(WaitFor([&] { return host.events.Count("host connected") == 2; }));
      EXPECT_TRUE(host.transport.PrivateCode().empty()) << "on the documented port";
      EXPECT_EQ(next.state(), QAbstractSocket::ConnectedState);
    }
    EXPECT_EQ(host.events.events, (Strings{"host connected", c.lost, "host connected"}));
    host.events.then = nullptr;
  }
}

// ---- A friend coming back ----

// A joiner that comes back to a fair game tries the private channel alone: with its port out of
// reach the attempt fails, and the documented port, where the host could not tell the friend
// from a stranger, is never tried.
TEST(DroppedLink, APrivateOnlyJoinFailsRatherThanFallBack) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  const quint16 hostFair = FreePortBesides(port);
  End host(port, hostFair, Waits{});
  host.transport.Listen();
  End joiner(port, FreePortBesides(hostFair), Waits{});  // nothing listens there
  joiner.transport.ConnectPrivately("127.0.0.1");
  ASSERT_TRUE(WaitFor([&] { return !joiner.events.events.empty(); }));
  EXPECT_EQ(joiner.events.events, (Strings{"join error 10061 Connection refused"}));
  QTest::qWait(50);
  EXPECT_EQ(host.events.Count("host connected"), 0);
  // The same join on the private channel that is there meets the host.
  End friendly(port, hostFair, Waits{});
  friendly.transport.ConnectPrivately("127.0.0.1");
  ASSERT_TRUE(WaitFor([&] { return friendly.events.Count("join connected") == 1; }));
  EXPECT_FALSE(friendly.transport.PrivateCode().empty());
}

// A program that quits sends its last notice and closes, and its transport goes with the program
// at once: the notice still reaches the friend, before the end of the connection.
TEST(DroppedLink, TheLastMessageBeforeAQuitReachesThePeer) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  const quint16 fairPort = FreePortBesides(port);
  auto host = std::make_unique<End>(port, fairPort, Waits{});
  End joiner(port, fairPort, Waits{});
  host->transport.Listen();
  joiner.transport.Connect("127.0.0.1");
  ASSERT_TRUE(WaitFor([&] {
    return host->events.Count("host connected") == 1 && joiner.events.Count("join connected") == 1;
  }));
  ASSERT_TRUE(host->transport.Send("=BYE=1="));
  host->transport.Close();
  host.reset();  // no turn of the event loop in between
  ASSERT_TRUE(WaitFor([&] { return joiner.events.events.size() >= 3; }));
  EXPECT_EQ(joiner.events.events[1], "join data =BYE=1=");
  EXPECT_EQ(joiner.events.events[2].rfind("join error", 0), 0u) << joiner.events.events[2];
}

}  // namespace
}  // namespace kw::test
