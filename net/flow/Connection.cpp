#include <string>

#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/MainLogic.h"

namespace kw {

namespace {

void ReportConnectionProblem(const Ports& p, GameState& s, std::string_view box,
                             std::string_view status) {
  p.sounds->Beep();
  p.ui->MessageBox(box, net::kErrorCaption, BoxKind::Error, BoxButtons::Ok);
  p.chat->SetStatus(net::kChatDisconnected);
  p.ui->SetStatus(status);
  s.Disconnected = true;
}

std::string Cause(int number, std::string_view description) {
  return std::to_string(number) + std::string(net::kErrorSeparator) + std::string(description);
}

}  // namespace

void MainLogic::SendData(std::string_view text) {
  // A problem already reported is not reported again for every message that follows it.
  if (s.Disconnected) return;
  if (!p_.net->Send(text)) DisconnectError();
}

void MainLogic::DisconnectError() {
  link = Link::Idle;
  ReportConnectionProblem(p_, s, net::kDisconnectBox, net::kDisconnectStatus);
}

void MainLogic::CannotConnectError() {
  link = Link::Idle;
  ReportConnectionProblem(p_, s, net::kCannotConnectBox, net::kCannotConnectStatus);
}

void MainLogic::CloseConnection() {
  if (p_.net) p_.net->Close();
  link = Link::Idle;
  StopHosting();
  StopBrowsing();
}

void MainLogic::TCPServerConnectionRequest() {
  // The transport accepts only while listening, one peer.
  if (link != Link::Listening || s.Role != InternetRole::Host) return;
  link = Link::Connected;
  connectedThisShowing = true;
  const bool problemShown = s.Disconnected;  // by an earlier try in this showing
  s.Disconnected = false;
  p_.internet->SetHostProgress(net::kHostPleaseWaitText);
  p_.internet->SetVisible(InternetControl::HostAdvice, false);
  p_.chat->SetStatus(net::kChatOnline);
  if (problemShown) p_.ui->SetStatus(kInternetGameStatus);
  SendData(wire::EncodeName(s.PlayerNames[1]));
  p_.internet->Close();
  StopHosting();  // the open connection does not need the mapping
}

void MainLogic::TCPClientConnect() {
  if (link != Link::Connecting || s.Role != InternetRole::Joiner) return;
  link = Link::Connected;
  connectedThisShowing = true;
  const bool problemShown = s.Disconnected;  // by an earlier try in this showing
  s.Disconnected = false;
  p_.internet->Close();
  p_.chat->SetStatus(net::kChatOnline);
  if (problemShown) p_.ui->SetStatus(kInternetGameStatus);
  SendData(wire::EncodeName(s.PlayerNames[2]));
  StopBrowsing();
}

void MainLogic::TCPServerDataArrival(std::string_view text) {
  if (!s.Disconnected) DecodeData(text);
}

void MainLogic::TCPClientDataArrival(std::string_view text) {
  if (!s.Disconnected) DecodeData(text);
}

void MainLogic::TCPServerError(int number, std::string_view description) {
  const std::string cause = Cause(number, description);
  p_.internet->SetStatus(cause);
  if (link != Link::Listening) return DisconnectError();
  // Only listening itself fails before a peer comes: the port could not be had. The host panel
  // stops saying that it waits, and the box gives the cause.
  link = Link::Idle;
  StopHosting();
  p_.internet->SetHostProgress(net::kHostCannotListenText);
  p_.internet->SetVisible(InternetControl::HostAdvice, false);
  ReportConnectionProblem(
      p_, s, std::string(net::kCannotListenBox) + std::string(net::kSentenceGap) + cause,
      net::kCannotListenStatus);
}

void MainLogic::TCPClientError(int number, std::string_view description) {
  // Whatever ends an attempt before it is answered (refused, timed out, unreachable) means
  // the opponent could not be reached, not that a connection was lost.
  const bool connecting = link == Link::Connecting;
  p_.internet->SetStatus(Cause(number, description));
  if (connecting && number == net::kWsaHostNotFound.number) {
    // The address was a name nobody knows: the box says which, so a slip can be seen.
    link = Link::Idle;
    return ReportConnectionProblem(
        p_, s, std::string(net::kCannotFindBox) + joinHost + std::string(net::kFullStop),
        net::kCannotConnectStatus);
  }
  if (connecting || number == net::kWsaRefused.number)
    CannotConnectError();
  else
    DisconnectError();
}

}  // namespace kw
