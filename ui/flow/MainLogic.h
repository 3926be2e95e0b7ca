// The main window's logic: the game state and every flow behind the main window, the chat
// window and the Internet Game dialog. The Qt windows forward their events here and implement
// the ports. Routine names are those the rules use; the rules themselves are pure functions in
// game/ (docs/architecture.md lists them).
//
// The methods are defined by subsystem:
//   game/flow/Model.cpp          ResetGame, ResetShipChoice, AllShipsPlaced
//   game/flow/Placement.cpp      manual placement
//   game/flow/RandomPlace.cpp    automatic placement
//   game/flow/Shots.cpp          shots, sinking, victory and loss
//   game/flow/Computer.cpp       Battle Bob
//   ui/flow/MainWindow.cpp       start-up, paint, keys, About, Quit, tune, shutdown
//   ui/flow/GameModes.cpp        New Game and the set-up of each kind of game
//   ui/flow/TurnFlow.cpp         board clicks, Done Placing, Play, EndTurn in local games
//   ui/flow/Rendering.cpp        PaintGame and the drawing routines
//   storage/flow/SaveLoad.cpp    Save Game and Load Game
//   storage/flow/HighScores.cpp  the high-score table
//   net/flow/Connection.cpp      SendData and the connection errors
//   net/flow/Protocol.cpp        DecodeData, the field decoders, the encoders
//   net/flow/InternetFlow.cpp    the Internet Game dialog flow, internet placement and play
//   net/flow/ChatFlow.cpp        SendMessage, PostMessage, Chat
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/Random.h"
#include "net/flow/NetEvents.h"
#include "storage/HighScoreRecord.h"
#include "storage/SavedGame.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/EventGate.h"
#include "ui/flow/Players.h"
#include "ui/flow/Ports.h"

namespace kw {

inline constexpr int kKeyF8 = 119;

class MainLogic : public ChatEvents,
                  public InternetDialogEvents,
                  public TransportEvents,
                  public LocalNetworkEvents {
 public:
  explicit MainLogic(Ports ports) : p_(ports) {}
  MainLogic(const MainLogic&) = delete;
  MainLogic& operator=(const MainLogic&) = delete;

  GameState s;     // the one game state
  EventGate gate;  // every event from the shell enters through it
  EventGate& Gate() override { return gate; }

  // ---- Events forwarded by the shell -----------------------------------------------------
  // Each calls the handler the state's BoardBinding names.
  void OnBoardMouseDown(Control grid, int x, int y);  // either mouse button
  void OnDonePlacing();

  // ---- Boards, ships and game state ------------------------------------------------------
  void ResetGame();
  void ResetShipChoice();
  bool AllShipsPlaced() const;
  int SelectedSpan() const { return ShipSpan(s.SelectedShip); }

  // ---- Manual placement ------------------------------------------------------------------
  void ChooseShip(Control button);
  void PlaceBoat(int player, int column, int row);
  void PlaceInProgress(int player, int column, int row, int span);
  void SetPlacements(int player, int column, int row, int span);
  // Whether a straight ship fits on free cells of the row or column, from first to last.
  bool RowIsFree(int player, int row, int firstCol, int lastCol) const;
  bool ColumnIsFree(int player, int column, int firstRow, int lastRow) const;
  void ClearPlacements(int player);
  void SetEndPt(int player, int column, int row, int type);
  void BoatPlaced(int player, int ac, int ar, int ec, int er, int type);
  void PlaceVertical(int player, int column, int r1, int r2, int type);
  void PlaceHorizontal(int player, int row, int c1, int c2, int type);
  void SuccessPlace(int type);
  // The ships already on a board count as placed, their buttons disabled: a loaded game may
  // hold some before its player places the rest.
  void MarkPlacedShips(int board);

  // ---- Automatic placement ---------------------------------------------------------------
  void PlaceForMe();
  void RandomGenerate();
  void RandomPlace(int player);
  void TryPlacing(int player, int span, int type);
  RandomDraw rand;  // RandCol, RandRow, RandDir
  Lcg lcg;
  std::uint64_t randomDraws = 0;  // RandomGenerate calls, for measuring the clock retries

  // ---- Shots, sinking and the end of a game ----------------------------------------------
  void CannonFired(int board, int column, int row);
  bool CheckBoard(int board);  // true when it ended the game
  bool CheckSink(int board, int type);
  void DeclareVictory(int winner);
  // The one shot pipeline, for every kind of player: the shot, what it sank, and then the end of
  // the game or the turn handed on. The cell is untouched; the caller has checked it.
  void Fire(int board, int column, int row);
  // The turn to the other seat, as its player takes it.
  void HandOn();
  // Who sits in the seat (1 or 2) in the game under way.
  Player& PlayerAt(int seat);
  void DeclareLoss(int loser);

  // ---- Battle Bob ------------------------------------------------------------------------
  void DoComputerTurn();
  // False when board 1 has no cell that is neither hit nor missed.
  bool GetShotCoord(int& column, int& row);

  // ---- Start-up, main window and shutdown ------------------------------------------------
  void StartUp();
  void Repaint();
  void KeyDown(int key);  // the shell calls it only while no control has the focus
  void ShowAbout();
  void Quit();
  void MediaPlayerNotify();
  void ShutDown();  // runs once, so the pictures are released once
  bool formClosed = false;

  // ---- New game and game modes -----------------------------------------------------------
  void NewGame();
  void StartNewGame();
  void StartSinglePlayerGame();
  void StartMultiPlayerGame();
  void ShowGame();
  void HideGame();

  // ---- Local turn flow -------------------------------------------------------------------
  void BoardMouseDown(Control grid, int x, int y);
  void DonePlacing();
  void Play();
  void EndTurn();
  // The hand-over of a two-player game: marks only, then the box naming the next player.
  void HandOver(int nextPlayer);

  // ---- Board rendering -------------------------------------------------------------------
  void PaintGame();
  void ErasePaint(int player);
  void ColorCell(int player, int column, int row, std::uint32_t rgb);
  void PaintCellStates(int player);
  void PaintShips(int player);
  void PaintShip(int player, int column, int row);
  void PaintPic(int player, const Rect& rect, Picture picture);
  bool pictureLoaded[static_cast<int>(Picture::kCount)] = {};  // set by StartUp

  // ---- Saved games -----------------------------------------------------------------------
  void SaveGameToFile();
  void LoadGameFromFile();
  TSavedGame SaveGame();
  void LoadGame(const TSavedGame& record);

  // ---- High scores -----------------------------------------------------------------------
  void fillscorearray();
  void writehighScores();
  void searchScores(std::int32_t score, int player);
  void ShowTopScores();
  // Writes the table without a word on failure: a win reaches the file as soon as it is
  // shown, and the close handler's write, which reports, tries again.
  void SaveWonScore();
  HighScoreRecord highScores;  // tests give it a file in a temporary folder

  // ---- Connection ------------------------------------------------------------------------
  void SendData(std::string_view text);
  void DisconnectError();
  void CannotConnectError();
  // Events of the transport; the shell delivers each through `gate`.
  void TCPServerConnectionRequest() override;
  void TCPClientConnect() override;
  void TCPServerDataArrival(std::string_view text) override;
  void TCPClientDataArrival(std::string_view text) override;
  void TCPServerError(int number, std::string_view description) override;
  void TCPClientError(int number, std::string_view description) override;
  // Closing the connection ourselves (new game, Cancel, Quit) reports nothing.
  void CloseConnection();
  enum class Link : std::uint8_t { Idle, Listening, Connecting, Connected };
  Link link = Link::Idle;
  std::string joinHost;  // the friend's address as typed for the attempt under way

  // ---- Wire protocol ---------------------------------------------------------------------
  void DecodeData(std::string_view text);
  void DecodeMessage(std::string_view body);
  void ApplyPeerPlacement(std::string_view body);
  void ApplyPeerShot(std::string_view body);
  void DecodeOther(std::string_view body);
  void EncodeMove(int board, int column, int row);
  void EncodePlace(int board, std::uint8_t type, int c1, int r1, int c2, int r2);
  // The first message of a game that is dropped as invalid is noted once in the chat log.
  void NoteInvalidMessage();
  bool invalidNoted = false;

  // ---- Internet game ---------------------------------------------------------------------
  void StartInternetGame();
  void InternetBoardMouseDown(Control grid, int x, int y);
  void InternetDonePlacing();
  bool Cancelled = false;             // of the Internet Game dialog: left with Cancel this showing
  bool connectedThisShowing = false;  // a connection closed the dialog
  // The Internet Game dialog; StartInternetGame calls ResetInternetDialog as it shows the dialog.
  void ResetInternetDialog();
  void OnHost() override;
  void OnJoin() override;
  void OnConnect() override;
  void OnBack() override;
  void OnCancel() override;  // also the dialog's close box
  void HideAllPanels();
  void ShowHostPanel();
  void ShowJoinPanel();
  void OnFoundGameChosen(int index) override;

  // ---- The router and the local network --------------------------------------------------
  // While the host listens, the router is asked to forward the game port and the game is
  // announced on the local network; both end the moment it stops listening.
  void StartHosting();
  void StopHosting();
  // While the join panel is up, the games on the local network are listed.
  void StartBrowsing();
  void StopBrowsing();
  void OnPortMapped(std::string_view externalAddress) override;
  void OnPortNotMapped() override;
  void OnLocalGamesChanged(const std::vector<net::FoundGame>& found) override;
  void OnLocalSearchUnavailable() override;
  enum class RouterPort : std::uint8_t { Closed, Asking, Open, NotOpen };
  RouterPort routerPort = RouterPort::Closed;
  bool published = false;
  bool browsing = false;
  std::vector<net::LocalGame> localGames;  // as the dialog lists them

  void ShowTurnMarker();     // frames the name of the player on turn
  void BeginInternetPlay();  // both sides have placed
  void EndInternetGame();    // a fleet is sunk: no reset, both fleets shown, connection kept

  // ---- Chat ------------------------------------------------------------------------------
  void SendMessage(std::string_view text);
  void PostMessage(std::string_view text);
  void ShowChat();
  void OnSend(std::string_view text) override;  // the chat window's "&Send": the typed text

  const Ports& ports() const { return p_; }

 private:
  Ports p_;
  PersonAtMachine person_;
  PersonSharingMachine sharingPerson_{*this};
  BattleBobPlayer battleBob_{*this};
  RemotePeer peer_{*this};
  bool GameUnderWay() const;
  void ShowIoError(std::string_view text);  // the error box: text and a period
};

}  // namespace kw
