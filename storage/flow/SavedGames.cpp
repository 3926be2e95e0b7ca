#include "storage/flow/SavedGames.h"

#include <algorithm>
#include <string>

#include "game/Fleet.h"
#include "net/ResumeTexts.h"
#include "net/SavedInternetGame.h"
#include "storage/FileReplace.h"
#include "storage/IoErrors.h"
#include "storage/RegularFile.h"
#include "storage/StorageTexts.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"

namespace kw {

namespace {

// A game won at this machine leaves the next one behind, reset but still marked over until a
// New Game: no shot on either board, no ship sunk. Saved then, it is that next game, and it
// goes on with its placement; loaded as over, it would offer a Done Placing that does nothing.
bool NextGameAfterAWin(const MatchRecord& record) {
  if (!record.over || record.playing) return false;
  for (int player = 1; player <= 2; ++player)
    if (std::find(record.sunk[player].begin(), record.sunk[player].end(), true) !=
        record.sunk[player].end())
      return false;
  for (int board = 1; board <= 2; ++board)
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row) {
        const std::uint8_t state = record.boards(board, column, row).State;
        if (state == kHit || state == kMiss) return false;
      }
  return true;
}

}  // namespace

void SavedGames::SaveToFile() {
  // A fair internet game under way keeps what the record cannot: its secrets and its history.
  if (game_.reconnection().CanSave()) return SaveInternetGame();
  TSavedGame record = Save();
  std::optional<std::string> answer =
      p_.ui->AskSavePath(kSaveDialogTitle, kSavedGameFilter, kSavedGameExtension);
  if (!answer || answer->empty()) return;
  std::string path = SavedGameFileName(*answer);
  std::string_view bytes(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size());
  if (std::optional<std::string> error = ReplaceFile(path, bytes)) {
    ShowIoError(p_, *error);
    return;
  }
  // Said once it is so: not for a dialog cancelled or a write refused.
  game_.chat().Post(Tr(kGameSavedNote));
  game_.chat().Post(Tr(kFileSavedAsNote) + path);
}

void SavedGames::SaveInternetGame() {
  game_.chat().Post(Tr(kSavingGameNote));
  const std::string text = resume::EncodeFile(game_.reconnection().Saved());
  std::optional<std::string> answer =
      p_.ui->AskSavePath(kSaveDialogTitle, net::kInternetGameFilter, net::kInternetGameExtension);
  if (!answer || answer->empty()) return;
  const std::string path = SavedGameFileName(*answer, net::kInternetGameExtension);
  // The file holds the fleet's salts and the game's key: it is the player's alone.
  if (std::optional<std::string> error = ReplaceFile(path, text, FileAccess::OwnerOnly)) {
    ShowIoError(p_, *error);
    return;
  }
  // Said once it is so.
  game_.reconnection().OnSaved();
  game_.chat().Post(Tr(kGameSavedNote));
  game_.chat().Post(Tr(kFileSavedAsNote) + path);
}

void SavedGames::LoadInternetGame(RegularFile& file, std::string bytes) {
  if (std::optional<std::string> error =
          file.Read(resume::kMaxFileBytes + 1 - bytes.size(), bytes)) {
    ShowIoError(p_, *error);
    return;
  }
  const std::optional<resume::SavedInternetGame> saved = resume::DecodeFile(bytes);
  std::optional<resume::ResumedGame> resumed;
  if (saved && p_.crypto && p_.net) {
    resumed = resume::Rebuild(*saved, Sha256Through(p_.crypto));
  }
  if (!resumed) {
    p_.ui->ShowBox(net::kNotAnInternetGame, kAppTitle, BoxKind::Error, BoxButtons::Ok);
    return;
  }
  game_.reconnection().Resume(*resumed, *saved);
  game_.chat().Post(Tr(kGameLoadedNote));
}

void SavedGames::LoadFromFile() {
  std::optional<std::string> answer = p_.ui->AskOpenPath(
      kOpenDialogTitle, std::string(kAnySavedGameFilter) + "|" + std::string(kSavedGameFilter) +
                            "|" + std::string(net::kInternetGameFilter));
  if (!answer || answer->empty()) return;
  RegularFile file;
  if (std::optional<std::string> error = file.Open(*answer)) {
    ShowIoError(p_, *error);
    return;
  }
  game_.chat().Post(Tr(kFilePosAtOpenNote) + "0");
  std::string bytes;
  if (std::optional<std::string> error = file.Read(kSavedGameSize, bytes)) {
    ShowIoError(p_, *error);
    return;
  }
  if (resume::LooksLikeFile(bytes)) return LoadInternetGame(file, std::move(bytes));
  if (bytes.size() < kSavedGameSize) {
    ShowIoError(p_, IoErrorText(kReadBeyondEndOfFile));
    return;
  }
  game_.chat().Post(Tr(kFilePosAtEndNote) + "1");
  TSavedGame record;
  std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
  Load(record);
}

TSavedGame SavedGames::Save() {
  game_.chat().Post(Tr(kSavingGameNote));
  const InternetSession& internet = game_.internet();
  SavedGameFields fields;
  fields.match = game_.match().Record();
  fields.OpponentDonePlacing = internet.opponentDonePlacing();
  fields.LocalDonePlacing = internet.localDonePlacing();
  fields.handOverShowing = game_.turns().handOverShowing();
  fields.Disconnected = internet.disconnected();
  return EncodeSavedGame(fields);
}

void SavedGames::Load(const TSavedGame& record) {
  SavedGameDecode decoded = DecodeSavedGame(record);
  if (!decoded.fields) {
    p_.ui->ShowBox(kNotASavedGame, kAppTitle, BoxKind::Error, BoxButtons::Ok);
    return;
  }
  const SavedGameFields& f = *decoded.fields;
  Match& match = game_.match();
  // A record of no kind goes on as the running game's kind: Battle Bob cannot be on turn.
  if (f.match.kind == GameKind::None && match.kind() == GameKind::SinglePlayer &&
      f.match.onTurn == 2) {
    p_.ui->ShowBox(kNotASavedGame, kAppTitle, BoxKind::Error, BoxButtons::Ok);
    return;
  }

  // The file holds no connection to resume: the game goes on at this machine.
  game_.reconnection().Reset();
  game_.internet().TakeSeat(InternetRole::None);
  if (p_.net && p_.net->IsOpen()) p_.net->Close();

  MatchRecord restored = f.match;
  if (NextGameAfterAWin(restored)) restored.over = false;
  match.Restore(restored);
  // Against Battle Bob, the level chosen; nothing is known of the shots that sank his ships.
  game_.turns().BeginGame();
  game_.placement().Deselect();
  game_.turns().RestoreHandOver(f.handOverShowing);
  // The file holds no connection, so no connection problem either: the game goes on here.
  game_.internet().ClearProblem();
  game_.internet().RestorePlacing(f.OpponentDonePlacing, f.LocalDonePlacing);

  game_.ShowGame();
  GameUi& ui = *p_.ui;
  for (Control c : {Control::AircraftCarrierButton, Control::CarrierButton,
                    Control::DestroyerButton, Control::SubmarineButton, Control::KeelwarButton})
    ui.SetEnabled(c, false);
  ui.SetVisible(Control::PlayButton, false);
  ui.SetVisible(Control::PlaceForMeButton, false);
  ui.SetVisible(Control::ChatButton, match.kind() == GameKind::Internet);
  ui.SetVisible(Control::TurnMarker1, match.onTurn() == 1);
  ui.SetVisible(Control::TurnMarker2, match.onTurn() == 2);
  // Neither placing nor playing, such a game would have no way on.
  if (!match.playing() && !match.over()) ResumePlacement();
  game_.chat().Post(Tr(kGameLoadedNote));
  game_.Repaint();
}

// A game saved before its shooting began goes on with its placement: the player whose turn it
// was places on, with the ships already on that board placed, or, with both fleets on their
// boards, Play starts the game.
void SavedGames::ResumePlacement() {
  Match& match = game_.match();
  ShipPlacement& placement = game_.placement();
  GameUi& ui = *p_.ui;
  match.BeginPlacing();
  // The placement that was pending is not: its marks would lie under the next ships.
  match.ClearCandidates(1);
  match.ClearCandidates(2);
  bool bothPlaced = match.onTurn() == 1;
  for (std::uint8_t type : kFleetTypes)
    bothPlaced = bothPlaced && HasShip(match.boards(), 1, type) && HasShip(match.boards(), 2, type);
  if (bothPlaced) {
    placement.ResumeRound(3);
    for (Control c :
         {Control::Board1, Control::Board2, Control::DonePlacingButton, Control::PlaceForMeButton})
      ui.SetVisible(c, false);
    ui.SetVisible(Control::PlayButton, true);
    ui.SetEnabled(Control::PlayButton, true);
    ui.SetStatus(kPressPlayText);
    return;
  }
  const int placing = match.onTurn();
  placement.ResumeRound(placing);
  placement.ResetChoice();
  placement.MarkPlacedShips(placing);
  ui.SetVisible(Control::PlaceForMeButton, true);
  ui.SetVisible(Control::PlayButton, true);
  ui.SetEnabled(Control::PlayButton, false);
  ui.SetVisible(placing == 1 ? Control::Board2 : Control::Board1, false);
  ui.SetStatus(PlaceYourShipsText(match.name(placing)));
}

}  // namespace kw
