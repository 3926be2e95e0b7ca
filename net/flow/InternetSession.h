// An internet game's session: the Internet Game dialog, the connection and its problems, the
// wire protocol, and the internet placement. Which seat this machine takes comes from the role
// chosen in the dialog; it holds from the moment the dialog closes connected until another game
// starts or one is loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/InternetRole.h"
#include "net/flow/NetEvents.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;

class InternetSession final : public InternetDialogEvents, public TransportEvents {
 public:
  InternetSession(Game& game, const Ports& ports) : game_(game), p_(ports) {}

  EventGate& Gate() override;
  // The dialog.
  void OnHost() override;
  void OnJoin() override;
  void OnConnect() override;
  void OnBack() override;
  void OnCancel() override;  // also the dialog's close box
  void OnFoundGameChosen(int index) override;
  // The transport.
  void TCPServerConnectionRequest() override;
  void TCPClientConnect() override;
  void TCPServerDataArrival(std::string_view text) override;
  void TCPClientDataArrival(std::string_view text) override;
  void TCPServerError(int number, std::string_view description) override;
  void TCPClientError(int number, std::string_view description) override;

  // New Game's internet game: the dialog, and the game shown once it closes connected.
  void Start();
  // Done Placing: the fleet and the ready notice go to the peer.
  void DonePlacing();
  void SendShot(int board, int column, int row);
  void Send(std::string_view text);  // nothing once a problem has been reported
  // Closing the connection ourselves (new game, Cancel, Quit) reports nothing.
  void Close();
  // The seat of an internet game under way, whose role is given; None when another game starts
  // or a loaded one goes on at this machine (the role is kept, for the chat).
  void TakeSeat(InternetRole role) {
    if (role != InternetRole::None) role_ = role;
    seated_ = role != InternetRole::None;
  }

  InternetRole role() const { return role_; }
  // This machine's seat in the internet game under way; 0 at one machine.
  int seat() const { return seated_ ? SeatOf(role_) : 0; }
  enum class Link : std::uint8_t { Idle, Listening, Connecting, Connected };
  Link link() const { return link_; }
  bool cancelled() const { return cancelled_; }

  // The placing of both sides and the connection's problem, as a game starts, is saved and is
  // loaded.
  void ResetPlacing();
  void RestorePlacing(bool opponentDone, bool localDone);
  bool opponentDonePlacing() const { return opponentDone_; }
  bool localDonePlacing() const { return localDone_; }
  bool disconnected() const { return disconnected_; }
  void ClearProblem() { disconnected_ = false; }

 private:
  void ReportProblem(std::string_view box, std::string_view status);
  void DisconnectError();
  void CannotConnectError();
  void ResetDialog();
  void HideAllPanels();
  void ShowChoicePanel();
  void Receive(std::string_view text);
  void ApplyPeerChat(std::string_view body);
  void ApplyPeerPlacement(std::string_view body);
  void ApplyPeerShot(std::string_view body);
  void ApplyPeerNotice(std::string_view body);
  void BeginPlay();  // both sides have placed
  void NoteInvalidMessage();

  Game& game_;
  Ports p_;
  InternetRole role_ = InternetRole::None;
  bool seated_ = false;
  Link link_ = Link::Idle;
  std::string joinHost_;               // the friend's address as typed for the attempt under way
  bool cancelled_ = false;             // the dialog was left with Cancel this showing
  bool connectedThisShowing_ = false;  // a connection closed the dialog
  bool invalidNoted_ = false;          // the first invalid message of a game is noted once
  bool opponentDone_ = false;
  bool localDone_ = false;
  bool disconnected_ = false;
};

}  // namespace kw
