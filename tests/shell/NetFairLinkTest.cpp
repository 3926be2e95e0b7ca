// The private channel between two Keel War programs over real TCP on 127.0.0.1: they find each
// other on the fair port, a peer of the documented protocol never notices it, a joiner falls
// back to the documented port whatever stands on the fair one, and a machine on the way can
// neither hide itself nor change a message.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/WireCodec.h"
#include "net/shell/SecureChannel.h"
#include "shell/PrivateNetwork.h"
#include "shell/NetLoopback.h"
#include "support/Sodium.h"
#include "tests/shell/ShellFixture.h"

namespace kw::test {
namespace {

using net::SecureChannel;
using Strings = std::vector<std::string>;

constexpr const char* kNoLongerConnected =
    "Error: Connection problem detected.  You are no longer connected.";
constexpr std::size_t kGreetingBytes = 36;  // "KWF1" and a public key
constexpr std::size_t kHeaderBytes = 24;    // the stream header behind it
// A wait on the fair port that outlasts every test's patience: what ends before it was not
// waited out.
constexpr int kNeverMs = 6 * kPatienceMs;

QByteArray Bytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
QByteArray Frame(const std::string& text) { return Bytes(EncodeFrame(text)); }

bool Connected(Side& side) {
  return side.game.internet().link() == InternetSession::Link::Connected;
}

// Anna hosts, Bea joins; true once both are connected.
bool Meet(LoopbackPair& pair) {
  pair.Connect("Anna", "Bea");
  return WaitFor([&] { return Connected(pair.host) && Connected(pair.joiner); });
}

TEST(FairLink, TwoOfOursMeetPrivatelyAndShowTheSameCode) {
  KW_NEEDS_PRIVATE_NETWORK();
  for (const char* typed : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(typed);
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);
    LoopbackPair pair(port, QHostAddress(QHostAddress::LocalHost), typed);
    ASSERT_TRUE(Meet(pair));
    const std::string code = pair.host.transport.PrivateCode();
    EXPECT_EQ(code.size(), 7u) << code;
    EXPECT_EQ(pair.joiner.transport.PrivateCode(), code);

    // The names went over it, and a chat line does, both ways.
    ASSERT_TRUE(pair.Settle());
    EXPECT_EQ(pair.host.game.match().name(2), "Bea");
    EXPECT_EQ(pair.joiner.game.match().name(1), "Anna");
    Chat(pair.joiner.game, "ahoy");
    Chat(pair.host.game, "hello");
    ASSERT_TRUE(pair.Settle());
    EXPECT_EQ(pair.host.h.chat.lines.back(), "Bea says: \r\nahoy");
    EXPECT_EQ(pair.joiner.h.chat.lines.back(), "Anna says: \r\nhello");

    // One peer: the host listens on neither port any more.
    for (const quint16 closed : {port, pair.host.transport.fairPort()}) {
      QTcpSocket late;
      late.connectToHost(QHostAddress::LocalHost, closed);
      ASSERT_TRUE(WaitFor([&] { return late.state() == QAbstractSocket::UnconnectedState; }));
      EXPECT_EQ(late.error(), QAbstractSocket::ConnectionRefusedError) << closed;
    }
    EXPECT_EQ(pair.host.transport.PrivateCode(), code);

    pair.joiner.game.gate().Run([&] { pair.joiner.game.internet().Close(); });
    EXPECT_TRUE(pair.joiner.transport.PrivateCode().empty()) << "only while connected";
  }
}

// Every message leaves as it is written: the first ones of a fair game (the host's identity and
// name, the joiner's name) arrive long before the first heartbeat could carry them, in a fresh
// window and in the next game in the same one.
TEST(FairLink, TheFirstMessagesOfAGameArriveWellBeforeTheFirstHeartbeat) {
  KW_NEEDS_PRIVATE_NETWORK();
  constexpr int kWellBeforeMs = 2000;  // a bound: the heartbeat comes after 5 s
  static_assert(kWellBeforeMs < net::kHeartbeatMs);
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  const quint16 fair = FreePortBesides(port);
  SodiumCrypto crypto;
  LoopbackPair pair(port, FairPorts{fair, fair}, QHostAddress(QHostAddress::LocalHost),
                    "127.0.0.1", &crypto);
  for (const char* game : {"a fresh window", "the next game"}) {
    SCOPED_TRACE(game);
    pair.Start("Anna", "Bea");
    ASSERT_TRUE(WaitFor([&] { return Connected(pair.host) && Connected(pair.joiner); }));
    ASSERT_TRUE(pair.host.game.fair().on());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return pair.host.game.match().name(2) == "Bea" &&
                 pair.joiner.game.match().name(1) == "Anna" &&
                 pair.joiner.game.reconnection().CanSave();
        },
        kWellBeforeMs));
    EXPECT_EQ(pair.host.transport.heartbeatsSent() + pair.joiner.transport.heartbeatsSent(), 0);
  }
}

// A peer of the documented protocol sees exactly what it always has: no greeting, nothing it
// does not know, though the host listens on the fair port too.
TEST(FairLink, APeerOfTheDocumentedProtocolGetsTodaysBytesExactly) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  Side side(port);
  side.h.ui.inputAnswers.push_back(std::string("Anna"));
  side.Host();
  QTcpSocket peer;
  peer.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(WaitFor([&] { return Connected(side); }));
  peer.write(Frame("=OTH=N=Zed="));
  ASSERT_TRUE(WaitFor([&] { return side.game.match().name(2) == "Zed"; }));
  Chat(side.game, "ahoy");

  const QByteArray expected =
      Frame("=OTH=N=Anna=") + Frame(wire::EncodeChat("Anna says: \r\nahoy", kMaxFrameBytes));
  QByteArray received;
  ASSERT_TRUE(WaitFor([&] {
    received += peer.readAll();
    return received.size() >= expected.size();
  }));
  EXPECT_EQ(received, expected);
  EXPECT_TRUE(side.transport.PrivateCode().empty());
}

// Something on the joiner's fair port that is not one of ours.
class Impostor : public QObject {
 public:
  enum class Kind { Silent, Foreign, ClosesAtOnce };

  Impostor(Kind kind, quint16 port) : kind_(kind) {
    listening = server_.listen(QHostAddress::LocalHost, port);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { got += socket->readAll(); });
        if (kind_ == Kind::Foreign) socket->write(Frame("=OTH=N=Eve="));
        if (kind_ == Kind::ClosesAtOnce) socket->disconnectFromHost();
      }
    });
  }

  bool listening = false;
  QByteArray got;  // everything the joiner sent it

 private:
  Kind kind_;
  QTcpServer server_;
};

TEST(FairLink, AJoinerFallsBackToTheDocumentedPortWhateverIsOnTheFairOne) {
  KW_NEEDS_PRIVATE_NETWORK();
  // Only silence is waited out; anything else ends the try at once.
  struct Case {
    const char* what;
    std::optional<Impostor::Kind> impostor;
    int joinerWaitMs;
  };
  const Case cases[] = {
      {"nothing listens there", std::nullopt, kNeverMs},
      {"a listener that never answers", Impostor::Kind::Silent, 300},
      {"a peer of the documented protocol", Impostor::Kind::Foreign, kNeverMs},
      {"a listener that closes at once", Impostor::Kind::ClosesAtOnce, kNeverMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const quint16 port = FreePort();
    const quint16 fairPort = FreePortBesides(port);
    ASSERT_NE(port, 0);
    std::unique_ptr<Impostor> impostor;
    if (c.impostor) {
      impostor = std::make_unique<Impostor>(*c.impostor, fairPort);
      ASSERT_TRUE(impostor->listening);
    }
    // Where the impostor holds the fair port, the host cannot have it and still hosts; where
    // nothing does, the host's own is elsewhere.
    const quint16 hostFairPort = impostor ? fairPort : FreePortBesides(fairPort);
    LoopbackPair pair(port, FairPorts{hostFairPort, fairPort, c.joinerWaitMs});
    ASSERT_TRUE(Meet(pair));
    ASSERT_TRUE(pair.Settle());
    EXPECT_EQ(pair.host.game.match().name(2), "Bea");
    EXPECT_EQ(pair.joiner.game.match().name(1), "Anna");
    EXPECT_TRUE(pair.host.transport.PrivateCode().empty());
    EXPECT_TRUE(pair.joiner.transport.PrivateCode().empty());
    EXPECT_TRUE(pair.host.h.ui.boxes.empty());
    EXPECT_TRUE(pair.joiner.h.ui.boxes.empty());
    if (impostor) {
      // At most the greeting went there, nothing after it.
      const QByteArray got = impostor->got;
      EXPECT_LE(static_cast<std::size_t>(got.size()), kGreetingBytes);
      EXPECT_TRUE(QByteArray("KWF1").startsWith(got.left(4))) << got.toHex().toStdString();
    }
  }
}

// The first connection ready is the one peer: a handshake under way on the fair port loses to a
// documented peer that gets there first.
TEST(FairLink, AHalfDoneHandshakeLosesToTheDocumentedPeer) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  ASSERT_NE(port, 0);
  Side side(port, kPatienceMs, QHostAddress(QHostAddress::LocalHost), /*fairPort=*/0, kNeverMs);
  side.Host();
  QTcpSocket halfway;
  halfway.connectToHost(QHostAddress::LocalHost, side.transport.fairPort());
  QByteArray greeting;
  ASSERT_TRUE(WaitFor([&] {
    greeting += halfway.readAll();
    return static_cast<std::size_t>(greeting.size()) >= kGreetingBytes;
  }));
  EXPECT_TRUE(greeting.startsWith("KWF1"));

  QTcpSocket peer;
  peer.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(WaitFor([&] { return Connected(side); }));
  EXPECT_TRUE(WaitFor([&] { return halfway.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(side.transport.PrivateCode().empty());
  peer.write(Frame("=MSG=still us="));
  EXPECT_TRUE(WaitFor([&] { return side.h.chat.lines == Strings{"still us"}; }));
}

// A machine on the way between a joiner and the host's fair port: it hands on each side's bytes
// (the host's through Pass, the joiner's as they come).
class Relay : public QObject {
 public:
  explicit Relay(quint16 hostFairPort) : hostFairPort_(hostFairPort) {
    listening = server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      joiner_ = server_.nextPendingConnection();
      host_ = new QTcpSocket(this);
      connect(joiner_, &QTcpSocket::readyRead, this, [this] { FromJoiner(joiner_->readAll()); });
      connect(host_, &QTcpSocket::readyRead, this, [this] { FromHost(host_->readAll()); });
      connect(host_, &QTcpSocket::connected, this, [this] {
        host_->write(toHost_);
        toHost_.clear();
        OnBothConnected();
      });
      host_->connectToHost(QHostAddress::LocalHost, hostFairPort_);
      OnJoinerConnected();
    });
  }
  quint16 port() const { return server_.serverPort(); }
  bool listening = false;

 protected:
  virtual void OnJoinerConnected() {}
  virtual void OnBothConnected() {}
  virtual void FromJoiner(const QByteArray& bytes) { ToHost(bytes); }
  virtual void FromHost(const QByteArray& bytes) { ToJoiner(bytes); }
  void ToJoiner(const QByteArray& bytes) { joiner_->write(bytes); }
  void ToHost(const QByteArray& bytes) {
    if (host_->state() == QAbstractSocket::ConnectedState)
      host_->write(bytes);
    else
      toHost_ += bytes;
  }

 private:
  const quint16 hostFairPort_;
  QTcpServer server_;
  QTcpSocket* joiner_ = nullptr;
  QTcpSocket* host_ = nullptr;
  QByteArray toHost_;  // until the connection to the host is made
};

// Ends the channel on each side with keys of its own and reads everything.
class ManInTheMiddle : public Relay {
 public:
  using Relay::Relay;
  SecureChannel towardJoiner{SecureChannel::Side::Host};
  SecureChannel towardHost{SecureChannel::Side::Joiner};
  Strings read;

 protected:
  void OnJoinerConnected() override { ToJoiner(Bytes(towardJoiner.Greeting())); }
  void OnBothConnected() override { ToHost(Bytes(towardHost.Greeting())); }
  void FromJoiner(const QByteArray& bytes) override {
    Take(towardJoiner.Receive(View(bytes)), /*fromJoiner=*/true);
  }
  void FromHost(const QByteArray& bytes) override {
    Take(towardHost.Receive(View(bytes)), /*fromJoiner=*/false);
  }

 private:
  void Take(const SecureChannel::Received& received, bool fromJoiner) {
    if (fromJoiner)
      ToJoiner(Bytes(received.reply));
    else
      ToHost(Bytes(received.reply));
    for (const std::string& message : received.messages) {
      read.push_back(message);
      (fromJoiner ? forHost_ : forJoiner_).push_back(message);
    }
    // Each side's messages are sealed again for the other once that side's stream is up.
    if (towardHost.secured()) {
      for (const std::string& message : forHost_) ToHost(Bytes(towardHost.Seal(message)));
      forHost_.clear();
    }
    if (towardJoiner.secured()) {
      for (const std::string& message : forJoiner_) ToJoiner(Bytes(towardJoiner.Seal(message)));
      forJoiner_.clear();
    }
  }
  Strings forHost_, forJoiner_;
};

TEST(FairLink, AManInTheMiddleGivesEachSideAnotherCode) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  const quint16 hostFairPort = FreePortBesides(port);
  ASSERT_NE(port, 0);
  ManInTheMiddle relay(hostFairPort);
  ASSERT_TRUE(relay.listening);
  LoopbackPair pair(port, FairPorts{hostFairPort, relay.port()});
  ASSERT_TRUE(Meet(pair));
  ASSERT_TRUE(pair.Settle());
  // Both think themselves private, and the game goes on: only the codes tell.
  EXPECT_EQ(pair.host.game.match().name(2), "Bea");
  EXPECT_EQ(pair.joiner.game.match().name(1), "Anna");
  const std::string atHost = pair.host.transport.PrivateCode();
  const std::string atJoiner = pair.joiner.transport.PrivateCode();
  ASSERT_FALSE(atHost.empty());
  ASSERT_FALSE(atJoiner.empty());
  EXPECT_NE(atHost, atJoiner);
  EXPECT_EQ(atHost, relay.towardHost.Code());
  EXPECT_EQ(atJoiner, relay.towardJoiner.Code());
  // Nor can a proof bound to one side's channel pass on the other's.
  EXPECT_NE(pair.host.transport.ChannelBinding(), pair.joiner.transport.ChannelBinding());
  EXPECT_EQ(pair.host.transport.ChannelBinding(), relay.towardHost.Binding());
  EXPECT_EQ(pair.joiner.transport.ChannelBinding(), relay.towardJoiner.Binding());
  EXPECT_NE(std::find(relay.read.begin(), relay.read.end(), "=OTH=N=Anna="), relay.read.end());
}

// Hands every byte on, but changes one byte inside the next whole frame from the host once
// armed.
class Spoiler : public Relay {
 public:
  using Relay::Relay;
  bool armed = false;
  int spoiled = 0;

 protected:
  void FromHost(const QByteArray& bytes) override {
    held_ += bytes;
    const qsizetype prelude = std::min<qsizetype>(preludeLeft_, held_.size());
    ToJoiner(held_.left(prelude));
    held_.remove(0, prelude);
    preludeLeft_ -= prelude;
    while (held_.size() >= 4) {
      qsizetype length = 0;
      for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(held_[i]);
      if (held_.size() < 4 + length) break;
      QByteArray frame = held_.left(4 + length);
      held_.remove(0, 4 + length);
      if (armed) {
        frame[4 + length / 2] = static_cast<char>(frame[4 + length / 2] ^ 0x01);
        armed = false;
        ++spoiled;
      }
      ToJoiner(frame);
    }
  }

 private:
  QByteArray held_;
  qsizetype preludeLeft_ = kGreetingBytes + kHeaderBytes;
};

TEST(FairLink, AChangedFrameEndsTheConnectionAndNothingFromItOnIsDelivered) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort();
  const quint16 hostFairPort = FreePortBesides(port);
  ASSERT_NE(port, 0);
  Spoiler relay(hostFairPort);
  ASSERT_TRUE(relay.listening);
  LoopbackPair pair(port, FairPorts{hostFairPort, relay.port()});
  ASSERT_TRUE(Meet(pair));
  ASSERT_TRUE(pair.Settle());
  ASSERT_FALSE(pair.joiner.transport.PrivateCode().empty());
  Chat(pair.host.game, "before");
  ASSERT_TRUE(pair.Settle());
  const int delivered = pair.joiner.transport.framesDelivered();

  relay.armed = true;
  Chat(pair.host.game, "changed");
  Chat(pair.host.game, "after");
  ASSERT_TRUE(WaitFor([&] { return !pair.joiner.h.ui.boxes.empty(); }));
  EXPECT_EQ(relay.spoiled, 1);
  EXPECT_EQ(pair.joiner.h.Only("box"), (Strings{kNoLongerConnected}));
  EXPECT_TRUE(pair.joiner.game.internet().disconnected());
  EXPECT_EQ(pair.joiner.transport.framesDelivered(), delivered);
  const Strings& lines = pair.joiner.h.chat.lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Anna says: \r\nbefore"), lines.end());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("changed"), std::string::npos) << line;
    EXPECT_EQ(line.find("after"), std::string::npos) << line;
  }
  EXPECT_FALSE(pair.joiner.transport.IsOpen());
}

// The program's digests and salts come from the network module, loaded at their first use and
// not before; the transport's code is asked without making it.
class ProgramCrypto : public ShellFixture {
 protected:
  void SetUp() override {
    loadNet_ = [this] {
      ++loads_;
      return &LinkedNetModule();
    };
    ShellFixture::SetUp();
  }
  int loads_ = 0;
};

TEST_F(ProgramCrypto, TheModuleIsLoadedAtTheFirstDigestOrSalt) {
  program_->Start();
  EXPECT_TRUE(program_->transport().PrivateCode().empty());
  EXPECT_TRUE(program_->transport().ChannelBinding().empty());
  EXPECT_FALSE(program_->TransportMade());
  EXPECT_EQ(loads_, 0);

  const std::uint8_t abc[] = {'a', 'b', 'c'};
  const fair::Digest digest = program_->crypto().Sha256(abc);
  EXPECT_EQ(loads_, 1);
  const fair::Digest expected = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40,
                                 0xde, 0x5d, 0xae, 0x22, 0x23, 0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17,
                                 0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};
  EXPECT_EQ(digest, expected);
  EXPECT_NE(program_->crypto().NewSalt(), program_->crypto().NewSalt());
  EXPECT_EQ(loads_, 1);
}

}  // namespace
}  // namespace kw::test
