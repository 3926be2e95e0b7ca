#include "ui/flow/Game.h"

#include <cstddef>
#include <optional>
#include <string>

#include "game/Seating.h"
#include "ui/GridGeometry.h"
#include "ui/MainWindowTexts.h"
#include "ui/Media.h"

namespace kw {

namespace {

constexpr std::size_t kNameLimit = 255;  // characters an input box accepts

// The answer of a name box: the default when it was cancelled, at most kNameLimit characters
// (UTF-8 sequences are kept whole).
std::string NameFrom(const std::optional<std::string>& answer, std::string_view fallback) {
  if (!answer) return std::string(fallback);
  const std::string& text = *answer;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kNameLimit) return text.substr(0, i);
  }
  return text;
}

}  // namespace

// ---- Start-up, the window, the tune and the close -----------------------------------------

void Game::StartUp() {
  draws_.Seed();
  painter_.LoadPictures();
  ResetGame();
  HideGame();
  p_.sounds->PlayTune();
  scores_.Load();
}

void Game::Repaint() { painter_.Paint(view()); }

View Game::view() const { return ViewOf(match_, internet_.seat(), turns_.handOverShowing()); }

void Game::KeyDown(int key) {
  if (key == kKeyF8) NewGame();
}

void Game::ShowAbout() {
  p_.ui->ShowBox(kAboutText, kInformationCaption, BoxKind::Information, BoxButtons::Ok);
}

void Game::Quit() { p_.ui->CloseWindow(); }

void Game::OnTuneEnded() {
  p_.sounds->SeekTune(0);
  p_.sounds->PlayTune();
}

void Game::ShutDown() {
  if (closed_) return;
  closed_ = true;
  // A friend in a fair game is told that this side left, and whether it can be loaded again.
  reconnection_.Leave();
  // The router's port and the announcement must not outlive the program.
  reach_.StopHosting();
  reach_.StopBrowsing();
  painter_.ReleasePictures();
  // Reports its own failure; the window closes either way.
  scores_.Write();
}

// ---- New game and the kinds of game --------------------------------------------------------

void Game::ResetGame() {
  match_.Reset();
  placement_.ResetChoice();
  p_.ui->SetEnabled(Control::PlayButton, false);
  p_.ui->SetVisible(Control::ChatButton, false);
  placement_.Reset();
  internet_.ResetPlacing();
  fair_.Reset();
  turns_.RestoreHandOver(false);
  turns_.BeginGame();
}

void Game::NewGame() {
  GameUi& ui = *p_.ui;
  const NewGameResult chosen = ui.AskNewGame();
  if (chosen.Cancelled) return;
  if (GameUnderWay() && ui.ShowBox(kEndGameQuestion, kNoticeCaption, BoxKind::Plain,
                                   BoxButtons::YesNo) != Answer::Yes)
    return;
  // Whatever comes next, the old peer has no part in it, nor a friend who was waited for.
  reconnection_.Reset();
  if (p_.net && p_.net->IsOpen()) p_.net->Close();
  reach_.StopHosting();
  reach_.StopBrowsing();
  match_.SetKind(chosen.ChosenType);
  internet_.ClearProblem();

  switch (match_.kind()) {
    case GameKind::SinglePlayer:
      ResetGame();
      // Which Battle Bob this game is against.
      ui.SetStatus(turns_.level() == BobLevel::Sharp ? kSharpSinglePlayerStatus
                                                     : kSinglePlayerStatus);
      match_.SetName(1, NameFrom(ui.AskText(kYourNamePrompt, "", kPlayer1Name), kPlayer1Name));
      match_.SetName(2, std::string(kBattleBobName));
      StartSinglePlayerGame();
      break;
    case GameKind::MultiPlayer:
      ResetGame();
      ui.SetStatus(kMultiPlayerStatus);
      match_.SetName(1, std::string(kPlayer1Name));
      match_.SetName(2, std::string(kPlayer2Name));
      match_.SetName(1, NameFrom(ui.AskText(kPlayerOneNamePrompt, "", kPlayer1Name), kPlayer1Name));
      match_.SetName(2, NameFrom(ui.AskText(kPlayerTwoNamePrompt, "", kPlayer2Name), kPlayer2Name));
      StartMultiPlayerGame();
      break;
    case GameKind::Internet:
      ResetGame();
      HideGame();
      match_.SetName(1, std::string(kPlayer1Name));
      match_.SetName(2, std::string(kPlayer2Name));
      ui.SetStatus(kInternetGameStatus);
      internet_.Start();
      break;
    default: return;
  }
  // The grids still show the game before; the new one starts with what its boards hold.
  Repaint();
}

// The game at this machine is seated first, so that after an internet game the labels already
// name the boards' owners at one machine.
void Game::StartSinglePlayerGame() {
  internet_.TakeSeat(InternetRole::None);
  ShowGame();
  p_.ui->SetVisible(Control::Board2, false);  // Battle Bob's board stays hidden until Play
  p_.ui->SetVisible(Control::TurnMarker1, true);
  p_.ui->SetVisible(Control::TurnMarker2, false);  // a game started on player 2's turn showed both
}

void Game::StartMultiPlayerGame() {
  internet_.TakeSeat(InternetRole::None);
  ShowGame();
  p_.ui->SetVisible(Control::TurnMarker1, true);
  p_.ui->SetVisible(Control::TurnMarker2, false);
  p_.ui->SetVisible(Control::Board2, false);
  placement_.Deselect();
  p_.ui->SetStatus(PlaceYourShipsText(match_.name(1)));
}

void Game::ShowGame() {
  GameUi& ui = *p_.ui;
  for (Control c : {Control::DonePlacingButton, Control::PlaceForMeButton, Control::PlayButton,
                    Control::PlaceShipsBox, Control::AircraftCarrierButton, Control::KeelwarButton,
                    Control::CarrierButton, Control::SubmarineButton, Control::DestroyerButton})
    ui.SetVisible(c, true);
  // Each label names the owner of the board below it.
  const int seat = internet_.seat();
  ui.SetCaption(Control::Player1Name, match_.name(BoardOwner(1, seat)));
  ui.SetVisible(Control::Player1Name, true);
  ui.SetCaption(Control::Player2Name, match_.name(BoardOwner(2, seat)));
  ui.SetVisible(Control::Player2Name, true);
  ui.SetVisible(Control::Board1, true);
  ui.SetVisible(Control::Board2, true);
}

void Game::HideGame() {
  GameUi& ui = *p_.ui;
  for (Control c : {Control::TurnMarker1, Control::TurnMarker2, Control::DonePlacingButton,
                    Control::PlaceForMeButton, Control::PlayButton, Control::PlaceShipsBox,
                    Control::AircraftCarrierButton, Control::KeelwarButton, Control::CarrierButton,
                    Control::SubmarineButton, Control::DestroyerButton, Control::Player1Name,
                    Control::Player2Name, Control::Board1, Control::Board2})
    ui.SetVisible(c, false);
  ui.SetStatus(kStartNewGameStatus);
}

bool Game::GameUnderWay() const {
  return match_.playing() || placement_.pending() || internet_.opponentDonePlacing() ||
         internet_.localDonePlacing();
}

// ---- Clicks, Done Placing and Play ---------------------------------------------------------

// The screen's player places on their own board and fires at the other. At one machine that is
// the player on turn, whose every click repaints; in an internet game it is the local player,
// who may click while the peer is on turn and is told to wait.
void Game::OnBoardClick(Control grid, int x, int y) {
  if (internet_.disconnected()) return;
  const int seat = internet_.seat();
  const bool oneMachine = seat == 0;
  const int seated = SeatedPlayer(match_, seat);
  int column = 0, row = 0;
  if (match_.placing()) {
    if (placement_.chosen() != kNoShip) {
      if (MouseToCell(x, y, column, row)) {
        p_.ui->SetStatus(SelectEndPointText(match_.name(seated), ShipName(placement_.chosen())));
        placement_.PlaceBoat(BoardOf(seated, seat), column, row);
        Repaint();
      }
    } else if (oneMachine) {
      p_.ui->SetStatus(SelectShipFirstText(match_.name(seated)));
    }
  }
  const bool onCell = match_.playing() && MouseToCell(x, y, column, row);
  const int target = BoardOf(3 - seated, seat);
  const bool atTarget = grid == (target == 1 ? Control::Board1 : Control::Board2);
  if (oneMachine) {
    // Battle Bob's board is fired at by the person; his own turn takes no click.
    if (onCell && atTarget && !(target == 1 && match_.kind() == GameKind::SinglePlayer)) {
      if (match_.cell(target, column, row).State != kUntouched)
        p_.ui->SetStatus(kAlreadyShotText);
      else
        turns_.Fire(target, column, row);
    }
    Repaint();
    return;
  }
  if (match_.over() || !onCell || !atTarget) return;
  if (match_.onTurn() != seated) {
    p_.ui->SetStatus(WaitingToFireText(match_.name(3 - seated)));
  } else if (fair_.awaitingAnswer()) {
    // The shot before still waits for its answer.
  } else if (match_.cell(target, column, row).State != kUntouched) {
    p_.ui->SetStatus(kAlreadyShotText);
  } else if (fair_.on()) {
    fair_.Aim(target, column, row);
  } else {
    turns_.Fire(target, column, row);
  }
  Repaint();
}

void Game::OnDonePlacing() {
  if (internet_.seat() != 0)
    internet_.DonePlacing();
  else
    placement_.Finish();
}

void Game::Play() {
  if (internet_.disconnected()) return;
  GameUi& ui = *p_.ui;
  match_.BeginShooting();
  ui.SetVisible(Control::PlayButton, false);
  p_.sounds->PlaySound(media::kGameBoardSet, SoundMode::Wait);
  ui.SetStatus(kLetUsPlayText);
  ui.SetVisible(Control::Board1, true);
  ui.SetVisible(Control::Board2, true);
  // Whoever pressed Play, the first turn is handed over as every other: two people at one
  // machine see neither fleet until the player on turn is ready.
  const int first = match_.onTurn();
  turns_.PlayerAt(first).BeforeTurn(first);
  Repaint();
  ui.SetEnabled(Control::SaveGameItem, true);
}

}  // namespace kw
