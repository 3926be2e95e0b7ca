// A fair internet game between two Keel War programs: neither holds the other's fleet before the
// end. Each side commits to its fleet before the first shot; a shot is sent when it is aimed and
// lands when its owner's answer, the opening of the cell, has been checked; a sinking comes with
// the ship's opening; the side that lost opens its whole fleet, the winner checks it and opens
// its own, and only then is the win announced and scored. Anything that does not check ends the
// game with a text that names what was wrong.
#pragma once

#include <optional>
#include <string_view>

#include "net/FairFleet.h"
#include "net/SavedInternetGame.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;

class FairPlay {
 public:
  FairPlay(Game& game, const Ports& ports) : game_(game), p_(ports) {}

  // A connection made: fair when it is the private channel and the commitments can be made; the
  // chat log then says so, with the code.
  void Begin();
  void Reset();
  bool on() const { return on_; }

  // Done Placing: the commitment to the local fleet goes to the peer.
  void Commit();
  bool peerCommitted() const { return peer_.has_value(); }

  // The local player's shot at the peer's board: sent now, landed when answered.
  void Aim(int board, int column, int row);
  bool awaitingAnswer() const { return aimed_.has_value(); }

  // The peer's shot has landed on the local fleet: its answer, and once the fleet is down, the
  // whole fleet opened.
  void Answer(int board, int column, int row);

  // A fair game's message from the peer; false when the tag is none of them.
  bool Receive(std::string_view tag, std::string_view body);

  // True when the win of the seat must wait for the peer's fleet to be opened and checked.
  bool HoldsWin(int winner);

  // The connection is gone: true when a check was due, and the game has ended on that.
  bool OnLinkLost();

  // The game is over and nothing of a fair game's end is still due from either side.
  bool finished() const;
  const std::optional<fair::SecretFleet>& ownFleet() const { return own_; }
  // A saved fair game goes on as the file's history left it.
  void Restore(const resume::ResumedGame& resumed);

 private:
  void ReceiveCommitment(std::string_view body);
  void ReceiveAnswer(std::string_view body);
  void ReceiveOpening(std::string_view body);
  void OpenOwnFleet();
  void Fail(fair::Fault fault);
  fair::Sha256 Hash() const;

  Game& game_;
  Ports p_;
  bool on_ = false;
  bool failed_ = false;
  std::optional<fair::SecretFleet> own_;  // committed to
  std::optional<fair::Ledger> peer_;      // the peer's commitment and its answers
  FleetFlags announced_{};                // own ships announced sunk
  bool ownOpened_ = false;
  bool peerOpened_ = false;
  struct Aimed {
    int board = 0;
    Coord cell;
  };
  std::optional<Aimed> aimed_;
  int heldWinner_ = 0;
};

}  // namespace kw
