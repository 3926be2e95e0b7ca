/*
 * Turns hosting and browsing into requests to the router and the local network, and their later
 * answers into dialog updates. Answers may come after a stop, so each handler first checks
 * routerPort_ or browsing_ and drops what is no longer wanted. StartHosting needs the link to be
 * Listening already, so the session sets that first. found_ and the dialog's list change together,
 * because Choose takes a list position as an index into found_.
 */
#include "net/flow/HostingAndBrowsing.h"

#include "net/LocalNetwork.h"
#include "net/NetTexts.h"
#include "ui/flow/Game.h"

namespace kw {

namespace {

// A dropped game's host listens again on its own, outside the dialog.
bool Listening(Game& game) {
  return game.internet().link() == InternetSession::Link::Listening ||
         game.reconnection().waiting();
}

}  // namespace

EventGate& HostingAndBrowsing::Gate() { return game_.gate(); }

// ---- The host: the router's port and the announcement ------------------------------------

void HostingAndBrowsing::StartHosting() {
  // Ends an earlier round first, so routerPort_ and published_ are Closed and false even when the
  // check below returns.
  StopHosting();
  if (!Listening(game_) || game_.internet().role() != InternetRole::Host) return;
  if (p_.router) {
    routerPort_ = RouterPort::Asking;
    p_.router->Open();
  }
  if (p_.lan) {
    published_ = true;
    p_.lan->Publish(net::InstanceName(game_.match().name(1), net::kHostDefaultName));
  }
}

// Acts only from NotOpen: Asking and Open need no second request, and Closed means that hosting
// has stopped. The announcement stays as it is.
void HostingAndBrowsing::AskRouterAgain() {
  // A router that restarted may answer now.
  if (routerPort_ != RouterPort::NotOpen || !p_.router || !Listening(game_)) return;
  routerPort_ = RouterPort::Asking;
  p_.router->Open();
}

void HostingAndBrowsing::StopHosting() {
  if (routerPort_ != RouterPort::Closed) {
    // The address a friend needed is of no use once nothing waits behind it.
    const bool shownExternal = routerPort_ == RouterPort::Open;
    // Set before Close, so an answer that still arrives meets the Closed check in OnPortMapped and
    // OnPortNotMapped.
    routerPort_ = RouterPort::Closed;
    if (p_.router) p_.router->Close();
    if (p_.internet) {
      p_.internet->SetVisible(InternetControl::RouterNote, false);
      if (shownExternal) p_.internet->SetYourAddress(p_.internet->MachineAddresses());
    }
  }
  if (published_) {
    published_ = false;
    if (p_.lan) p_.lan->Withdraw();
  }
}

void HostingAndBrowsing::OnPortMapped(std::string_view externalAddress) {
  if (routerPort_ == RouterPort::Closed || !Listening(game_)) return;
  // A router whose own outside is private or shared cannot bring a friend in.
  if (!net::IsPublicIPv4(externalAddress)) {
    // routerPort_ is not set to Closed here: OnPortNotMapped would then return at its first check,
    // and the note would never show.
    if (p_.router) p_.router->Close();
    return OnPortNotMapped();
  }
  routerPort_ = RouterPort::Open;
  p_.internet->SetYourAddress(
      net::YourIpWithExternal(externalAddress, p_.internet->MachineAddresses()));
  p_.internet->SetVisible(InternetControl::RouterNote, false);
}

void HostingAndBrowsing::OnPortNotMapped() {
  if (routerPort_ == RouterPort::Closed || !Listening(game_)) return;
  routerPort_ = RouterPort::NotOpen;
  p_.internet->SetYourAddress(p_.internet->MachineAddresses());
  p_.internet->SetVisible(InternetControl::RouterNote, true);
}

// ---- The joiner: games on the local network -----------------------------------------------

void HostingAndBrowsing::StartBrowsing() {
  StopBrowsing();
  found_.clear();
  p_.internet->SetFoundGames({});
  // Without local network support the note shows at once and browsing_ stays false, so Choose and
  // both search events do nothing.
  p_.internet->SetVisible(InternetControl::LocalSearchNote, !p_.lan);
  if (!p_.lan) return;
  browsing_ = true;
  p_.lan->Browse();
}

void HostingAndBrowsing::StopBrowsing() {
  if (!browsing_) return;
  browsing_ = false;
  found_.clear();
  if (p_.lan) p_.lan->StopBrowsing();
}

void HostingAndBrowsing::OnLocalGamesChanged(const std::vector<net::FoundGame>& found) {
  if (!browsing_) return;
  found_ = net::MergeFoundGames(found);
  std::vector<std::string> entries;
  for (const net::LocalGame& game : found_) entries.push_back(game.name);
  p_.internet->SetFoundGames(entries);
  p_.internet->SetVisible(InternetControl::LocalSearchNote, false);
}

void HostingAndBrowsing::OnLocalSearchUnavailable() {
  if (!browsing_) return;
  // browsing_ stays true, so a later list of games is still taken and hides the note again.
  found_.clear();
  p_.internet->SetFoundGames({});
  p_.internet->SetVisible(InternetControl::LocalSearchNote, true);
}

void HostingAndBrowsing::Choose(int index) {
  // With three games found, 0 to 2 pass; -1 or 3 leaves the friend's address as it was.
  if (!browsing_ || index < 0 || index >= static_cast<int>(found_.size())) return;
  p_.internet->SetFriendAddress(found_[static_cast<std::size_t>(index)].addresses.front());
}

}  // namespace kw
