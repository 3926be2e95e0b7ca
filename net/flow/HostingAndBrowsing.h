// The host's reach beyond the local machine and the joiner's view of the local network: while
// the host listens, the router is asked to forward the game port and the game is announced on
// the local network, both ending the moment it stops listening; while the join panel is up,
// the games on the local network are listed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/flow/NetEvents.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;

class HostingAndBrowsing final : public LocalNetworkEvents {
 public:
  HostingAndBrowsing(Game& game, const Ports& ports) : game_(game), p_(ports) {}

  EventGate& Gate() override;
  void OnPortMapped(std::string_view externalAddress) override;
  void OnPortNotMapped() override;
  void OnLocalGamesChanged(const std::vector<net::FoundGame>& found) override;
  void OnLocalSearchUnavailable() override;

  void StartHosting();
  void StopHosting();
  // A host that waits on: the router is asked again where it did not forward the port.
  void AskRouterAgain();
  void StartBrowsing();
  void StopBrowsing();
  // A found game chosen: its address goes under "Friend's IP".
  void Choose(int index);

  enum class RouterPort : std::uint8_t { Closed, Asking, Open, NotOpen };
  RouterPort routerPort() const { return routerPort_; }
  bool published() const { return published_; }
  bool browsing() const { return browsing_; }
  const std::vector<net::LocalGame>& found() const { return found_; }  // as the dialog lists them

 private:
  Game& game_;
  Ports p_;
  RouterPort routerPort_ = RouterPort::Closed;
  bool published_ = false;
  bool browsing_ = false;
  std::vector<net::LocalGame> found_;
};

}  // namespace kw
