#include "net/shell/NetModule.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>

#include "net/NetTexts.h"
#include "net/shell/SodiumCrypto.h"
#include "net/shell/TcpTransport.h"

namespace kw {
namespace {

std::unique_ptr<Network> MakeTransport(TransportEvents& logic) {
  auto transport = std::make_unique<TcpTransport>(net::kGamePort, net::kConnectTimeoutMs);
  transport->Attach(logic);
  return transport;
}

std::string MachineAddresses() {
  QStringList ipv4, ipv6;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.isLoopback()) continue;
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
      ipv4 << address.toString();
    else if (address.protocol() == QAbstractSocket::IPv6Protocol && !address.isLinkLocal())
      // A link-local address is of no use to a friend: it needs their own interface's name.
      ipv6 << address.toString();
  }
  QStringList found = ipv4 + ipv6;
  if (found.isEmpty()) found << QHostAddress(QHostAddress::LocalHost).toString();
  return found.join(' ').toStdString();
}

FairCrypto& Crypto() {
  static SodiumCrypto crypto;
  return crypto;
}

}  // namespace

const NetModule& LinkedNetModule() {
  static const NetModule module{&MakeTransport, &MachineAddresses, &Crypto};
  return module;
}

}  // namespace kw

// What the program looks up once it has loaded the library.
extern "C" __attribute__((visibility("default"))) const kw::NetModule* keelwar_net_module() {
  return &kw::LinkedNetModule();
}
