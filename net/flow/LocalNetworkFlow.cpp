/*
 * Helps two players find each other: a host asks the router to forward its port and announces its
 * game on the local network, while a joiner lists the games announced there. Answers come back
 * later as events that update the Internet Game dialog. routerPort, published and browsing record
 * what is under way, so a second stop does nothing and an answer arriving after a stop is dropped.
 */
#include <string>
#include <vector>

#include "net/LocalNetwork.h"
#include "net/NetTexts.h"
#include "ui/flow/MainLogic.h"

namespace kw {

// ---- The host: the router's port and the announcement ------------------------------------

void MainLogic::StartHosting() {
  // Comes before the check, so a call made while not listening as host still ends earlier hosting.
  StopHosting();
  if (link != Link::Listening || s.Role != InternetRole::Host) return;
  if (p_.router) {
    routerPort = RouterPort::Asking;
    p_.router->Open();
  }
  if (p_.lan) {
    published = true;
    p_.lan->Publish(net::InstanceName(s.PlayerNames[1], net::kHostDefaultName));
  }
}

void MainLogic::StopHosting() {
  if (routerPort != RouterPort::Closed) {
    // The address a friend needed is of no use once nothing waits behind it.
    const bool shownExternal = routerPort == RouterPort::Open;
    routerPort = RouterPort::Closed;
    if (p_.router) p_.router->Close();
    if (p_.internet) {
      p_.internet->SetVisible(InternetControl::RouterNote, false);
      if (shownExternal) p_.internet->SetYourAddress(p_.internet->MachineAddresses());
    }
  }
  if (published) {
    published = false;
    if (p_.lan) p_.lan->Withdraw();
  }
}

void MainLogic::OnPortMapped(std::string_view externalAddress) {
  if (routerPort == RouterPort::Closed || link != Link::Listening) return;
  // A router whose own outside is private or shared cannot bring a friend in.
  if (!net::IsPublicIPv4(externalAddress)) {
    // routerPort is not set to Closed here, so OnPortNotMapped passes its own check and shows the
    // machine's addresses with the note.
    if (p_.router) p_.router->Close();
    return OnPortNotMapped();
  }
  routerPort = RouterPort::Open;
  p_.internet->SetYourAddress(
      net::YourIpWithExternal(externalAddress, p_.internet->MachineAddresses()));
  p_.internet->SetVisible(InternetControl::RouterNote, false);
}

// May follow a successful mapping whose lease was lost; the external address then leaves the
// dialog again.
void MainLogic::OnPortNotMapped() {
  if (routerPort == RouterPort::Closed || link != Link::Listening) return;
  routerPort = RouterPort::NotOpen;
  p_.internet->SetYourAddress(p_.internet->MachineAddresses());
  p_.internet->SetVisible(InternetControl::RouterNote, true);
}

// ---- The joiner: games on the local network -----------------------------------------------

void MainLogic::StartBrowsing() {
  StopBrowsing();
  localGames.clear();
  p_.internet->SetFoundGames({});
  p_.internet->SetVisible(InternetControl::LocalSearchNote, !p_.lan);
  if (!p_.lan) return;
  browsing = true;
  p_.lan->Browse();
}

void MainLogic::StopBrowsing() {
  if (!browsing) return;
  browsing = false;
  localGames.clear();
  if (p_.lan) p_.lan->StopBrowsing();
}

void MainLogic::OnLocalGamesChanged(const std::vector<net::FoundGame>& found) {
  if (!browsing) return;
  localGames = net::MergeFoundGames(found);
  std::vector<std::string> entries;
  // Entries keep the order of localGames, because OnFoundGameChosen uses the dialog's index to
  // look up the game there.
  for (const net::LocalGame& game : localGames) entries.push_back(game.name);
  p_.internet->SetFoundGames(entries);
  p_.internet->SetVisible(InternetControl::LocalSearchNote, false);
}

void MainLogic::OnLocalSearchUnavailable() {
  if (!browsing) return;
  localGames.clear();
  p_.internet->SetFoundGames({});
  p_.internet->SetVisible(InternetControl::LocalSearchNote, true);
}

void MainLogic::OnFoundGameChosen(int index) {
  // With three games listed, 0 to 2 pass, while -1 and 3 are ignored.
  if (!browsing || index < 0 || index >= static_cast<int>(localGames.size())) return;
  p_.internet->SetFriendAddress(localGames[static_cast<std::size_t>(index)].addresses.front());
}

}  // namespace kw
