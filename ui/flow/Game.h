// The game at this machine, behind the main window: the match and the parts that play it. The
// Qt windows forward their events here (the net windows to the parts that own them) and
// implement the ports; the rules themselves are pure functions in game/ (docs/architecture.md
// lists them).
//
//   Match               game/Match.h                 boards, turn, phase, tallies, sunk ships
//   ShipPlacement       game/flow/ShipPlacement.h    placing by hand and at random
//   Turns               ui/flow/Turns.h              the shot pipeline, the players, the end
//   BoardPainter        ui/flow/BoardPainter.h       a view drawn on the grids
//   SavedGames          storage/flow/SavedGames.h    Save Game and Load Game
//   TopScores           storage/flow/TopScores.h     the high scores
//   InternetSession     net/flow/InternetSession.h   the dialog, the connection, the protocol
//   HostingAndBrowsing  net/flow/HostingAndBrowsing.h  the router and the local network
//   ChatLog             net/flow/ChatLog.h           the chat window and the message log
//   FairPlay            net/flow/FairPlay.h          a fair game's commitments and checks
//   Reconnection        net/flow/Reconnection.h      a dropped fair game waits and goes on
#pragma once

#include "game/Match.h"
#include "game/View.h"
#include "game/flow/Draws.h"
#include "game/flow/ShipPlacement.h"
#include "net/flow/ChatLog.h"
#include "net/flow/FairPlay.h"
#include "net/flow/HostingAndBrowsing.h"
#include "net/flow/InternetSession.h"
#include "net/flow/Reconnection.h"
#include "storage/flow/SavedGames.h"
#include "storage/flow/TopScores.h"
#include "ui/flow/BoardPainter.h"
#include "ui/flow/EventGate.h"
#include "ui/flow/Ports.h"
#include "ui/flow/Turns.h"

namespace kw {

inline constexpr int kKeyF8 = 119;

class Game {
 public:
  explicit Game(Ports ports)
      : p_(ports),
        draws_(ports.clock),
        placement_(*this, p_, draws_),
        turns_(*this, p_, draws_),
        painter_(p_),
        saves_(*this, p_),
        scores_(p_),
        internet_(*this, p_),
        reach_(*this, p_),
        chat_(*this, p_),
        fair_(*this, p_),
        reconnection_(*this, p_) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Every event from the shell enters through the gate.
  EventGate& gate() { return gate_; }

  const Match& match() const { return match_; }
  Match& match() { return match_; }
  Draws& draws() { return draws_; }
  ShipPlacement& placement() { return placement_; }
  Turns& turns() { return turns_; }
  BoardPainter& painter() { return painter_; }
  SavedGames& saves() { return saves_; }
  TopScores& scores() { return scores_; }
  InternetSession& internet() { return internet_; }
  HostingAndBrowsing& reach() { return reach_; }
  ChatLog& chat() { return chat_; }
  FairPlay& fair() { return fair_; }
  Reconnection& reconnection() { return reconnection_; }

  // ---- The main window's events ----------------------------------------------------------
  void StartUp();
  void NewGame();
  // A press of either mouse button on a grid, in the grid's pixels.
  void OnBoardClick(Control grid, int x, int y);
  void OnDonePlacing();
  void Play();
  void Repaint();
  void KeyDown(int key);  // the shell calls it only while no control has the focus
  void ShowAbout();
  void Quit();
  void OnTuneEnded();
  void ShutDown();  // runs once, so the pictures are released once

  // ---- For the parts ---------------------------------------------------------------------
  // What the screen shows of the match now.
  View view() const;
  // A fresh match and placement, with the kind and the names kept.
  void ResetGame();
  void ShowGame();  // the boards, the labels naming their owners, the placing controls
  void HideGame();

 private:
  void StartSinglePlayerGame();
  void StartMultiPlayerGame();
  bool GameUnderWay() const;

  Ports p_;
  EventGate gate_;
  Match match_;
  Draws draws_;
  ShipPlacement placement_;
  Turns turns_;
  BoardPainter painter_;
  SavedGames saves_;
  TopScores scores_;
  InternetSession internet_;
  HostingAndBrowsing reach_;
  ChatLog chat_;
  FairPlay fair_;
  Reconnection reconnection_;
  bool closed_ = false;
};

}  // namespace kw
