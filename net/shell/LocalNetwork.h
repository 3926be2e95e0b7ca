// Games on the local network through Avahi (libavahi-client): the host's game announced as a
// DNS-SD service of type _keelwar._tcp on the game port, and a search for such games, each
// found one resolved to its addresses.
//
// The library is loaded on first use, on this class's own thread, which also connects to the
// daemon and makes every request; Avahi's threaded poll runs the answers. What is found is
// queued to the UI thread and delivered through the logic's gate. The system bus is the one
// DBUS_SYSTEM_BUS_ADDRESS names, where set.
#pragma once

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "net/LocalNetwork.h"
#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

namespace kw {

class LocalNetworkEvents;

class AvahiLocalGames : public QObject, public LocalGames {
  Q_OBJECT

 public:
  explicit AvahiLocalGames(QObject* parent = nullptr);
  // Withdraws what is still announced, waiting for the daemon at most kQuitWaitMs.
  ~AvahiLocalGames() override;
  static constexpr int kQuitWaitMs = 1000;

  void Attach(LocalNetworkEvents& logic) { logic_.Attach(logic); }

  void Publish(std::string_view instanceName) override;
  void Withdraw() override;
  void Browse() override;
  void StopBrowsing() override;

  static bool LibrariesLoaded();
  struct Daemon;

 private:
  void Found(int generation, std::vector<net::FoundGame> found);
  void Unavailable(int generation);

  shell::LogicLink<LocalNetworkEvents> logic_{"AvahiLocalGames"};
  std::shared_ptr<Daemon> daemon_;
  int browseGeneration_ = 0;  // counts searches; answers of an older one are dropped
  bool browsing_ = false;
};

}  // namespace kw
