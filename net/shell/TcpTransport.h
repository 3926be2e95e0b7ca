// The TCP transport of an internet game, on Qt Network and the UI thread. The hosting side
// listens on IPv4 and IPv6 alike, the joining side connects to a host name or an address of
// either kind; both use one port. Messages travel framed (net/Framing.h). Every event reaches
// the internet session through its gate, in the order it happened: data first, then the error that
// ended the connection.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <optional>

#include "net/Framing.h"
#include "net/NetTexts.h"
#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

namespace kw {

class TransportEvents;

class TcpTransport : public QObject, public Network {
  Q_OBJECT

 public:
  // The program passes its constants and listens on one dual-stack socket; tests pass a free
  // port, a short wait and a loopback address.
  TcpTransport(quint16 port, int connectTimeoutMs, QHostAddress listenAddress = QHostAddress::Any,
               QObject* parent = nullptr);
  ~TcpTransport() override;

  void Attach(TransportEvents& logic) { logic_.Attach(logic); }

  bool IsOpen() const override { return connected_; }
  bool Send(std::string_view text) override;
  void Listen() override;
  // A name is looked up off the UI thread; the lookup and every address it gives share the
  // connect wait.
  void Connect(std::string_view host) override;
  void Close() override;

  // Received bytes held until their frame is whole; bounded whatever the peer sends.
  std::size_t heldBytes() const { return reader_.held(); }
  int framesSent() const { return framesSent_; }
  int framesDelivered() const { return framesDelivered_; }
  const QHostAddress& listenAddress() const { return listenAddress_; }

  static net::WsaError WsaErrorOf(QAbstractSocket::SocketError error);

 private:
  enum class Side { None, Host, Join };

  void Adopt(QTcpSocket* socket);
  void OnNewConnection();
  void OnConnected();
  void OnSocketError(QAbstractSocket::SocketError error);
  void OnDisconnected();
  void OnConnectTimeout();
  void SchedulePump();
  void Pump();
  void DropSocket(bool graceful);
  // Runs the event in the core through the gate, unless the connection it belongs to has been
  // closed in the meantime. `later` first lets the current handler return.
  void Deliver(std::function<void(TransportEvents&)> event, bool later = false);
  void ReportError(const net::WsaError& error, bool later = false);

  shell::LogicLink<TransportEvents> logic_{"TcpTransport"};
  const quint16 port_;
  const int connectTimeoutMs_;
  const QHostAddress listenAddress_;
  QTcpServer server_;
  QTcpSocket* socket_ = nullptr;  // the connection, or the attempt at one
  QTimer connectTimer_;
  FrameReader reader_;
  Side side_ = Side::None;
  bool connected_ = false;
  int generation_ = 0;  // counts closes; events of an older connection are dropped
  bool pumpQueued_ = false;
  std::optional<net::WsaError> endedBy_;  // reported once the data before it is delivered
  int framesSent_ = 0;
  int framesDelivered_ = 0;
};

}  // namespace kw
