/*
 * Drives the real TCP transport under a core whose windows are fakes, and checks what reaches the
 * player as chat lines, boxes and status texts. One group of tests hosts a game and plays the
 * opponent with a plain socket, which allows split, joined, oversized and unfinished frames. The
 * other group makes connecting or listening fail in different ways and checks the number and text
 * reported for each. Results arrive through the event loop, so nearly every test acts, waits for a
 * condition and then compares.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpSocket>
#include <algorithm>
#include <string>
#include <vector>

#include "net/Framing.h"
#include "shell/PrivateNetwork.h"
#include "shell/NetLoopback.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kNoLongerConnected =
    "Error: Connection problem detected.  You are no longer connected.";
constexpr const char* kCannotConnect =
    "Error: Cannot connect.  Invalid IP, or opponent is not available.";

// Built from pointer and length, because the length header contains zero bytes and a conversion
// from a C string would stop at the first one.
QByteArray Frame(const std::string& text) {
  const std::string frame = EncodeFrame(text);
  return QByteArray(frame.data(), static_cast<qsizetype>(frame.size()));
}

// A hosting core with a plain socket as its peer, the way any program could connect.
class HostWithRawPeer : public ::testing::Test {
 protected:
  // Leaves each test with a connected pair and an empty wire. The name has to be queued before
  // hosting, since the name box takes it then.
  void SetUp() override {
    KW_NEEDS_PRIVATE_NETWORK();
    ASSERT_NE(port, 0);
    side.h.ui.inputAnswers.push_back(std::string("Anna"));  // the host's name
    side.Host();
    peer.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(
        WaitFor([&] { return side.game.internet().link() == InternetSession::Link::Connected; }));
    // The greeting is 16 bytes: a 4-byte header and the 12 characters of =OTH=N=Anna=. Reading it
    // here keeps it from being mistaken for the first message of a test.
    ASSERT_TRUE(WaitFor([&] { return peer.bytesAvailable() >= 16; }));
    EXPECT_EQ(peer.readAll(), Frame("=OTH=N=Anna="));
  }
  // Without the flush the bytes would stay in the socket's own buffer until the event loop runs.
  void Write(const QByteArray& bytes) {
    peer.write(bytes);
    peer.flush();
  }

  // Must stay declared before the side, which is built from it.
  quint16 port = FreePort();
  Side side{port};
  QTcpSocket peer;
};

// A message goes out as it is written, not when the event loop next looks at the socket: a
// box, a waiting sound or a busy window may hold the loop for seconds.
TEST_F(HostWithRawPeer, AMessageIsOnTheWireWhenItsSendReturns) {
  for (const std::string text : {"=MSG=first=", "=MSG=second="}) {
    ASSERT_TRUE(side.transport.Send(text));
    // Asks the system directly about the peer's descriptor. Waiting through Qt would spin the
    // event loop, and that could send the very bytes whose early departure is being tested.
    pollfd ready{static_cast<int>(peer.socketDescriptor()), POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 2000), 1) << text << " is still held in the sending program";
    const QByteArray frame = Frame(text);
    std::string arrived(static_cast<std::size_t>(frame.size()), '\0');
    // Takes the bytes from the system past the peer's own buffer, and waits for the whole frame,
    // since a stream may deliver it in pieces.
    ASSERT_EQ(::recv(ready.fd, arrived.data(), arrived.size(), MSG_WAITALL), frame.size());
    EXPECT_EQ(QByteArray::fromStdString(arrived), frame);
  }
}

TEST_F(HostWithRawPeer, MessagesArriveWholeWhenSentByteByByte) {
  // The texts hold an equals sign, a line break and a letter of two bytes, so neither the
  // separator, a line end nor a character boundary may be taken for the end of a message.
  const Strings lines = {"one", "two = three", "vier\r\nfünf"};
  QByteArray stream;
  for (const std::string& line : lines) stream += Frame("=MSG=" + line + "=");
  for (char byte : stream) {
    Write(QByteArray(1, byte));
    // Lets the host read between two bytes, so it meets frames cut at many different places,
    // inside the header as well as the text.
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(WaitFor([&] { return side.h.chat.lines.size() == lines.size(); }));
  EXPECT_EQ(side.h.chat.lines, lines);
  EXPECT_EQ(side.transport.heldBytes(), 0u);
}

TEST_F(HostWithRawPeer, ManyMessagesInOneWriteArriveOneByOneInOrder) {
  Strings lines;
  QByteArray stream;
  // The stream gives no hint where one write ended, so the host has to cut 500 frames out of
  // whatever each read brings.
  for (int i = 0; i < 500; ++i) {
    lines.push_back("line " + std::to_string(i));
    stream += Frame("=MSG=" + lines.back() + "=");
  }
  Write(stream);
  ASSERT_TRUE(WaitFor([&] { return side.h.chat.lines.size() == lines.size(); }));
  EXPECT_EQ(side.h.chat.lines, lines);
}

TEST_F(HostWithRawPeer, AnOversizedFrameDropsTheConnectionAsAConnectionProblem) {
  Write(Frame("=MSG=before="));
  // The header is big-endian: 0x10 times 256 plus 0x01 gives 4097. The full 4097 bytes follow it,
  // so the frame is dropped for its size and not for being incomplete.
  QByteArray big(4, '\0');
  big[2] = 0x10;
  big[3] = 0x01;  // 4097 bytes announced
  Write(big + QByteArray(4097, '='));
  ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); }));
  EXPECT_EQ(side.h.Only("box"), (Strings{kNoLongerConnected}));
  EXPECT_EQ(side.h.internet.status(), "10040  -  Message too long");
  EXPECT_TRUE(side.game.internet().disconnected());
  // The valid frame sent ahead of the oversized one is still delivered; the error takes nothing
  // back.
  EXPECT_EQ(side.h.chat.lines, (Strings{"before"}));
  EXPECT_FALSE(side.transport.IsOpen());
  EXPECT_TRUE(WaitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(HostWithRawPeer, APeerThatClosesIsReportedAfterItsLastMessage) {
  Write(Frame("=MSG=last words=") + Frame("=MSG=really="));
  peer.disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); }));
  // Chat lines and boxes are recorded separately by the fakes, and only the common log shows which
  // came first. Both messages must precede the box, though the close may already be known when
  // they are read.
  Strings order;
  for (const Event& e : side.h.log)
    if (e.what == "chat" || e.what == "box") order.push_back(e.text);
  EXPECT_EQ(order, (Strings{"last words", "really", kNoLongerConnected}));
  EXPECT_EQ(side.h.chat.status, "Disconnected");
  EXPECT_TRUE(side.game.internet().disconnected());
}

// Half a frame from a peer that then drops is not kept: the next peer's first message arrives
// whole and alone.
TEST_F(HostWithRawPeer, HalfAFrameFromADroppedPeerIsNotPrefixedToTheNextPeersMessages) {
  // The whole frame is 4 header bytes and 15 of text. Nine bytes keep the header and =MSG=, so the
  // host knows the length and waits for 10 more.
  const QByteArray half = Frame("=MSG=lost half=").left(9);
  Write(Frame("=MSG=before=") + half);
  ASSERT_TRUE(WaitFor([&] {
    return side.h.chat.lines.size() == 1 &&
           side.transport.heldBytes() >= static_cast<std::size_t>(half.size());
  })) << "the half frame waits for its rest";
  peer.disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); }));
  EXPECT_EQ(side.transport.heldBytes(), 0u);

  side.Host();
  QTcpSocket next;
  next.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(
      WaitFor([&] { return side.game.internet().link() == InternetSession::Link::Connected; }));
  next.write(Frame("=MSG=after=") + Frame("=MSG=and more="));
  next.flush();
  // One line from the first peer and two from the second make three. Left-over bytes would be read
  // as the start of the second peer's first frame and garble it.
  ASSERT_TRUE(WaitFor([&] { return side.h.chat.lines.size() >= 3; }));
  EXPECT_EQ(side.h.chat.lines, (Strings{"before", "after", "and more"}));
  EXPECT_EQ(side.transport.heldBytes(), 0u);
  EXPECT_FALSE(side.game.internet().disconnected());
}

TEST_F(HostWithRawPeer, TheHostAcceptsOnePeerAndRefusesTheNext) {
  QTcpSocket second;
  second.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(WaitFor([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
  // A refusal, and not an accept followed by a close, shows that the host stops listening once it
  // has its opponent.
  EXPECT_EQ(second.error(), QAbstractSocket::ConnectionRefusedError);
  EXPECT_TRUE(side.transport.IsOpen());
  Write(Frame("=MSG=still us="));
  EXPECT_TRUE(WaitFor([&] { return side.h.chat.lines == Strings{"still us"}; }));
}

TEST_F(HostWithRawPeer, ClosingOurselvesReportsNothingAndDropsWhatFollows) {
  // Calls into the core go through its gate here, as they do when the dialog's buttons are pressed
  // in the other helpers.
  side.game.gate().Run([&] { side.game.internet().Close(); });
  ASSERT_TRUE(WaitFor([&] { return peer.state() == QAbstractSocket::UnconnectedState; }));
  QTest::qWait(50);  // give a stray report the chance to show
  EXPECT_TRUE(side.h.ui.boxes.empty());
  EXPECT_TRUE(side.h.Only("beep").empty());
  EXPECT_FALSE(side.game.internet().disconnected());
}

TEST_F(HostWithRawPeer, AFloodIsTakenInTurnsAndHoldsOnlyABoundedBuffer) {
  QByteArray stream;
  const int count = 10'000;
  for (int i = 0; i < count; ++i) stream += Frame(i % 2 ? "=MOV=1=3=7=" : "=OTH=Q=");
  stream += Frame("=MSG=end=");
  Write(stream);
  std::size_t most = 0;
  std::size_t mostPending = 0;
  // The condition is evaluated again and again between turns of the event loop, so it doubles as a
  // sampler for the largest buffer and the longest queue seen.
  ASSERT_TRUE(WaitFor([&] {
    most = std::max(most, side.transport.heldBytes());
    mostPending = std::max(mostPending, side.game.gate().pending());
    // The 10,000 game messages and the closing chat line make 10,001 frames. The peer has sent
    // nothing before them.
    return side.transport.framesDelivered() == count + 1;
  }));
  // However many messages are ignored, the player sees a single notice, so a flood cannot fill the
  // chat.
  EXPECT_EQ(side.h.chat.lines,
            (Strings{"An invalid message from the opponent was ignored.", "end"}));
  // The limit is one frame of the largest size with its header, plus 16,384 bytes. The stream as a
  // whole is far longer, so a host that read it all at once would exceed this.
  EXPECT_LE(most, kMaxFrameBytes + kFrameHeaderBytes + 16 * 1024);
  EXPECT_LE(mostPending, 1u);
  EXPECT_TRUE(side.h.ui.boxes.empty());
}

TEST(Transport, ARefusedConnectReports10061AndCannotConnect) {
  KW_NEEDS_PRIVATE_NETWORK();
  Side side(FreePort());
  side.Join();
  ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); }));
  EXPECT_EQ(side.h.internet.status(), "10061  -  Connection refused");
  EXPECT_EQ(side.h.Only("box"), (Strings{kCannotConnect}));
  EXPECT_EQ(side.h.ui.status(), "Connection Problem : Cannot connect!");
  EXPECT_FALSE(side.transport.IsOpen());
}

// What the joiner types is an address of either kind or a name; each way of not reaching
// anybody is told apart in the dialog's status bar.
TEST(Transport, AJoinThatReachesNobodySaysWhyInTheTermsOfWhatWasTyped) {
  KW_NEEDS_PRIVATE_NETWORK();
  struct Row {
    const char* typed;
    const char* status;
    std::string box;
  };
  const Row rows[] = {
      {"nosuchhost.invalid", "11001  -  Host not found", "Error: Cannot find nosuchhost.invalid."},
      {"", "10049  -  Cannot assign requested address", kCannotConnect},
      {"localhost", "10061  -  Connection refused", kCannotConnect},
      {"127.0.0.1", "10061  -  Connection refused", kCannotConnect},
  };
  for (const Row& row : rows) {
    // A fresh side for each row, because boxes pile up in the harness and one left over would end
    // the next wait at once.
    Side side(FreePort());
    side.Join(row.typed);
    ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); })) << row.typed;
    EXPECT_EQ(side.h.internet.status(), row.status) << row.typed;
    EXPECT_EQ(side.h.Only("box"), (Strings{row.box})) << row.typed;
    EXPECT_EQ(side.h.ui.status(), "Connection Problem : Cannot connect!") << row.typed;
    EXPECT_FALSE(side.transport.IsOpen()) << row.typed;
  }
}

TEST(Transport, ARefusedConnectToTheIPv6LoopbackReports10061) {
  KW_NEEDS_PRIVATE_NETWORK();
  const quint16 port = FreePort(QHostAddress(QHostAddress::LocalHostIPv6));
  if (port == 0) GTEST_SKIP() << "nothing can listen on ::1 here: this system has no IPv6";
  Side side(port);
  side.Join("::1");
  ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); }));
  EXPECT_EQ(side.h.internet.status(), "10061  -  Connection refused");
  EXPECT_EQ(side.h.Only("box"), (Strings{kCannotConnect}));
}

// The program's host takes peers of both kinds on one dual-stack socket.
TEST(Transport, TheProgramsHostListensOnEveryAddressOfBothKinds) {
  KW_NEEDS_PRIVATE_NETWORK();
  // Built without a listen address, unlike the sides in the other tests, because the default is
  // what is being checked. Nothing is opened.
  TcpTransport transport(FreePort(), kPatienceMs);
  EXPECT_EQ(transport.listenAddress(), QHostAddress(QHostAddress::Any));
}

TEST(Transport, APortInUseIsReportedWithItsNumber) {
  KW_NEEDS_PRIVATE_NETWORK();
  QTcpServer occupant;
  ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
  // The side listens on the same loopback address as the occupant, so the two are certain to
  // collide.
  Side side(occupant.serverPort());
  side.Host();
  ASSERT_TRUE(WaitFor([&] { return !side.h.ui.boxes.empty(); }));
  EXPECT_EQ(side.h.internet.status(), "10048  -  Address already in use");
  EXPECT_EQ(side.h.Only("box"),
            (Strings{"Error: Cannot wait for your opponent to connect.  10048  -  Address "
                     "already in use"}));
  EXPECT_EQ(side.h.internet.hostProgress, "Keelwar cannot wait for your opponent to connect.");
  EXPECT_TRUE(side.h.internet.open) << "the dialog stays on its panel";
}

// A listener whose backlog is full, that never accepts: the system does not answer further
// attempts, so only the bounded wait ends them.
TEST(Transport, AConnectThatGetsNoAnswerEndsWith10060) {
  KW_NEEDS_PRIVATE_NETWORK();
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; getsockname then writes the chosen port back into the address,
  // in network byte order, for the fillers and the side to use.
  address.sin_port = 0;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::vector<int> fillers;
  // These take up the places in the queue. They are non-blocking because a connect that finds the
  // queue full would otherwise hold up the test itself.
  for (int i = 0; i < 4; ++i) {
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(filler, F_SETFL, O_NONBLOCK);
    ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(filler);
  }
  QTest::qWait(50);  // lets the handshakes of the fillers complete

  // 300 ms is far below the 10 seconds the wait allows, so it is the transport's own limit that
  // ends the attempt.
  Side side(ntohs(address.sin_port), /*connectTimeoutMs=*/300);
  side.Join();
  const bool ended = WaitFor([&] {
    return !side.h.ui.boxes.empty() ||
           side.game.internet().link() == InternetSession::Link::Connected;
  });
  // Closed before the assertion, which returns from the test when it fails and would leave the
  // descriptors open.
  for (int fd : fillers) ::close(fd);
  ::close(listener);
  ASSERT_TRUE(ended);
  if (side.game.internet().link() == InternetSession::Link::Connected)
    GTEST_SKIP() << "this system answered a connect to a full backlog";
  EXPECT_EQ(side.h.internet.status(), "10060  -  Connection timed out");
  EXPECT_EQ(side.h.Only("box"), (Strings{kCannotConnect}));
}

TEST(Transport, QtErrorsReadAsWindowsSocketsNumbers) {
  using E = QAbstractSocket::SocketError;
  // Pairs each Qt error with the number shown to the player. 10040 for an oversized frame and
  // 10049 for an empty address, expected in earlier tests, are not among these.
  const std::pair<E, int> table[] = {
      {E::ConnectionRefusedError, 10061}, {E::SocketTimeoutError, 10060},
      {E::NetworkError, 10065},           {E::AddressInUseError, 10048},
      {E::RemoteHostClosedError, 10054},  {E::SocketAccessError, 10013},
      {E::HostNotFoundError, 11001},      {E::UnknownSocketError, 10053}};
  for (const auto& [error, number] : table)
    EXPECT_EQ(TcpTransport::WsaErrorOf(error).number, number) << error;
}

}  // namespace
}  // namespace kw::test
