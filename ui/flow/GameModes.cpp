#include <cstddef>
#include <optional>
#include <string>

#include "game/Seating.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/MainLogic.h"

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

void MainLogic::NewGame() { StartNewGame(); }

void MainLogic::StartNewGame() {
  GameUi& ui = *p_.ui;
  const NewGameResult chosen = ui.RunNewGameDialog();
  if (chosen.Cancelled) return;
  if (GameUnderWay() && ui.MessageBox(kEndGameQuestion, kNoticeCaption, BoxKind::Plain,
                                      BoxButtons::YesNo) != Answer::Yes)
    return;
  // Whatever comes next, the old peer has no part in it.
  if (p_.net && p_.net->IsOpen()) p_.net->Close();
  StopHosting();
  StopBrowsing();
  s.GameType = chosen.ChosenType;
  s.Disconnected = false;

  switch (s.GameType) {
    case GameKind::SinglePlayer:
      ResetGame();
      ui.SetStatus(kSinglePlayerStatus);
      s.PlayerNames[1] = NameFrom(ui.InputBox(kYourNamePrompt, "", kPlayer1Name), kPlayer1Name);
      s.PlayerNames[2] = kBattleBobName;
      StartSinglePlayerGame();
      break;
    case GameKind::MultiPlayer:
      ResetGame();
      ui.SetStatus(kMultiPlayerStatus);
      s.PlayerNames[1] = kPlayer1Name;
      s.PlayerNames[2] = kPlayer2Name;
      s.PlayerNames[1] =
          NameFrom(ui.InputBox(kPlayerOneNamePrompt, "", kPlayer1Name), kPlayer1Name);
      s.PlayerNames[2] =
          NameFrom(ui.InputBox(kPlayerTwoNamePrompt, "", kPlayer2Name), kPlayer2Name);
      StartMultiPlayerGame();
      break;
    case GameKind::Internet:
      ResetGame();
      HideGame();
      s.PlayerNames[1] = kPlayer1Name;
      s.PlayerNames[2] = kPlayer2Name;
      ui.SetStatus(kInternetGameStatus);
      StartInternetGame();
      break;
    default: return;
  }
  // The grids still show the game before; the new one starts with what its boards hold.
  PaintGame();
}

// The local handlers are bound first, so that after an internet game the labels already name
// the boards' owners at one machine.
void MainLogic::StartSinglePlayerGame() {
  s.BoardBinding = Binding::Local;
  ShowGame();
  p_.ui->SetVisible(Control::Board2, false);  // Battle Bob's board stays hidden until Play
  p_.ui->SetVisible(Control::TurnMarker1, true);
  p_.ui->SetVisible(Control::TurnMarker2, false);  // a game started on player 2's turn showed both
}

void MainLogic::StartMultiPlayerGame() {
  s.BoardBinding = Binding::Local;
  ShowGame();
  p_.ui->SetVisible(Control::TurnMarker1, true);
  p_.ui->SetVisible(Control::TurnMarker2, false);
  p_.ui->SetVisible(Control::Board2, false);
  s.SelectedShip = 0;
  p_.ui->SetStatus(PlaceYourShipsText(s.PlayerNames[1]));
}

void MainLogic::ShowGame() {
  GameUi& ui = *p_.ui;
  for (Control c : {Control::DonePlacingButton, Control::PlaceForMeButton, Control::PlayButton,
                    Control::PlaceShipsBox, Control::AircraftCarrierButton, Control::KeelwarButton,
                    Control::CarrierButton, Control::SubmarineButton, Control::DestroyerButton})
    ui.SetVisible(c, true);
  // Each label names the owner of the board below it.
  ui.SetCaption(Control::Player1Name, s.PlayerNames[BoardOwner(s, 1)]);
  ui.SetVisible(Control::Player1Name, true);
  ui.SetCaption(Control::Player2Name, s.PlayerNames[BoardOwner(s, 2)]);
  ui.SetVisible(Control::Player2Name, true);
  ui.SetVisible(Control::Board1, true);
  ui.SetVisible(Control::Board2, true);
}
void MainLogic::HideGame() {
  GameUi& ui = *p_.ui;
  for (Control c : {Control::TurnMarker1, Control::TurnMarker2, Control::DonePlacingButton,
                    Control::PlaceForMeButton, Control::PlayButton, Control::PlaceShipsBox,
                    Control::AircraftCarrierButton, Control::KeelwarButton, Control::CarrierButton,
                    Control::SubmarineButton, Control::DestroyerButton, Control::Player1Name,
                    Control::Player2Name, Control::Board1, Control::Board2})
    ui.SetVisible(c, false);
  ui.SetStatus(kStartNewGameStatus);
}
bool MainLogic::GameUnderWay() const {
  return s.Playing || s.PlacementPending || s.OpponentDonePlacing || s.LocalDonePlacing;
}

}  // namespace kw
