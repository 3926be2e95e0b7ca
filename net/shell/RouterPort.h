// The router's side of hosting: asks the router of this machine's network to forward the game
// port here, by UPnP IGD (miniupnpc) and, where no IGD answers, by NAT-PMP (libnatpmp); renews
// the lease while the port stays open and removes the mapping when asked to close. The fair port
// goes along with it, once the game port is mapped; the answer is the game port's alone.
//
// Both libraries are loaded on the first Open, on the mapper's own thread, so that start-up
// loads neither. Every request runs on that thread; the answer is queued to the UI thread and
// delivered through the logic's gate. The UI thread gives an attempt kRouterAttemptMs: what has
// not answered by then counts as no router, and a mapping made after that is removed again.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "net/NetTexts.h"
#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

namespace kw {

class LocalNetworkEvents;

class RouterPortMapper : public QObject, public PortMapper {
  Q_OBJECT

 public:
  struct Options {
    // Skips the discovery and asks the IGD with this description URL (tests point it at a
    // port where nothing answers).
    std::string igdUrl;
    // NAT-PMP asks this IPv4 address instead of the default route's gateway.
    std::string natpmpGateway;
    int attemptMs = net::kRouterAttemptMs;
    int renewMs = net::kLeaseSeconds * 1000 / 2;
  };
  // KW_IGD_URL and KW_NATPMP_GATEWAY, where set.
  static Options OptionsFromEnvironment();

  explicit RouterPortMapper(Options options, QObject* parent = nullptr);
  // Removes a mapping that is still there, waiting for the router at most kQuitWaitMs.
  ~RouterPortMapper() override;
  static constexpr int kQuitWaitMs = 1000;

  void Attach(LocalNetworkEvents& logic) { logic_.Attach(logic); }

  void Open() override;
  void Close() override;

  // Whether the libraries have been loaded, for the test that start-up loads none.
  static bool LibrariesLoaded();
  struct Worker;

 private:
  void AttemptDone(int generation, bool mapped, const std::string& external);
  void RenewDone(int generation, bool kept);
  void GiveUp();
  void Deliver(bool mapped, const std::string& external);

  shell::LogicLink<LocalNetworkEvents> logic_{"RouterPortMapper"};
  Options options_;
  std::shared_ptr<Worker> worker_;
  int generation_ = 0;  // counts Open and Close; answers of an older one are dropped
  bool asking_ = false;
  bool open_ = false;
  QTimer attemptTimer_;
  QTimer renewTimer_;
};

}  // namespace kw
