#include <algorithm>
#include <string>

#include "game/Fleet.h"
#include "storage/FileReplace.h"
#include "storage/IoErrors.h"
#include "storage/RegularFile.h"
#include "storage/StorageTexts.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/MainLogic.h"

namespace kw {

namespace {

// A game saved before its shooting began goes on with its placement: the player whose turn it
// was places on, with the ships already on that board placed, or, with both fleets on their
// boards, Play starts the game.
void ResumePlacement(MainLogic& g) {
  GameState& s = g.s;
  GameUi& ui = *g.ports().ui;
  s.PlacingPhase = true;
  // The placement that was pending is not: its marks would lie under the next ships.
  g.ClearPlacements(1);
  g.ClearPlacements(2);
  bool bothPlaced = s.CurrentPlayer == 1;
  for (std::uint8_t type : kFleetTypes)
    bothPlaced = bothPlaced && HasShip(s.Board, 1, type) && HasShip(s.Board, 2, type);
  if (bothPlaced) {
    s.PlacingRound = 3;
    for (Control c :
         {Control::Board1, Control::Board2, Control::DonePlacingButton, Control::PlaceForMeButton})
      ui.SetVisible(c, false);
    ui.SetVisible(Control::PlayButton, true);
    ui.SetEnabled(Control::PlayButton, true);
    ui.SetStatus(kPressPlayText);
    return;
  }
  const int placing = s.CurrentPlayer;
  s.PlacingRound = placing;
  g.ResetShipChoice();
  g.MarkPlacedShips(placing);
  ui.SetVisible(Control::PlaceForMeButton, true);
  ui.SetVisible(Control::PlayButton, true);
  ui.SetEnabled(Control::PlayButton, false);
  ui.SetVisible(placing == 1 ? Control::Board2 : Control::Board1, false);
  ui.SetStatus(PlaceYourShipsText(s.PlayerNames[placing]));
}

}  // namespace

void MainLogic::SaveGameToFile() {
  TSavedGame record = SaveGame();
  std::optional<std::string> answer =
      p_.ui->SaveFileDialog(kSaveDialogTitle, kSavedGameFilter, kSavedGameExtension);
  if (!answer || answer->empty()) return;
  std::string path = SavedGameFileName(*answer);
  std::string_view bytes(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size());
  if (std::optional<std::string> error = ReplaceFile(path, bytes)) {
    ShowIoError(*error);
    return;
  }
  PostMessage(std::string(kFileSavedAsNote) + path);
}

void MainLogic::LoadGameFromFile() {
  std::optional<std::string> answer = p_.ui->OpenFileDialog(kOpenDialogTitle, kSavedGameFilter);
  if (!answer || answer->empty()) return;
  RegularFile file;
  if (std::optional<std::string> error = file.Open(*answer)) {
    ShowIoError(*error);
    return;
  }
  PostMessage(std::string(kFilePosAtOpenNote) + "0");
  std::string bytes;
  if (std::optional<std::string> error = file.Read(kSavedGameSize, bytes)) {
    ShowIoError(*error);
    return;
  }
  if (bytes.size() < kSavedGameSize) {
    ShowIoError(IoErrorText(kReadBeyondEndOfFile));
    return;
  }
  PostMessage(std::string(kFilePosAtEndNote) + "1");
  TSavedGame record;
  std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
  LoadGame(record);
}

TSavedGame MainLogic::SaveGame() {
  PostMessage(kSavingGameNote);
  TSavedGame record = EncodeSavedGame(s);
  PostMessage(kGameSavedNote);
  return record;
}

void MainLogic::LoadGame(const TSavedGame& record) {
  SavedGameDecode decoded = DecodeSavedGame(record);
  if (!decoded.fields) {
    p_.ui->MessageBox(kNotASavedGame, kAppTitle, BoxKind::Error, BoxButtons::Ok);
    return;
  }
  const SavedGameFields& f = *decoded.fields;
  // A record of no kind goes on as the running game's kind: Battle Bob cannot be on turn.
  if (!f.GameType && s.GameType == GameKind::SinglePlayer && f.CurrentPlayer == 2) {
    p_.ui->MessageBox(kNotASavedGame, kAppTitle, BoxKind::Error, BoxButtons::Ok);
    return;
  }

  // The file holds no connection to resume: the game goes on at this machine.
  s.BoardBinding = Binding::Local;
  if (p_.net && p_.net->IsOpen()) p_.net->Close();

  s.Board = f.Board;
  s.Sunk = f.Sunk;
  s.PlayerNames[1] = f.PlayerNames[1];
  s.PlayerNames[2] = f.PlayerNames[2];
  if (f.GameType) s.GameType = *f.GameType;
  s.PlacingPhase = false;
  s.PlacementPending = false;
  s.SelectedShip = 0;
  s.Playing = f.Playing;
  s.CurrentPlayer = f.CurrentPlayer;
  s.Opponent = f.Opponent;
  s.GameOver = f.GameOver;
  s.handOverShowing = f.handOverShowing;
  // The file holds no connection, so no connection problem either: the game goes on here.
  s.Disconnected = false;
  s.OpponentDonePlacing = f.OpponentDonePlacing;
  s.LocalDonePlacing = f.LocalDonePlacing;

  ShowGame();
  GameUi& ui = *p_.ui;
  for (Control c : {Control::AircraftCarrierButton, Control::CarrierButton,
                    Control::DestroyerButton, Control::SubmarineButton, Control::KeelwarButton})
    ui.SetEnabled(c, false);
  ui.SetVisible(Control::PlayButton, false);
  ui.SetVisible(Control::PlaceForMeButton, false);
  ui.SetVisible(Control::ChatButton, s.GameType == GameKind::Internet);
  ui.SetVisible(Control::TurnMarker1, s.CurrentPlayer == 1);
  ui.SetVisible(Control::TurnMarker2, s.CurrentPlayer == 2);
  // Neither placing nor playing, such a game would have no way on.
  if (!s.Playing && !s.GameOver) ResumePlacement(*this);
  PostMessage(kGameLoadedNote);
  PaintGame();
}

void MainLogic::ShowIoError(std::string_view text) {
  p_.ui->MessageBox(std::string(text) + ".", kAppTitle, BoxKind::Error, BoxButtons::Ok);
}

}  // namespace kw
