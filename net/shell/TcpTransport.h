// The TCP transport of an internet game, on Qt Network and the UI thread. The hosting side
// listens on IPv4 and IPv6 alike, the joining side connects to a host name or an address of
// either kind. Messages travel framed (net/Framing.h). Every event reaches the internet session
// through its gate, in the order it happened: data first, then the error that ended the
// connection.
//
// Two Keel War programs talk over a private channel (net/shell/SecureChannel.h) on a second
// port: the host listens there too, and a joiner tries it first, for a short wait, before the
// documented port. A peer of the documented protocol never sees a byte of it. On the private
// channel the events are the same; a frame that does not open ends the connection as a lost one.
// There each side also sends an empty message now and then, which the other swallows: a
// connection that died without closing is lost once nothing has come from the peer for a while.
// The documented protocol has neither.
#pragma once

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Framing.h"
#include "net/NetTexts.h"
#include "net/shell/SecureChannel.h"
#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

namespace kw {

class TransportEvents;

class TcpTransport : public QObject, public Network {
  Q_OBJECT

 public:
  // The program passes its constants and listens on one dual-stack socket per port; tests pass
  // free ports, short waits and a loopback address.
  TcpTransport(quint16 port, int connectTimeoutMs, QHostAddress listenAddress = QHostAddress::Any,
               quint16 fairPort = net::kFairPort, int fairWaitMs = net::kFairWaitMs,
               int heartbeatMs = net::kHeartbeatMs, int silenceMs = net::kSilenceMs,
               QObject* parent = nullptr);
  ~TcpTransport() override;

  void Attach(TransportEvents& logic) { logic_.Attach(logic); }

  bool IsOpen() const override { return connected_; }
  bool Send(std::string_view text) override;
  void Listen() override;
  // A name is looked up once, off the UI thread, for both ports; the lookup and the attempts on
  // the documented port share the connect wait, the private channel has a wait of its own.
  void Connect(std::string_view host) override;
  // A friend coming back to a fair game: the private channel or nothing.
  void ConnectPrivately(std::string_view host) override;
  void Close() override;
  std::string PrivateCode() const override;
  std::vector<std::uint8_t> ChannelBinding() const override;

  // Received bytes held until their frame is whole, or messages opened and not yet delivered;
  // bounded whatever the peer sends.
  std::size_t heldBytes() const;
  int framesSent() const { return framesSent_; }
  int framesDelivered() const { return framesDelivered_; }
  // The private channel's empty messages, which neither count above.
  int heartbeatsSent() const { return heartbeatsSent_; }
  int heartbeatsReceived() const { return heartbeatsReceived_; }
  const QHostAddress& listenAddress() const { return listenAddress_; }
  quint16 fairPort() const { return fairPort_; }

  static net::WsaError WsaErrorOf(QAbstractSocket::SocketError error);

 private:
  enum class Side { None, Host, Join };
  // How far a join has got.
  enum class Attempt { None, Lookup, Fair, Documented };
  // A connection on the fair port whose channel is not secured yet.
  struct Handshake {
    QTcpSocket* socket = nullptr;
    std::unique_ptr<net::SecureChannel> channel;
  };
  enum class Step { Waiting, Secured, Failed };
  enum class Take { Message, NeedBytes, Broken };

  void Adopt(QTcpSocket* socket);
  void OnNewConnection();
  void OnConnected();
  void OnSocketError(QAbstractSocket::SocketError error);
  void OnDisconnected();
  void OnConnectTimeout();
  void SchedulePump();
  void Pump();
  Take NextMessage(std::string& message);
  void Feed(const QByteArray& chunk);
  void DropSocket(bool graceful);
  void OnHeartbeat();
  void OnSilence();

  // The host's side of the private channel.
  void OnNewFairConnection();
  void OnHandshakeData(QTcpSocket* socket);
  void DropHandshake(QTcpSocket* socket);
  void DropHandshakes();
  // The joiner's.
  void Join(std::string_view host, bool privateOnly);
  void OnLookedUp(const QHostInfo& info);
  void TryFair(const QList<QHostAddress>& addresses);
  void TryFairAt(qsizetype index);
  void OnFairFailed(QTcpSocket* socket);
  void OnFairData(QTcpSocket* socket);
  void FallBack();
  void TryDocumentedAt(qsizetype index);
  void DropFair();
  void AbortLookup();
  // Both: reads what the peer sent, answers it, and says how far the handshake is.
  Step Advance(Handshake& handshake, std::vector<std::string>& opened, bool& spoiled);
  // The secured connection becomes the connection; what came with the handshake waits its turn.
  void AdoptSecured(Handshake handshake, std::vector<std::string> opened, bool spoiled);
  void PumpWhatCameWithIt();

  // Runs the event in the core through the gate, unless the connection it belongs to has been
  // closed in the meantime. `later` first lets the current handler return.
  void Deliver(std::function<void(TransportEvents&)> event, bool later = false);
  void ReportError(const net::WsaError& error, bool later = false);

  shell::LogicLink<TransportEvents> logic_{"TcpTransport"};
  const quint16 port_;
  const quint16 fairPort_;
  const int connectTimeoutMs_;
  const int fairWaitMs_;
  const int heartbeatMs_;
  const int silenceMs_;
  const QHostAddress listenAddress_;
  QTcpServer server_;
  QTcpServer fairServer_;
  QTcpSocket* socket_ = nullptr;  // the connection, or the attempt at one on the documented port
  std::unique_ptr<net::SecureChannel> channel_;  // set while the connection is the private one
  QTimer connectTimer_;
  QTimer fairTimer_;
  QTimer heartbeatTimer_;  // while the connection is the private channel
  QTimer silenceTimer_;    // restarted by every byte from its peer
  FrameReader reader_;
  std::deque<std::string> opened_;  // messages of the private channel not yet delivered
  bool spoiled_ = false;            // a frame of it did not open: the end, after opened_
  std::vector<Handshake> pending_;  // host: fair connections still shaking hands
  Handshake fair_;                  // join: the attempt on the fair port
  bool fairReached_ = false;        // its TCP connection is made
  QList<QHostAddress> addresses_;   // join: what was typed, looked up once
  qsizetype addressIndex_ = 0;
  int lookupId_ = -1;
  int connectLeftMs_ = 0;  // the connect wait the lookup left for the documented port
  Side side_ = Side::None;
  Attempt attempt_ = Attempt::None;
  bool privateOnly_ = false;  // join: no fall back to the documented port
  bool connected_ = false;
  int generation_ = 0;  // counts closes; events of an older connection are dropped
  bool pumpQueued_ = false;
  std::optional<net::WsaError> endedBy_;  // reported once the data before it is delivered
  int framesSent_ = 0;
  int framesDelivered_ = 0;
  int heartbeatsSent_ = 0;
  int heartbeatsReceived_ = 0;
};

}  // namespace kw
