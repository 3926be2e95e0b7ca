#include "net/shell/TcpTransport.h"

#include <QByteArray>

#include "net/flow/NetEvents.h"

namespace kw {

namespace {

// What Qt keeps of the stream before it leaves the rest to TCP flow control.
constexpr qint64 kSocketBufferBytes = 64 * 1024;
constexpr qint64 kReadChunkBytes = 16 * 1024;
// Messages handled before the event loop gets its turn again, so a flood leaves the window
// responsive.
constexpr int kFramesPerTurn = 64;

}  // namespace

TcpTransport::TcpTransport(quint16 port, int connectTimeoutMs, QHostAddress listenAddress,
                           QObject* parent)
    : QObject(parent),
      port_(port),
      connectTimeoutMs_(connectTimeoutMs),
      listenAddress_(std::move(listenAddress)) {
  connectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, &TcpTransport::OnConnectTimeout);
  connect(&server_, &QTcpServer::newConnection, this, &TcpTransport::OnNewConnection);
}

TcpTransport::~TcpTransport() {
  ++generation_;
  server_.close();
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

bool TcpTransport::Send(std::string_view text) {
  if (!connected_ || !socket_ || text.size() > kMaxFrameBytes) return false;
  const std::string frame = EncodeFrame(text);
  if (socket_->write(frame.data(), static_cast<qint64>(frame.size())) !=
      static_cast<qint64>(frame.size())) {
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
  }
}

void TcpTransport::Connect(std::string_view host) {
  Close();
  side_ = Side::Join;
  const QString typed =
      QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size())).trimmed();
  if (typed.isEmpty()) {
    // Nothing to look up or connect to.
    ReportError(net::kWsaAddressNotAvailable, /*later=*/true);
    return;
  }
  Adopt(new QTcpSocket(this));
  connectTimer_.start(connectTimeoutMs_);
  const QHostAddress address(typed);
  if (address.isNull()) {
    // A name: the socket looks it up and tries each address it has, in the order given.
    socket_->connectToHost(typed, port_);
  } else {
    socket_->connectToHost(address, port_);
  }
}

void TcpTransport::Close() {
  ++generation_;
  connectTimer_.stop();
  server_.close();
  DropSocket(/*graceful=*/connected_);
  side_ = Side::None;
}

void TcpTransport::Adopt(QTcpSocket* socket) {
  socket_ = socket;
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
    incoming->setParent(this);
    connected_ = true;
  }
  // One peer: from now on further attempts are refused by the system.
  server_.close();
  if (connected_) Deliver([](TransportEvents& logic) { logic.TCPServerConnectionRequest(); });
}

void TcpTransport::OnConnected() {
  connectTimer_.stop();
  connected_ = true;
  Deliver([](TransportEvents& logic) { logic.TCPClientConnect(); });
}

void TcpTransport::OnSocketError(QAbstractSocket::SocketError error) {
  if (!socket_) return;
  if (!connected_) {
    // The attempt failed: nothing was received that could come first.
    connectTimer_.stop();
    DropSocket(/*graceful=*/false);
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
  if (!socket_ || connected_) return;
  DropSocket(/*graceful=*/false);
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
    const FrameReader::Result result = reader_.Next(message);
    if (result == FrameReader::Result::Frame) {
      ++handled;
      ++framesDelivered_;
      if (side_ == Side::Host)
        logic.TCPServerDataArrival(message);
      else
        logic.TCPClientDataArrival(message);
      if (generation != generation_ || !socket_) return;  // the core closed the connection
      continue;
    }
    if (result == FrameReader::Result::TooLarge) {
      // A frame no program of ours sends: the stream cannot be trusted any further.
      DropSocket(/*graceful=*/false);
      ReportError(net::kWsaMessageTooLong);
      return;
    }
    const QByteArray chunk = socket_->read(kReadChunkBytes);
    if (chunk.isEmpty()) break;
    reader_.Append(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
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

void TcpTransport::DropSocket(bool graceful) {
  connected_ = false;
  endedBy_.reset();
  reader_.Clear();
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
