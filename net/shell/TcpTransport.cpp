#include "net/shell/TcpTransport.h"

#include <QByteArray>
#include <algorithm>
#include <exception>

#include "net/flow/NetEvents.h"

namespace kw {

namespace {

// What Qt keeps of the stream before it leaves the rest to TCP flow control.
constexpr qint64 kSocketBufferBytes = 64 * 1024;
constexpr qint64 kReadChunkBytes = 16 * 1024;
// Messages handled before the event loop gets its turn again, so a flood leaves the window
// responsive.
constexpr int kFramesPerTurn = 64;
// Fair connections the host takes through their handshakes at once: enough for a friend who
// tries again, too few for a stranger to tie up much.
constexpr std::size_t kMaxHandshakes = 4;

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Hands the bytes to the system at once: left in the socket's buffer, they would wait for the
// event loop's next look at the socket, which a box, a waiting sound or a busy window can hold
// back for as long as they last.
bool WriteAll(QTcpSocket& socket, const std::string& bytes) {
  if (socket.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size()))
    return false;
  socket.flush();
  return true;
}

// Null where libsodium cannot start: that side then does without the private channel.
std::unique_ptr<net::SecureChannel> MakeChannel(net::SecureChannel::Side side) {
  try {
    return std::make_unique<net::SecureChannel>(side);
  } catch (const std::exception& error) {
    qWarning("Network: %s", error.what());
    return nullptr;
  }
}

}  // namespace

TcpTransport::TcpTransport(quint16 port, int connectTimeoutMs, QHostAddress listenAddress,
                           quint16 fairPort, int fairWaitMs, int heartbeatMs, int silenceMs,
                           QObject* parent)
    : QObject(parent),
      port_(port),
      fairPort_(fairPort),
      connectTimeoutMs_(connectTimeoutMs),
      fairWaitMs_(fairWaitMs),
      heartbeatMs_(heartbeatMs),
      silenceMs_(silenceMs),
      listenAddress_(std::move(listenAddress)) {
  connectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, &TcpTransport::OnConnectTimeout);
  fairTimer_.setSingleShot(true);
  connect(&fairTimer_, &QTimer::timeout, this, &TcpTransport::FallBack);
  heartbeatTimer_.setInterval(heartbeatMs_);
  connect(&heartbeatTimer_, &QTimer::timeout, this, &TcpTransport::OnHeartbeat);
  silenceTimer_.setSingleShot(true);
  silenceTimer_.setInterval(silenceMs_);
  connect(&silenceTimer_, &QTimer::timeout, this, &TcpTransport::OnSilence);
  connect(&server_, &QTcpServer::newConnection, this, &TcpTransport::OnNewConnection);
  connect(&fairServer_, &QTcpServer::newConnection, this, &TcpTransport::OnNewFairConnection);
}

TcpTransport::~TcpTransport() {
  ++generation_;
  server_.close();
  fairServer_.close();
  AbortLookup();
  DropHandshakes();
  DropFair();
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
  }
}

net::WsaError TcpTransport::WsaErrorOf(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return net::kWsaRefused;
    case QAbstractSocket::RemoteHostClosedError: return net::kWsaConnectionReset;
    case QAbstractSocket::SocketTimeoutError: return net::kWsaTimedOut;
    case QAbstractSocket::NetworkError: return net::kWsaHostUnreachable;
    case QAbstractSocket::HostNotFoundError: return net::kWsaHostNotFound;
    case QAbstractSocket::AddressInUseError: return net::kWsaAddressInUse;
    case QAbstractSocket::SocketAddressNotAvailableError: return net::kWsaAddressNotAvailable;
    case QAbstractSocket::SocketAccessError: return net::kWsaAccessDenied;
    case QAbstractSocket::SocketResourceError: return net::kWsaNoBuffers;
    case QAbstractSocket::UnsupportedSocketOperationError: return net::kWsaNotSupported;
    case QAbstractSocket::DatagramTooLargeError: return net::kWsaMessageTooLong;
    default: return net::kWsaConnectionAborted;
  }
}

std::string TcpTransport::PrivateCode() const {
  return connected_ && channel_ ? channel_->Code() : std::string();
}

std::vector<std::uint8_t> TcpTransport::ChannelBinding() const {
  return connected_ && channel_ ? channel_->Binding() : std::vector<std::uint8_t>();
}

std::size_t TcpTransport::heldBytes() const {
  std::size_t held = reader_.held();
  for (const std::string& message : opened_) held += message.size();
  return held;
}

bool TcpTransport::Send(std::string_view text) {
  if (!connected_ || !socket_) return false;
  std::string frame;
  if (channel_) {
    frame = channel_->Seal(text);  // empty over the channel's bound
    if (frame.empty()) return false;
  } else {
    if (text.size() > kMaxFrameBytes) return false;
    frame = EncodeFrame(text);
  }
  if (!WriteAll(*socket_, frame)) {
    // The core reports this failure itself; the connection is of no further use.
    Close();
    return false;
  }
  ++framesSent_;
  return true;
}

void TcpTransport::Listen() {
  Close();
  side_ = Side::Host;
  if (!server_.listen(listenAddress_, port_)) {
    const net::WsaError error = WsaErrorOf(server_.serverError());
    server_.close();
    ReportError(error, /*later=*/true);
    return;
  }
  // Should another program hold the fair port, friends still come in on the documented one.
  fairServer_.listen(listenAddress_, fairPort_);
}

void TcpTransport::Connect(std::string_view host) { Join(host, /*privateOnly=*/false); }

void TcpTransport::ConnectPrivately(std::string_view host) { Join(host, /*privateOnly=*/true); }

void TcpTransport::Join(std::string_view host, bool privateOnly) {
  Close();
  side_ = Side::Join;
  privateOnly_ = privateOnly;
  const QString typed =
      QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size())).trimmed();
  if (typed.isEmpty()) {
    // Nothing to look up or connect to.
    ReportError(net::kWsaAddressNotAvailable, /*later=*/true);
    return;
  }
  connectTimer_.start(connectTimeoutMs_);
  const QHostAddress address(typed);
  if (!address.isNull()) {
    TryFair({address});
    return;
  }
  // A name: every address it has is tried, in the order given, on each port in turn.
  attempt_ = Attempt::Lookup;
  const int generation = generation_;
  lookupId_ = QHostInfo::lookupHost(typed, this, [this, generation](const QHostInfo& info) {
    if (generation != generation_ || attempt_ != Attempt::Lookup) return;
    lookupId_ = -1;
    OnLookedUp(info);
  });
}

void TcpTransport::Close() {
  ++generation_;
  connectTimer_.stop();
  fairTimer_.stop();
  server_.close();
  fairServer_.close();
  AbortLookup();
  DropHandshakes();
  DropFair();
  DropSocket(/*graceful=*/connected_);
  addresses_.clear();
  side_ = Side::None;
  attempt_ = Attempt::None;
  privateOnly_ = false;
}

void TcpTransport::Adopt(QTcpSocket* socket) {
  socket_ = socket;
  socket_->setParent(this);
  socket_->setReadBufferSize(kSocketBufferBytes);
  connect(socket_, &QTcpSocket::connected, this, &TcpTransport::OnConnected);
  connect(socket_, &QTcpSocket::readyRead, this, &TcpTransport::SchedulePump);
  connect(socket_, &QTcpSocket::errorOccurred, this, &TcpTransport::OnSocketError);
  connect(socket_, &QTcpSocket::disconnected, this, &TcpTransport::OnDisconnected);
}

void TcpTransport::OnNewConnection() {
  while (QTcpSocket* incoming = server_.nextPendingConnection()) {
    if (socket_ || side_ != Side::Host) {
      incoming->abort();
      incoming->deleteLater();
      continue;
    }
    Adopt(incoming);
    connected_ = true;
  }
  // One peer: from now on further attempts are refused by the system, and a handshake still
  // under way on the fair port has lost.
  server_.close();
  fairServer_.close();
  DropHandshakes();
  if (connected_) Deliver([](TransportEvents& logic) { logic.TCPServerConnectionRequest(); });
}

void TcpTransport::OnConnected() {
  connectTimer_.stop();
  attempt_ = Attempt::None;
  connected_ = true;
  Deliver([](TransportEvents& logic) { logic.TCPClientConnect(); });
}

void TcpTransport::OnSocketError(QAbstractSocket::SocketError error) {
  if (!socket_) return;
  if (!connected_) {
    // The attempt at this address failed: the next one, if the name had more.
    DropSocket(/*graceful=*/false);
    if (++addressIndex_ < addresses_.size()) {
      TryDocumentedAt(addressIndex_);
      return;
    }
    // Nothing was received that could come first.
    connectTimer_.stop();
    attempt_ = Attempt::None;
    ReportError(WsaErrorOf(error));
    return;
  }
  if (!endedBy_) endedBy_ = WsaErrorOf(error);
  SchedulePump();
}

void TcpTransport::OnDisconnected() {
  if (!connected_) return;
  if (!endedBy_) endedBy_ = net::kWsaConnectionReset;
  SchedulePump();
}

void TcpTransport::OnConnectTimeout() {
  if (side_ != Side::Join || connected_) return;
  if (attempt_ != Attempt::Lookup && attempt_ != Attempt::Documented) return;
  AbortLookup();
  DropSocket(/*graceful=*/false);
  attempt_ = Attempt::None;
  ReportError(net::kWsaTimedOut);
}

void TcpTransport::SchedulePump() {
  if (pumpQueued_) return;
  pumpQueued_ = true;
  Deliver([this](TransportEvents&) { Pump(); });
}

// Runs inside the gate: hands the core one whole message after another, reading the socket
// only as far as needed, and reports the end of the connection after its last message.
void TcpTransport::Pump() {
  pumpQueued_ = false;
  if (!socket_) return;
  TransportEvents& logic = *logic_;
  const int generation = generation_;
  std::string message;
  int handled = 0;
  while (handled < kFramesPerTurn) {
    const Take take = NextMessage(message);
    if (take == Take::Message) {
      ++handled;
      ++framesDelivered_;
      if (side_ == Side::Host)
        logic.TCPServerDataArrival(message);
      else
        logic.TCPClientDataArrival(message);
      if (generation != generation_ || !socket_) return;  // the core closed the connection
      continue;
    }
    if (take == Take::Broken) {
      // A frame too large for the documented protocol, or one of the private channel that was
      // changed on the way: the stream cannot be trusted any further. The channel's is told as
      // a lost connection, since nobody of ours sent it.
      const net::WsaError error = channel_ ? net::kWsaConnectionReset : net::kWsaMessageTooLong;
      DropSocket(/*graceful=*/false);
      ReportError(error);
      return;
    }
    const QByteArray chunk = socket_->read(kReadChunkBytes);
    if (chunk.isEmpty()) break;
    Feed(chunk);
  }
  if (handled == kFramesPerTurn) {
    // More may be waiting: let the event loop run first.
    QTimer::singleShot(0, this, [this, generation] {
      if (generation == generation_) SchedulePump();
    });
    return;
  }
  if (endedBy_) {
    const net::WsaError error = *endedBy_;
    DropSocket(/*graceful=*/false);
    ReportError(error);
  }
}

TcpTransport::Take TcpTransport::NextMessage(std::string& message) {
  if (channel_) {
    if (!opened_.empty()) {
      message = std::move(opened_.front());
      opened_.pop_front();
      return Take::Message;
    }
    return spoiled_ ? Take::Broken : Take::NeedBytes;
  }
  switch (reader_.Next(message)) {
    case FrameReader::Result::Frame: return Take::Message;
    case FrameReader::Result::TooLarge: return Take::Broken;
    case FrameReader::Result::NeedMore: break;
  }
  return Take::NeedBytes;
}

void TcpTransport::Feed(const QByteArray& chunk) {
  if (!channel_) {
    reader_.Append(View(chunk));
    return;
  }
  net::SecureChannel::Received received = channel_->Receive(View(chunk));
  for (std::string& message : received.messages) {
    if (message.empty())
      ++heartbeatsReceived_;  // it has done its work by arriving
    else
      opened_.push_back(std::move(message));
  }
  if (received.failed) spoiled_ = true;
}

void TcpTransport::DropSocket(bool graceful) {
  heartbeatTimer_.stop();
  silenceTimer_.stop();
  connected_ = false;
  endedBy_.reset();
  reader_.Clear();
  channel_.reset();
  opened_.clear();
  spoiled_ = false;
  pumpQueued_ = false;  // a pump still queued belongs to the connection that is going
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  socket->disconnect(this);
  if (graceful && socket->state() == QAbstractSocket::ConnectedState) {
    // Lets what was written reach the peer before the connection closes.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
  } else {
    socket->abort();
    socket->deleteLater();
  }
}

void TcpTransport::OnHeartbeat() {
  if (!connected_ || !channel_ || !socket_) return;
  // A write that fails leaves the end to the socket's error or to the peer's silence.
  if (WriteAll(*socket_, channel_->Seal({}))) ++heartbeatsSent_;
}

void TcpTransport::OnSilence() {
  if (!connected_ || !channel_ || !socket_) return;
  // With the read buffer full nothing more is read until the core takes some: the peer's bytes
  // may be waiting in the system, so its silence cannot be told.
  if (socket_->bytesAvailable() >= kSocketBufferBytes) {
    silenceTimer_.start();
    return;
  }
  heartbeatTimer_.stop();
  if (!endedBy_) endedBy_ = net::kWsaTimedOut;
  SchedulePump();
}

// ---- The host's side of the private channel ----

void TcpTransport::OnNewFairConnection() {
  while (QTcpSocket* incoming = fairServer_.nextPendingConnection()) {
    std::unique_ptr<net::SecureChannel> channel;
    if (!socket_ && side_ == Side::Host && pending_.size() < kMaxHandshakes)
      channel = MakeChannel(net::SecureChannel::Side::Host);
    if (!channel) {
      incoming->abort();
      incoming->deleteLater();
      continue;
    }
    incoming->setParent(this);
    incoming->setReadBufferSize(kSocketBufferBytes);
    connect(incoming, &QTcpSocket::readyRead, this,
            [this, incoming] { OnHandshakeData(incoming); });
    connect(incoming, &QTcpSocket::errorOccurred, this,
            [this, incoming] { DropHandshake(incoming); });
    connect(incoming, &QTcpSocket::disconnected, this,
            [this, incoming] { DropHandshake(incoming); });
    // A joiner gives up after its fair wait, so a handshake still unfinished then never will.
    QTimer::singleShot(fairWaitMs_, incoming, [this, incoming] { DropHandshake(incoming); });
    const std::string greeting = channel->Greeting();
    pending_.push_back({incoming, std::move(channel)});
    WriteAll(*incoming, greeting);
  }
}

void TcpTransport::OnHandshakeData(QTcpSocket* socket) {
  const auto it = std::find_if(pending_.begin(), pending_.end(),
                               [socket](const Handshake& h) { return h.socket == socket; });
  if (it == pending_.end()) return;
  std::vector<std::string> opened;
  bool spoiled = false;
  const Step step = Advance(*it, opened, spoiled);
  if (step == Step::Failed) {
    DropHandshake(socket);
    return;
  }
  if (step == Step::Waiting) return;
  // The first connection that is ready is the one peer.
  Handshake won = std::move(*it);
  pending_.erase(it);
  won.socket->disconnect(this);
  server_.close();
  fairServer_.close();
  DropHandshakes();
  AdoptSecured(std::move(won), std::move(opened), spoiled);
  Deliver([](TransportEvents& logic) { logic.TCPServerConnectionRequest(); });
  PumpWhatCameWithIt();
}

void TcpTransport::DropHandshake(QTcpSocket* socket) {
  const auto it = std::find_if(pending_.begin(), pending_.end(),
                               [socket](const Handshake& h) { return h.socket == socket; });
  if (it == pending_.end()) return;
  pending_.erase(it);
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void TcpTransport::DropHandshakes() {
  std::vector<Handshake> dropped = std::move(pending_);
  pending_.clear();
  for (Handshake& handshake : dropped) {
    handshake.socket->disconnect(this);
    handshake.socket->abort();
    handshake.socket->deleteLater();
  }
}

// ---- The joiner's ----

void TcpTransport::OnLookedUp(const QHostInfo& info) {
  if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
    connectTimer_.stop();
    attempt_ = Attempt::None;
    ReportError(net::kWsaHostNotFound);
    return;
  }
  TryFair(info.addresses());
}

void TcpTransport::TryFair(const QList<QHostAddress>& addresses) {
  addresses_ = addresses;
  addressIndex_ = 0;
  // The documented port keeps the wait it has always had after the lookup.
  connectLeftMs_ = std::max(0, connectTimer_.remainingTime());
  connectTimer_.stop();
  attempt_ = Attempt::Fair;
  fairTimer_.start(fairWaitMs_);
  TryFairAt(0);
}

void TcpTransport::TryFairAt(qsizetype index) {
  std::unique_ptr<net::SecureChannel> channel = MakeChannel(net::SecureChannel::Side::Joiner);
  if (!channel) {
    FallBack();
    return;
  }
  auto* socket = new QTcpSocket(this);
  socket->setReadBufferSize(kSocketBufferBytes);
  fair_ = {socket, std::move(channel)};
  fairReached_ = false;
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    if (fair_.socket != socket) return;
    fairReached_ = true;
    // Nothing but the greeting goes out before the other side has shown itself one of ours.
    WriteAll(*socket, fair_.channel->Greeting());
  });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnFairData(socket); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { OnFairFailed(socket); });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { OnFairFailed(socket); });
  socket->connectToHost(addresses_[index], fairPort_);
}

void TcpTransport::OnFairFailed(QTcpSocket* socket) {
  if (fair_.socket != socket || attempt_ != Attempt::Fair) return;
  const bool reached = fairReached_;
  DropFair();
  // Refused at this address: the next may have one of ours. One that answered and failed
  // speaks something else.
  if (!reached && ++addressIndex_ < addresses_.size()) {
    TryFairAt(addressIndex_);
    return;
  }
  FallBack();
}

void TcpTransport::OnFairData(QTcpSocket* socket) {
  if (fair_.socket != socket || attempt_ != Attempt::Fair) return;
  std::vector<std::string> opened;
  bool spoiled = false;
  const Step step = Advance(fair_, opened, spoiled);
  if (step == Step::Failed) {
    FallBack();
    return;
  }
  if (step == Step::Waiting) return;
  fairTimer_.stop();
  attempt_ = Attempt::None;
  Handshake won = std::move(fair_);
  fair_ = {};
  won.socket->disconnect(this);
  AdoptSecured(std::move(won), std::move(opened), spoiled);
  Deliver([](TransportEvents& logic) { logic.TCPClientConnect(); });
  PumpWhatCameWithIt();
}

// Whatever went wrong on the fair port, the documented one is tried as it always was.
void TcpTransport::FallBack() {
  if (attempt_ != Attempt::Fair) return;
  fairTimer_.stop();
  DropFair();
  if (privateOnly_) {
    // No program of ours answered on the private channel: for the friend, nobody is there yet.
    attempt_ = Attempt::None;
    ReportError(net::kWsaRefused);
    return;
  }
  attempt_ = Attempt::Documented;
  addressIndex_ = 0;
  connectTimer_.start(connectLeftMs_);
  TryDocumentedAt(0);
}

void TcpTransport::TryDocumentedAt(qsizetype index) {
  Adopt(new QTcpSocket(this));
  socket_->connectToHost(addresses_[index], port_);
}

void TcpTransport::DropFair() {
  if (!fair_.socket) return;
  QTcpSocket* socket = fair_.socket;
  fair_ = {};
  fairReached_ = false;
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void TcpTransport::AbortLookup() {
  if (lookupId_ < 0) return;
  QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = -1;
}

// ---- Both ----

TcpTransport::Step TcpTransport::Advance(Handshake& handshake, std::vector<std::string>& opened,
                                         bool& spoiled) {
  const QByteArray bytes = handshake.socket->readAll();
  net::SecureChannel::Received received = handshake.channel->Receive(View(bytes));
  if (!received.reply.empty()) WriteAll(*handshake.socket, received.reply);
  if (!handshake.channel->secured()) return received.failed ? Step::Failed : Step::Waiting;
  // The peer may have sent its first messages, or a spoiled frame, right behind its header.
  opened = std::move(received.messages);
  spoiled = received.failed;
  return Step::Secured;
}

void TcpTransport::AdoptSecured(Handshake handshake, std::vector<std::string> opened,
                                bool spoiled) {
  Adopt(handshake.socket);
  channel_ = std::move(handshake.channel);
  opened_.clear();
  for (std::string& message : opened) {
    if (message.empty())
      ++heartbeatsReceived_;
    else
      opened_.push_back(std::move(message));
  }
  spoiled_ = spoiled;
  connected_ = true;
  // Any byte at all shows the peer is still there. The silence wait starts again as bytes arrive,
  // not as the core takes them: the core may be held in a box meanwhile.
  connect(socket_, &QTcpSocket::readyRead, this, [this] { silenceTimer_.start(); });
  silenceTimer_.start();
  heartbeatTimer_.start();
}

void TcpTransport::PumpWhatCameWithIt() {
  if (!socket_ || !connected_) return;  // the core closed it at once
  // A peer that left right after its last bytes did so before the signals were ours.
  if (socket_->state() != QAbstractSocket::ConnectedState && !endedBy_)
    endedBy_ = net::kWsaConnectionReset;
  if (!opened_.empty() || spoiled_ || endedBy_ || socket_->bytesAvailable() > 0) SchedulePump();
}

void TcpTransport::Deliver(std::function<void(TransportEvents&)> event, bool later) {
  TransportEvents& logic = *logic_;
  const int generation = generation_;
  auto run = [this, &logic, generation, event = std::move(event)] {
    if (generation != generation_) return;
    logic.Gate().Run([this, &logic, generation, event] {
      if (generation == generation_) event(logic);
    });
  };
  if (later)
    QTimer::singleShot(0, this, run);
  else
    run();
}

void TcpTransport::ReportError(const net::WsaError& error, bool later) {
  const bool hosting = side_ == Side::Host;
  // The error ends this connection: whatever else of it is still queued goes with it.
  ++generation_;
  Deliver(
      [hosting, error](TransportEvents& logic) {
        if (hosting)
          logic.TCPServerError(error.number, error.description);
        else
          logic.TCPClientError(error.number, error.description);
      },
      later);
}

}  // namespace kw
